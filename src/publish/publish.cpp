#include "publish/publish.h"

#include "model/project.h"
#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "publish/completeness.h"
#include "publish/frameset.h"
#include "publish/publish_state.h"
#include "publish/safety.h"
#include "publish/toc.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The home framesets of earlier runs, but the one this run wrote.
void DeleteOldHomeFramesets(const tnSettings& settings, const std::string& written)
{
    for (const char* extension : {".htm", ".html"}) {
        const std::string path = HomeFramesetFile(settings, extension);
        std::error_code ignored;
        if (path != written && IsTessarineFrameset(path))
            fs::remove(path, ignored);
    }
}

// The end of a run that did not go ahead: the form and tree as they were.
void RestoreAfterStop(tnProject& project, const std::string& homePage)
{
    project.Settings.HomePage = homePage;
    project.Refresh(REFRESH_REINDEX | REFRESH_TREE);
    SetStatusText("Press F1 for help...");
}

bool HasPageExtension(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    const std::string extension = AsciiLowerCase(name.substr(dot));
    return extension == ".htm" || extension == ".html";
}

void ReportFinished(const tnProject& project)
{
    MessageBox("Finished!\n\nThe navigation frames that wrap \naround your content pages are "
               "located in:\n" +
                   project.Settings.GetOutputFolder() + "\n\nThe file:\n" +
                   project.PublishRun.HomeFramesetPath +
                   "\nmay be used as a home page \nfor the generated web site.",
               BoxKind::Information);
}

// The node's own pages: a folder's tables of contents and frame page with its
// subtree, or a file's frame page.
bool PublishOwnPages(tnPublishState& state, tnNode& node)
{
    const std::string extension = node.Site->Settings.DefaultExtension;
    bool written = true;
    if (node.GetKind() == Kind::ExposedFolder) {
        const std::string output = node.GetOutputPath();
        std::error_code ignored;
        fs::create_directory(output, ignored);
        state.RelativePrefix = node.GetUpPath() + "../";
        const std::string prefix = output + PathSeparator;
        written = WriteTocPage(state, node, true, prefix + "toc2" + extension) && written;
        if (node.Parent)
            written = WriteTocPage(state, node, false, prefix + "toc1" + extension) && written;
        written = WriteFramePage(state, node, false, "") && written;
        for (const auto& child : node.Children)
            written = PublishNode(state, *child) && written;
    } else if (node.GetKind() == Kind::ExposedFile) {
        state.RelativePrefix = node.GetUpPath();
        written = WriteFramePage(state, node, false, "") && written;
    }
    return written;
}

// The home frameset beside the content folder and its table of contents.
bool PublishHomePages(tnPublishState& state, tnNode& node)
{
    const tnSettings& settings = node.Site->Settings;
    const std::string extension = settings.DefaultExtension;
    state.RelativePrefix = "";
    bool written = WriteFramePage(state, node, true, "tLoom/toc1" + extension);
    state.RelativePrefix = "../";
    const std::string target = settings.GetOutputFolder() + PathSeparator + "toc1" + extension;
    if (node.GetKind() == Kind::ExposedFolder)
        written = WriteTocPage(state, node, false, target) && written;
    else
        written = WriteTocPage(state, *node.Parent, true, target) && written;
    return written;
}

// Writes every page of the site, then deletes the previous run's pages that
// did not come back. False when some page could not be written.
bool WriteSite(tnProject& project)
{
    tnPublishState& state = project.PublishRun;
    WaitCursor wait;
    const std::string output = project.Settings.GetOutputFolder();
    std::error_code error;
    const bool outputExisted = fs::exists(fs::symlink_status(output, error));
    // Pages that come back are written over, not deleted first.
    state.WrittenPages.clear();
    state.Pages.WriteInBackground();
    bool allWritten = PublishNode(state, project.Root);
    for (const std::string& lost : state.Pages.Finish()) {
        state.WrittenPages.erase(lost);
        allWritten = false;
    }
    DeleteOldHomeFramesets(project.Settings, state.HomeFramesetPath);
    // An output folder this run created holds nothing but its pages.
    if (outputExisted || !allWritten)
        RemoveGeneratedPages(output, state.WrittenPages);
    return allWritten;
}

// The run on the indexed site. homePage: the setting before the index,
// which may have moved it; it is the setting again afterwards. showTree:
// whether the tree is profiled again for the window afterwards.
PublishOutcome PublishSite(tnProject& project, bool interactive, const std::string& homePage,
                           bool showTree)
{
    // The final message must never name a frameset of an earlier run.
    project.PublishRun.HomeFramesetPath.clear();
    const std::string refusal = RefusalReason(project);
    if (!refusal.empty()) {
        MessageBox(refusal, BoxKind::Stop);
        RestoreAfterStop(project, homePage);
        return PublishOutcome::Refused;
    }
    bool allWritten = !ReportUnreadableFolders(project.Root);
    if (CheckDisplayPagesForPublish(project, allWritten) == DisplayPageCheck::Cancelled) {
        RestoreAfterStop(project, homePage);
        return PublishOutcome::Cancelled;
    }
    allWritten = WriteSite(project) && allWritten;
    project.Settings.HomePage = homePage;
    if (showTree)
        project.Refresh(REFRESH_TREE);
    SetStatusText("Press F1 for help...");
    if (interactive)
        ReportFinished(project);
    return allWritten ? PublishOutcome::Published : PublishOutcome::PagesFailed;
}

} // namespace

PublishOutcome Publish(tnProject& project, bool interactive)
{
    // A second run on the same site waits until this one is done with it.
    const FolderLock lock(project.Settings.ContentFolderParent);
    const std::string homePage = project.Settings.HomePage;
    project.Refresh(REFRESH_REINDEX);
    return PublishSite(project, interactive, homePage, true);
}

PublishOutcome PublishIndexed(tnProject& project, bool interactive, const FolderLock& /*held*/)
{
    return PublishSite(project, interactive, project.Settings.HomePage, false);
}

bool PublishNode(tnPublishState& state, tnNode& node)
{
    SetStatusText("Publishing " + node.GetOutputPath());
    for (const auto& child : node.Children)
        child->OnPublishPath = 0;
    node.OnPublishPath = 1;
    bool written = true;
    if (node.IsExposed()) {
        written = PublishOwnPages(state, node);
        // After the node's own pages, so that the marks lie exactly on the
        // home node and its ancestors while its table of contents is written.
        if (node.IsHome())
            written = PublishHomePages(state, node) && written;
    }
    node.OnPublishPath = 0;
    return written;
}

void RemoveGeneratedPages(const std::string& folder, const std::unordered_set<std::string>& keep)
{
    SetStatusText("Removing " + folder);
    for (const FolderEntry& entry : ListFolder(folder)) {
        const std::string path = folder + PathSeparator + entry.name;
        std::error_code ignored;
        // A linked folder is not ours to empty.
        if (entry.isDirectory && !entry.isLink)
            RemoveGeneratedPages(path, keep);
        else if (!entry.isDirectory && HasPageExtension(entry.name) && !keep.count(path))
            fs::remove(path, ignored);
    }
    // Fails, as it should, while anything is left in the folder; the output
    // folder itself may be a link, which stays.
    std::error_code ignored;
    if (fs::is_directory(fs::symlink_status(folder, ignored)))
        fs::remove(folder, ignored);
}
