// The project's publish commands: each brings the tree up to date around
// the publish layer's work and leaves the views showing the result.
#pragma once

#include "platform/ui.h"
#include "publish/publish.h"

#include <string>

class tnProject;

// Command "Publish Web Site": takes the site's lock (a second run on the
// site waits; a wait given up cancels the run), indexes the content folder
// again, since it may have changed since it was last shown, and publishes
// it. interactive: the window's run, which ends with its final message.
PublishReport Publish(tnProject& project, bool interactive);
// For an unattended run that took the site's lock before its project's
// initial update indexed the site, and ends after publishing: publishes that
// index without reading the folder again, and leaves the tree as publishing
// leaves it.
PublishReport PublishIndexed(tnProject& project, const FolderLock& held);

// Command "View Web Site": the home frameset that the project's publish
// wrote, "" while none lies there (a page of the user's in its place is no
// site of ours to show).
std::string PublishedHomeFrameset(const tnProject& project);

// Command "Check Completeness".
void CheckCompleteness(tnProject& project);

// Commands "Take Titles from Pages" and "Ignore Folders Without Pages" on the
// tree as last shown: the operation, the refresh it asks for, and a box of
// kind that tells what it did.
void TakeTitles(tnProject& project, BoxKind told);
void IgnoreEmptyFolders(tnProject& project, BoxKind told);
