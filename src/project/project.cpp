#include "project/project.h"

#include "indexer/indexer.h"
#include "model/archive.h"
#include "platform/files.h"
#include "platform/shown_names.h"
#include "platform/ui.h"
#include "project/form_exchange.h"
#include "project/texts.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* fileVersion = "1.0.0";

// Larger than any project: a file this big was opened by mistake.
constexpr std::uintmax_t LargestProjectFile = 64 * 1024 * 1024;

// The system's own words for a file error, after the file's path.
std::string SystemDescription(const std::string& path, const std::error_code& why)
{
    return MarkedName(path) + "\n" + why.message() + ".";
}

OpenResult FromReadStatus(ReadStatus status)
{
    switch (status) {
    case ReadStatus::Ok:
        return OpenResult::Opened;
    case ReadStatus::NotFound:
        return OpenResult::NotFound;
    case ReadStatus::AccessDenied:
        return OpenResult::AccessDenied;
    case ReadStatus::Failed:
        break;
    }
    return OpenResult::Failed;
}

// Made absolute here, where the start's working folder is known; the store
// drops the trailing separator.
std::string AbsoluteFolder(const std::string& folder)
{
    return fs::absolute(fs::u8path(folder)).lexically_normal().u8string();
}

} // namespace

tnProject::tnProject(UserInterface& ui) : Root(*this), ui(ui) {}

void tnProject::AddView(tnView& view)
{
    if (std::find(views.begin(), views.end(), &view) == views.end())
        views.push_back(&view);
}

void tnProject::RemoveView(tnView& view)
{
    views.erase(std::remove(views.begin(), views.end(), &view), views.end());
}

void tnProject::AttachViews(std::vector<tnView*> windowViews)
{
    attached = std::move(windowViews);
}

void tnProject::DetachViews()
{
    for (tnView* view : attached)
        RemoveView(*view);
    attached.clear();
}

void tnProject::OnNewDocument()
{
    modified = false;
    readOtherVersion = false;
    ResetToDefaults();
    IndexPageIsDefaultHome = true;
    Root.Present = 0;
}

void tnProject::ResetToDefaults()
{
    Settings.ResetSettings();
    Rules.ResetRules();
    defaultsPending = false;
}

void tnProject::TakeFileAsOwn()
{
    modified = false;
    readOtherVersion = false;
    IndexPageIsDefaultHome = false;
}

void tnProject::InitialUpdate()
{
    for (tnView* view : attached)
        AddView(*view);
    if (defaultsPending)
        ResetToDefaults();
    const bool unchanged = !modified;
    ShowSettings();
    Refresh(REFRESH_ALL);
    // Indexing notes the names it meets in the rule lists, in the order its
    // walks meet them, which follows the home page: no change of the user's.
    // A project just opened or created is unmodified until the user acts.
    if (unchanged) {
        Rules.TakeSavedSnapshot();
        modified = false;
        ApplyModifiedRule();
    }
}

void tnProject::Serialize(tnArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteString(fileVersion);
        if (HasViews())
            CommitEdits();
        Settings.SerializeSettings(archive);
        Rules.SerializeRules(archive);
    } else {
        ResetToDefaults();
        // Another version keeps the defaults and ignores the rest of the file.
        readOtherVersion = archive.ReadString() != fileVersion;
        if (!readOtherVersion) {
            Settings.SerializeSettings(archive);
            Rules.SerializeRules(archive);
            TakeSettingsAsShown(*this);
        }
    }
    // The tree is rebuilt from disk by the refresh that follows.
    Root.Present = 0;
    if (!HasViews())
        return;
    if (!archive.IsStoring())
        ShowSettings();
    Refresh(REFRESH_REINDEX | REFRESH_TREE);
    // The re-index notes the names it meets in the order its walks meet
    // them, which follows the home page: the lists just written or read are
    // still the saved ones.
    Rules.TakeSavedSnapshot();
}

void tnProject::CommitEdits()
{
    for (tnView* view : views)
        view->CommitEdits();
    ApplyModifiedRule();
}

void tnProject::ShowSettings()
{
    for (tnView* view : views)
        view->OnSettingsReplaced();
}

