#include "app/batch_run.h"

#include "app/program_files.h"
#include "platform/ui.h"
#include "project/project.h"
#include "project/publish_commands.h"

int ExitCodeOf(const BatchReport& report)
{
    switch (report.published.outcome) {
    case PublishOutcome::Published:
        return report.imageSet.failed ? ExitPagesFailed : ExitPublished;
    case PublishOutcome::PagesFailed:
        return ExitPagesFailed;
    case PublishOutcome::Cancelled:
        return ExitCancelled;
    case PublishOutcome::Refused:
        return ExitRefused;
    }
    return ExitPagesFailed;
}

// Before the display-page question, which then leaves out the folders just
// ignored.
void ApplyBatchCommands(tnProject& project, const BatchCommands& commands)
{
    if (commands.ignoreEmptyFolders)
        IgnoreEmptyFolders(project, BoxKind::Plain);
    if (commands.titlesFromPages)
        TakeTitles(project, BoxKind::Plain);
}

int RunBatch(const std::string& fileName, UserInterface& ui, BatchReport* report,
             const BatchCommands& commands)
{
    tnProject project(ui);
    if (!OpenStartProject(project, fileName))
        return ExitNotOpened;
    const BatchReport done = PublishOpened(project, commands);
    if (report)
        *report = done;
    return ExitCodeOf(done);
}

BatchReport PublishOpened(tnProject& project, const BatchCommands& commands)
{
    // Taken before the initial update indexes the site, so that the run
    // publishes that index and need not read the folder a second time.
    const FolderLock siteLock = LockSite(project.Settings, project.Ui());
    project.InitialUpdate();
    ApplyBatchCommands(project, commands);
    BatchReport done;
    done.published = PublishIndexed(project, siteLock);
    done.imageSet = ProvideShippedImageSet(done.published, project.Settings);
    return done;
}
