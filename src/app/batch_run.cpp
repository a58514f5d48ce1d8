#include "app/batch_run.h"

#include "app/program_files.h"
#include "model/settings.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "project/form_exchange.h"
#include "project/project.h"
#include "project/publish_commands.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Made absolute here, where the start's working folder is known; the store
// drops the trailing separator.
std::string AbsoluteFolder(const std::string& folder)
{
    return fs::absolute(fs::u8path(folder)).lexically_normal().u8string();
}

} // namespace

bool IsProjectFile(const std::string& fileName)
{
    std::error_code error;
    return !fileName.empty() && !fs::is_directory(fs::u8path(fileName), error);
}

bool OpenStartProject(tnProject& project, const std::string& fileName)
{
    if (fileName.empty()) {
        project.OnNewDocument();
    } else if (!IsProjectFile(fileName)) {
        project.OnNewDocument();
        std::string folder = AbsoluteFolder(fileName);
        StoreContentFolder(project, folder);
    } else {
        std::error_code why;
        const OpenResult result = OpenProject(project, fileName, &why);
        if (result != OpenResult::Opened) {
            project.Ui().Message(OpenFailureMessage(result, fileName, why), BoxKind::Exclamation);
            return false;
        }
    }
    return true;
}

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
