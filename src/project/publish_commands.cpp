#include "project/publish_commands.h"

#include "platform/ui.h"
#include "project/operations.h"
#include "project/project.h"
#include "project/texts.h"
#include "publish/completeness.h"
#include "publish/frameset.h"
#include "publish/safety.h"

#include <string>

namespace {

// The end of a run. showTree: whether the tree is profiled again for the
// window afterwards.
PublishReport AfterRun(tnProject& project, bool interactive, PublishReport report, bool showTree)
{
    const bool wentAhead = WentAhead(report.outcome);
    if (!wentAhead)
        // The form and tree as they were.
        project.Refresh(REFRESH_REINDEX | REFRESH_TREE);
    else if (showTree)
        project.Refresh(REFRESH_TREE);
    project.Ui().ShowStatus(IdleStatusText);
    if (wentAhead && interactive)
        ReportFinished(project.Settings, report, project.Ui());
    return report;
}

} // namespace

std::string PublishedHomeFrameset(const tnProject& project)
{
    const tnSettings& settings = project.Settings;
    const std::string home = HomeFramesetFile(settings, settings.DefaultExtension);
    return IsTessarineFrameset(home) ? home : "";
}

PublishReport Publish(tnProject& project, bool interactive)
{
    // A second run on the same site waits until this one is done with it.
    const FolderLock lock = LockSite(project.Settings, project.Ui());
    if (lock.GaveUp()) {
        project.Ui().ShowStatus(IdleStatusText);
        PublishReport report;
        report.outcome = PublishOutcome::Cancelled;
        return report;
    }
    project.Refresh(REFRESH_REINDEX);
    return AfterRun(project, interactive, PublishSite(project.Root, project.Ui(), interactive),
                    true);
}

PublishReport PublishIndexed(tnProject& project, const FolderLock& /*held*/)
{
    return AfterRun(project, false, PublishSite(project.Root, project.Ui(), false), false);
}

void CheckCompleteness(tnProject& project)
{
    // The placeholders take their colours from the settings: a colour just
    // typed into the form counts, as it does for a publish.
    project.CommitEdits();
    // The placeholders are new files of the content folder: read it again.
    if (CheckTreeCompleteness(project.Root, project.Ui()))
        project.Refresh(REFRESH_REINDEX | REFRESH_TREE);
}

void TakeTitles(tnProject& project, BoxKind told)
{
    const TakenTitles taken = TakeTitlesFromPages(project);
    project.Refresh(taken.flags);
    project.Ui().Message(TakenTitlesText(taken), told);
}

void IgnoreEmptyFolders(tnProject& project, BoxKind told)
{
    const IgnoredNames ignored = IgnoreFoldersWithoutPages(project);
    project.Refresh(ignored.flags);
    project.Ui().Message(IgnoredNamesText(ignored), told);
}
