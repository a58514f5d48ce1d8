#include "publish/publish.h"

#include "model/node.h"
#include "model/site.h"
#include "platform/files.h"
#include "platform/shown_names.h"
#include "platform/ui.h"
#include "publish/completeness.h"
#include "publish/frameset.h"
#include "publish/messages.h"
#include "publish/page_record.h"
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
        if (path != written && IsTessarineFrameset(path))
            RemoveEntry(path);
    }
}

PublishReport StoppedRun(PublishOutcome outcome)
{
    PublishReport report;
    report.outcome = outcome;
    return report;
}

// The node's own pages: a folder's tables of contents and frame page with its
// subtree, or a file's frame page.
void PublishOwnPages(PublishRun& run, const tnNode& node, int kind)
{
    if (kind == Kind::ExposedFolder) {
        const std::string output = node.GetOutputPath();
        run.MakeOutputFolder(output);
        const std::string up = node.GetUpPath() + "../";
        const std::string extension = node.Site->Settings.DefaultExtension;
        const std::string prefix = output + PathSeparator;
        WriteTocPage(run, node, true, prefix + "toc2" + extension, up);
        if (node.Parent)
            WriteTocPage(run, node, false, prefix + "toc1" + extension, up);
        WriteFramePage(run, node, false, "", up);
        for (const auto& child : node.Children)
            PublishNode(run, *child);
    } else if (kind == Kind::ExposedFile) {
        WriteFramePage(run, node, false, "", node.GetUpPath());
    }
}

// The home frameset beside the content folder and its table of contents.
void PublishHomePages(PublishRun& run, const tnNode& node, int kind)
{
    const tnSettings& settings = node.Site->Settings;
    const std::string extension = settings.DefaultExtension;
    WriteFramePage(run, node, true, "tLoom/toc1" + extension, "");
    const std::string target = settings.GetOutputFolder() + PathSeparator + "toc1" + extension;
    if (kind == Kind::ExposedFolder)
        WriteTocPage(run, node, false, target, "../");
    else
        WriteTocPage(run, *node.Parent, true, target, "../");
}

// "" when the site has a page or folder to publish.
std::string WhyNothingIsPublished(const tnNode& root)
{
    const std::string folder = MarkedName(root.Site->Settings.GetContentFolder());
    if (!root.IsExposed())
        return WithValue(PublishMessages::ContentFolderIgnored, "%1", folder);
    if (root.HasNoExposedChildren)
        return WithValue(PublishMessages::NothingPublished, "%1", folder);
    return "";
}

// Writes every page of the site, then deletes the previous run's pages that
// did not come back, and records what it wrote for the next run.
PublishReport WriteSite(const tnNode& root, UserInterface& ui)
{
    WaitCursor wait(ui);
    const tnSettings& settings = root.Site->Settings;
    const std::string output = settings.GetOutputFolder();
    const bool outputExisted = KindAt(output) != PathKind::Nothing;
    const std::string recordFile = PageRecordFile(settings);
    const DigestValue runDigest = RunDigest(settings);
    // Without the output folder no page of the record is there to vouch for.
    const PageRecord last = outputExisted ? PageRecord::Load(recordFile, runDigest) : PageRecord();
    // Pages that come back are written over, not deleted first.
    PublishRun run(ui, nullptr, &last);
    run.WriteInBackground();
    PublishNode(run, root);
    PublishReport report = run.Finish();
    DeleteOldHomeFramesets(settings, report.homeFrameset);
    // An output folder this run created holds nothing but its pages.
    if (outputExisted || !report.failures.empty())
        RemoveGeneratedPages(output, run.PagesToKeep(), ui);
    // A record that cannot be saved costs the next run time, never a byte.
    run.Record().Save(recordFile, runDigest);
    return report;
}

} // namespace

PublishReport PublishSite(tnNode& root, UserInterface& ui, bool interactive)
{
    const std::string refusal = RefusalReason(root);
    if (!refusal.empty()) {
        ui.Message(refusal, BoxKind::Stop);
        return StoppedRun(PublishOutcome::Refused);
    }
    bool allWritten = !ReportUnreadableFolders(root, ui);
    if (CheckDisplayPagesForPublish(root, ui, allWritten) == DisplayPageCheck::Cancelled)
        return StoppedRun(PublishOutcome::Cancelled);
    PublishReport report = WriteSite(root, ui);
    if (!allWritten)
        report.outcome = PublishOutcome::PagesFailed;
    // Said, as the window has its final message; the window shows it too.
    report.nothingPublished = WhyNothingIsPublished(root);
    if (!report.nothingPublished.empty() && !interactive)
        ui.Message(report.nothingPublished, BoxKind::Plain);
    return report;
}

void ReportFinished(const tnSettings& settings, const PublishReport& report, UserInterface& ui)
{
    const std::string text =
        WithValue(PublishMessages::Finished, "%2", MarkedName(report.homeFrameset));
    ui.Message(WithValue(text, "%1", MarkedName(settings.GetOutputFolder())),
               BoxKind::Information);
}

FolderLock LockSite(const tnSettings& settings, UserInterface& ui)
{
    const std::string waiting =
        WithValue(PublishMessages::WaitingForTheSite, "%1", MarkedName(settings.GetContentFolder()));
    return FolderLock(settings.ContentFolderParent,
                      [&waiting, &ui](const std::function<bool()>& tryAgain) {
                          return ui.WaitUntil(waiting, tryAgain);
                      });
}

void PublishNode(PublishRun& run, const tnNode& node)
{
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
