// The unattended publish: open or create one project, publish it, and tell
// the caller how it went through the exit code.
#pragma once

#include "publish/image_set.h"
#include "publish/publish.h"

#include <string>

enum ExitCode : int {
    ExitPublished = 0,
    ExitCancelled = 1,   // at the display-page question
    ExitPagesFailed = 2, // some page could not be written
    ExitNotOpened = 3,   // the project could not be opened or created
    ExitRefused = 4,     // refused before anything was deleted or written
    ExitNoDisplay = 5,   // started without -b where no window can be shown
};

class tnProject;
class UserInterface;

// What a batch run leaves to tell after it.
struct BatchReport {
    PublishReport published;
    // What became of the site's image set.
    ImageSetReport imageSet;
};

// A site left without its pictures fails as a page that could not be
// written does.
int ExitCodeOf(const BatchReport& report);

// The commands a run applies to its project before publishing it, in this
// order, in memory only: the project file is not rewritten.
struct BatchCommands {
    bool ignoreEmptyFolders = false;
    bool titlesFromPages = false;
};

// Runs the commands on the project as indexed, before it is published.
void ApplyBatchCommands(tnProject& project, const BatchCommands& commands);

// The publish of a batch run, with or without its window, on the project
// its start opened: indexes it (its views shown, where it has any) while it
// holds the site's lock, applies the commands, publishes that index, gives
// the site its image set where the run went ahead, and tells what the
// closing line needs.
BatchReport PublishOpened(tnProject& project, const BatchCommands& commands);

// fileName: a project file, a content folder to publish with the default
// settings and rules, or "" for the new default project. ui is told of
// everything on the way.
int RunBatch(const std::string& fileName, UserInterface& ui, BatchReport* report = nullptr,
             const BatchCommands& commands = {});
