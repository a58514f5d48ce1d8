// The publish driver: brings the tree up to date, sweeps the previous run's
// pages, writes the navigation web and the home frameset.
#pragma once

#include <string>
#include <unordered_set>

class FolderLock;
class tnNode;
class tnProject;
struct tnPublishState;

enum class PublishOutcome {
    Published,   // every page written
    PagesFailed, // published, but some page could not be written
    Cancelled,   // at the display-page question
    Refused,     // before anything was deleted or written
};

// Takes the site's lock (a second run on the site waits), indexes the
// content folder again, since it may have changed since it was last shown,
// and publishes it.
PublishOutcome Publish(tnProject& project, bool interactive);
// For a run that took the site's lock before its project's initial update
// indexed the site, and ends after publishing: publishes that index without
// reading the folder again, and leaves the tree as publishing leaves it.
PublishOutcome PublishIndexed(tnProject& project, bool interactive, const FolderLock& held);

// Publishes node and, for a folder, its subtree. False when a page failed.
bool PublishNode(tnPublishState& state, tnNode& node);

// Deletes the ".htm" and ".html" pages below folder but those to keep, never
// following a link, and removes the folders left empty.
void RemoveGeneratedPages(const std::string& folder, const std::unordered_set<std::string>& keep);
