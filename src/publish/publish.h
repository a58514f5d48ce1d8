// The publish driver on an indexed tree: checks that the run may go ahead,
// asks for missing display pages, writes the navigation web and the home
// frameset, and sweeps the previous run's pages.
#pragma once

#include "publish/publish_run.h"

#include "platform/files.h"

class tnNode;
class tnSettings;
class UserInterface;

// The site's lock: a second run on the site waits, saying so, for as long as
// the first holds it, unless the user gives up (GaveUp). ui is told of the
// wait.
FolderLock LockSite(const tnSettings& settings, UserInterface& ui);

// Publishes the tree under root as it was indexed, the caller holding the
// site's lock. A run refused or cancelled before it wrote anything has that
// outcome and nothing else in its report. ui is told of everything on the
// way. interactive: the window's run, whose final message the caller shows
// with ReportFinished; a run without one says here when it published no
// page.
PublishReport PublishSite(tnNode& root, UserInterface& ui, bool interactive);
// The window's final message of a run that went ahead.
void ReportFinished(const tnSettings& settings, const PublishReport& report, UserInterface& ui);

// Publishes node and, for a folder, its subtree, in the order of the walk.
void PublishNode(PublishRun& run, const tnNode& node);
