#include "model/project.h"

#include "model/archive.h"
#include "model/rules.h"
#include "model/settings.h"
#include "platform/files.h"

namespace {

constexpr const char* fileVersion = "1.0.0";

std::string WithPath(std::string text, const std::string& path)
{
    const std::size_t placeholder = text.find("%1");
    if (placeholder != std::string::npos)
        text.replace(placeholder, 2, path);
    return text;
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

} // namespace

void tnProject::OnNewDocument()
{
    Modified = false;
    Settings().ResetSettings();
    Rules().ResetRules();
    DefaultsPending = false;
    Root.Present = 0;
}

void tnProject::Serialize(tnArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteString(fileVersion);
        if (Form) {
            Form->UpdateData(true);
            Form->ExchangeSettings(false);
        }
        Settings().SerializeSettings(archive);
        Rules().SerializeRules(archive);
    } else {
        Settings().ResetSettings();
        Rules().ResetRules();
        DefaultsPending = false;
        // Another version keeps the defaults and ignores the rest of the file.
        if (archive.ReadString() == fileVersion) {
            Settings().SerializeSettings(archive);
            Rules().SerializeRules(archive);
        }
    }
    // The tree is rebuilt from disk by the refresh that follows.
    Root.Present = 0;
    if (Form) {
        Form->ExchangeSettings(true);
        Form->Refresh(REFRESH_REINDEX | REFRESH_TREE, true);
    }
}

void tnProject::ApplyModifiedRule()
{
    if (Modified)
        return;
    Modified = Settings().SettingsSnapshot() != Settings().SavedSnapshot()
               || Rules().RulesSnapshot() != Rules().SavedSnapshot();
}

void tnProject::RefreshModifiedFlag()
{
    if (!Form || Modified)
        return;
    Form->UpdateData(true);
    Form->ExchangeSettings(false);
    ApplyModifiedRule();
}

OpenResult OpenProject(tnProject& project, const std::string& path)
{
    std::string bytes;
    const OpenResult opened = FromReadStatus(ReadWholeFile(path, bytes));
    if (opened != OpenResult::Opened)
        return opened;
    project.Modified = false;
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
    project.Modified = false;
    return OpenResult::Opened;
}

std::string OpenFailureMessage(OpenResult result, const std::string& path)
{
    switch (result) {
    case OpenResult::Opened:
        return "";
    case OpenResult::NotFound:
        return WithPath("%1\nCannot find this file.\n"
                        "Please verify that the correct path and file name are given.",
                        path);
    case OpenResult::AccessDenied:
        return WithPath("Unable to read from %1, it is opened by someone else.", path);
    case OpenResult::BadFormat:
        return "Unexpected file format.";
    case OpenResult::Failed:
        break;
    }
    return "Failed to open document.";
}

bool SaveProject(tnProject& project, const std::string& path)
{
    // Writing retakes both saved snapshots; they must not claim a save that
    // never reached the disk.
    const std::string settingsSaved = Settings().SavedSnapshot();
    const std::string rulesSaved = Rules().SavedSnapshot();
    tnArchive archive;
    project.Serialize(archive);
    if (!ReplaceFile(path, archive.Bytes())) {
        Settings().RestoreSavedSnapshot(settingsSaved);
        Rules().RestoreSavedSnapshot(rulesSaved);
        project.ApplyModifiedRule();
        return false;
    }
    project.Modified = false;
    return true;
}
