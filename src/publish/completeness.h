// The completeness check: names with blanks, folders without display page or
// banner, and the offer to write placeholders for them.
#pragma once

#include <string>

class tnNode;
class UserInterface;

void ListNamesWithSpaces(const tnNode& node, std::string& list);
void ListMissingFolderPages(const tnNode& node, std::string& list);
void ListMissingBanners(const tnNode& node, std::string& list);

// The check of command "Check Completeness" on an indexed tree: names the
// names with blanks, then offers the missing display pages and banners, all
// through ui. True when it created a placeholder, a new file of the content
// folder.
bool CheckTreeCompleteness(tnNode& root, UserInterface& ui);

enum class DisplayPageCheck { NothingMissing, PagesCreated, Cancelled };

// The display-page question before a publish. allWritten turns false when a
// placeholder could not be written.
DisplayPageCheck CheckDisplayPagesForPublish(tnNode& root, UserInterface& ui, bool& allWritten);
