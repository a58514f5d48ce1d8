// The publish driver: brings the tree up to date, writes the navigation web
// and the home frameset, and sweeps the previous run's pages.
#pragma once

#include "publish/publish_run.h"

#include "platform/files.h"

class tnNode;
class tnProject;
class tnSettings;

// The site's lock: a second run on the site waits, saying so, for as long as
// the first holds it, unless the user gives up (GaveUp).
FolderLock LockSite(const tnSettings& settings);

// Takes the site's lock (a second run on the site waits; a wait given up
// cancels the run), indexes the content folder again, since it may have
// changed since it was last shown, and publishes it.
PublishReport Publish(tnProject& project, bool interactive);
// For a run that took the site's lock before its project's initial update
// indexed the site, and ends after publishing: publishes that index without
// reading the folder again, and leaves the tree as publishing leaves it.
PublishReport PublishIndexed(tnProject& project, bool interactive, const FolderLock& held);

// Publishes node and, for a folder, its subtree, in the order of the walk.
void PublishNode(PublishRun& run, const tnNode& node);