void tnProject::Refresh(unsigned flags, bool focusTree)
{
    CommitEdits();
    {
        WaitCursor wait(ui);
        if (flags & REFRESH_REINDEX) {
            for (tnView* view : views)
                view->OnRebuilding();
        }
        RefreshModel(Root, flags, ui);
        for (tnView* view : views)
            view->OnRefreshed(flags, focusTree);
        // After the views: the tree's update shows its progress too.
        ui.ShowStatus(IdleStatusText);
    }
    ApplyModifiedRule();
}

void tnProject::ApplyModifiedRule()
{
    if (modified)
        return;
    modified = Settings.SettingsSnapshot() != Settings.SavedSnapshot()
               || Rules.RulesSnapshot() != Rules.SavedSnapshot();
}

void tnProject::RefreshModifiedFlag()
{
    if (!HasViews() || modified)
        return;
    CommitEdits();
}

OpenResult OpenProject(tnProject& project, const std::string& path, std::error_code* why)
{
    std::string bytes;
    const OpenResult opened =
        FromReadStatus(ReadWholeFile(path, bytes, LargestProjectFile, why));
    if (opened != OpenResult::Opened)
        return opened;
    project.TakeFileAsOwn();
    if (bytes.empty())
        return OpenResult::Opened;
    try {
        tnArchive archive(std::move(bytes));
        project.Serialize(archive);
    } catch (const tnFormatError&) {
        project.OnNewDocument();
        return OpenResult::BadFormat;
    }
    // The refresh inside the load has compared the freshly indexed tree's
    // lists with the file; what was just read is not a change.
    project.modified = false;
    return OpenResult::Opened;
}

std::string OpenFailureMessage(OpenResult result, const std::string& path,
                               const std::error_code& why)
{
    if (why && result != OpenResult::NotFound)
        return SystemDescription(path, why);
    switch (result) {
    case OpenResult::Opened:
        return "";
    case OpenResult::NotFound:
        return WithValue("%1\nCannot find this file.\n"
                         "Please verify that the correct path and file name are given.",
                         "%1", MarkedName(path));
    case OpenResult::AccessDenied:
        return WithValue("Unable to read from %1, it is opened by someone else.", "%1",
                         MarkedName(path));
    case OpenResult::BadFormat:
        return "Unexpected file format.";
    case OpenResult::Failed:
        break;
    }
    return "Failed to open document.";
}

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

namespace {

SaveResult FromWriteError(const std::error_code& error)
{
    if (error == std::errc::permission_denied || error == std::errc::read_only_file_system)
        return SaveResult::AccessDenied;
    if (error == std::errc::no_space_on_device)
        return SaveResult::DiskFull;
    return SaveResult::Failed;
}

} // namespace

SaveResult SaveProject(tnProject& project, const std::string& path, std::error_code* why)
{
    // Writing retakes both saved snapshots; they must not claim a save that
    // never reached the disk.
    const std::string settingsSaved = project.Settings.SavedSnapshot();
    const std::string rulesSaved = project.Rules.SavedSnapshot();
    tnArchive archive;
    project.Serialize(archive);
    std::error_code error;
    if (!ReplaceFile(path, archive.Bytes(), &error)) {
        project.Settings.RestoreSavedSnapshot(settingsSaved);
        project.Rules.RestoreSavedSnapshot(rulesSaved);
        project.ApplyModifiedRule();
        if (why)
            *why = error;
        return FromWriteError(error);
    }
    project.TakeFileAsOwn();
    return SaveResult::Saved;
}

std::string SaveFailureMessage(SaveResult result, const std::string& path,
                               const std::error_code& why)
{
    if (why && result != SaveResult::DiskFull)
        return SystemDescription(path, why);
    switch (result) {
    case SaveResult::Saved:
        return "";
    case SaveResult::AccessDenied:
        return WithValue("Unable to write to %1, it is read-only or opened by someone else.",
                         "%1", MarkedName(path));
    case SaveResult::DiskFull:
        return "Destination disk drive is full.";
    case SaveResult::Failed:
        break;
    }
    return "Failed to save document.";
}
