// The completeness check: names with blanks, folders without display page or
// banner, and the offer to write placeholders for them.
#pragma once

#include <string>

class tnNode;
class tnProject;

void ListNamesWithSpaces(const tnNode& node, std::string& list);
void ListMissingFolderPages(const tnNode& node, std::string& list);
void ListMissingBanners(const tnNode& node, std::string& list);

// Command "Check Completeness".
void CheckCompleteness(tnProject& project);

enum class DisplayPageCheck { NothingMissing, PagesCreated, Cancelled };

// The display-page question before a publish. allWritten turns false when a
// placeholder could not be written.
DisplayPageCheck CheckDisplayPagesForPublish(tnProject& project, bool& allWritten);
