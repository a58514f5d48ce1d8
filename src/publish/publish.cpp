#include "publish/publish.h"

#include "model/project.h"
#include "platform/files.h"
#include "platform/shown_names.h"
#include "platform/ui.h"
#include "publish/completeness.h"
#include "publish/frameset.h"
#include "publish/safety.h"
#include "publish/toc.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const NothingPublished = "Nothing is published: every name in %1 is ignored.";
const char* const WaitingForTheSite = "Waiting for another publish of %1 to finish.";

// The home framesets of earlier runs, but the one this run wrote.
void DeleteOldHomeFramesets(const tnSettings& settings, const std::string& written)
{
    for (const char* extension : {".htm", ".html"}) {
        const std::string path = HomeFramesetFile(settings, extension);
        if (path != written && IsTessarineFrameset(path))
            RemoveEntry(path);
    }
}

// The end of a run that did not go ahead: the form and tree as they were.
PublishReport StoppedRun(tnProject& project, const std::string& homePage,
                         PublishOutcome outcome)
{
    project.Settings.HomePage = homePage;
    project.Refresh(REFRESH_REINDEX | REFRESH_TREE);
    SetStatusText("Press F1 for help...");
    PublishReport report;
    report.outcome = outcome;
    return report;
}

void ReportFinished(const tnProject& project, const PublishReport& report)
{
    MessageBox("Finished!\n\nThe navigation frames that wrap \naround your content pages are "
               "located in:\n" +
                   MarkedName(project.Settings.GetOutputFolder()) + "\n\nThe file:\n" +
                   MarkedName(report.homeFrameset) +
                   "\nmay be used as a home page \nfor the generated web site.",
               BoxKind::Information);
}

// The node's own pages: a folder's tables of contents and frame page with its
// subtree, or a file's frame page.
void PublishOwnPages(PublishRun& run, const tnNode& node, int kind)
{
    if (kind == Kind::ExposedFolder) {
        const std::string output = node.GetOutputPath();
        run.MakeOutputFolder(output);
        run.RelativePrefix = node.GetUpPath() + "../";
        const std::string extension = node.Site->Settings.DefaultExtension;
        const std::string prefix = output + PathSeparator;
        WriteTocPage(run, node, true, prefix + "toc2" + extension);
        if (node.Parent)
            WriteTocPage(run, node, false, prefix + "toc1" + extension);
        WriteFramePage(run, node, false, "");
        for (const auto& child : node.Children)
            PublishNode(run, *child);
    } else if (kind == Kind::ExposedFile) {
        run.RelativePrefix = node.GetUpPath();
        WriteFramePage(run, node, false, "");
    }
}

// The home frameset beside the content folder and its table of contents.
void PublishHomePages(PublishRun& run, const tnNode& node, int kind)
{
    const tnSettings& settings = node.Site->Settings;
    const std::string extension = settings.DefaultExtension;
    run.RelativePrefix = "";
    WriteFramePage(run, node, true, "tLoom/toc1" + extension);
    run.RelativePrefix = "../";
    const std::string target = settings.GetOutputFolder() + PathSeparator + "toc1" + extension;
    if (kind == Kind::ExposedFolder)
        WriteTocPage(run, node, false, target);
    else
        WriteTocPage(run, *node.Parent, true, target);
}

// Writes every page of the site, then deletes the previous run's pages that
// did not come back.
PublishReport WriteSite(tnProject& project)
{
    WaitCursor wait;
    const std::string output = project.Settings.GetOutputFolder();
    const bool outputExisted = KindAt(output) != PathKind::Nothing;
    // Pages that come back are written over, not deleted first.
    PublishRun run(output);
    run.WriteInBackground();
    PublishNode(run, project.Root);
    PublishReport report = run.Finish();
    DeleteOldHomeFramesets(project.Settings, report.homeFrameset);
    // An output folder this run created holds nothing but its pages.
    if (outputExisted || !report.failures.empty())
        RemoveGeneratedPages(output, run.PagesToKeep());
    return report;
}

// The run on the indexed site. homePage: the setting before the index,
// which may have moved it; it is the setting again afterwards. showTree:
// whether the tree is profiled again for the window afterwards.
PublishReport PublishSite(tnProject& project, bool interactive, const std::string& homePage,
                          bool showTree)
{
    const std::string refusal = RefusalReason(project);
    if (!refusal.empty()) {
        MessageBox(refusal, BoxKind::Stop);
        return StoppedRun(project, homePage, PublishOutcome::Refused);
    }
    bool allWritten = !ReportUnreadableFolders(project.Root);
    if (CheckDisplayPagesForPublish(project, allWritten) == DisplayPageCheck::Cancelled)
        return StoppedRun(project, homePage, PublishOutcome::Cancelled);
    PublishReport report = WriteSite(project);
    if (!allWritten)
        report.outcome = PublishOutcome::PagesFailed;
    // Said, as the window has its final message; the window shows it too.
    if (project.Root.HasNoExposedChildren) {
        report.nothingPublished = WithValue(NothingPublished, "%1",
                                            MarkedName(project.Settings.GetContentFolder()));
        if (!interactive)
            MessageBox(report.nothingPublished, BoxKind::Plain);
    }
    project.Settings.HomePage = homePage;
    if (showTree)
        project.Refresh(REFRESH_TREE);
    SetStatusText("Press F1 for help...");
    if (interactive)
        ReportFinished(project, report);
    return report;
}

} // namespace

FolderLock LockSite(const tnSettings& settings)
{
    const std::string waiting =
        WithValue(WaitingForTheSite, "%1", MarkedName(settings.GetContentFolder()));
    return FolderLock(settings.ContentFolderParent,
                      [&waiting](const std::function<bool()>& tryAgain) {
                          return WaitUntil(waiting, tryAgain);
                      });
}

PublishReport Publish(tnProject& project, bool interactive)
{
    // A second run on the same site waits until this one is done with it.
    const FolderLock lock = LockSite(project.Settings);
    if (lock.GaveUp()) {
        SetStatusText("Press F1 for help...");
        PublishReport report;
        report.outcome = PublishOutcome::Cancelled;
        return report;
    }
    const std::string homePage = project.Settings.HomePage;
    project.Refresh(REFRESH_REINDEX);
    return PublishSite(project, interactive, homePage, true);
}

PublishReport PublishIndexed(tnProject& project, bool interactive, const FolderLock& /*held*/)
{
    return PublishSite(project, interactive, project.Settings.HomePage, false);
}

void PublishNode(PublishRun& run, const tnNode& node)
{
    SetStatusText("Publishing " + node.GetOutputPath());
    run.Enter(node);
    if (node.IsExposed()) {
        const int kind = node.GetKind();
        PublishOwnPages(run, node, kind);
        // After the node's own pages, so that the marks lie exactly on the
        // home node and its ancestors while its table of contents is written.
        if (node.IsHome())
            PublishHomePages(run, node, kind);
    }
}
