// The document's flows as the window runs them: the save prompt before a
// project is left, opening and its failures, Save and Save As, the recent
// file, and files dropped onto the window.
#include "editor/commands.h"
#include "editor/file_tree_view.h"
#include "editor/form/controls.h"
#include "editor/form/tessarine_view.h"
#include "editor/recent_file.h"
#include "editor/texts.h"
#include "editor/wx_strings.h"
#include "model/archive.h"
#include "model/rules.h"
#include "platform/files.h"
#include "platform/shown_names.h"
#include "support/node_lookup.h"
#include "support/posix_steps.h"
#include "window_test.h"

#include <wx/app.h>
#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

// ChangeSomeSetting leaves this name in the project, so finding it tells the changed project from
// one as read from its file.
const std::string companyName = "Riverside Rowing Club";

// The company name stored in the project file at path.
std::string StoredCompanyName(const std::string& path)
{
    // A second project with its own user interface reads the file, so the name comes from disk and
    // not from the document under test.
    RecordingUi ui;
    tnProject project{ui};
    EXPECT_EQ(OpenProject(project, path), OpenResult::Opened);
    return project.Settings.CompanyName;
}

std::string SavePrompt(const std::string& title)
{
    return "Save changes to " + title + "?";
}

// Each test starts with a.tne open and unchanged; b.tne, written from the same content, is the
// other project to go to.
class DocumentTest : public WindowTest {
protected:
    DocumentTest()
    {
        content = CopyExampleContent();
        projectA = WriteProjectFile("a.tne", content);
        projectB = WriteProjectFile("b.tne", content);
        Start(projectA);
    }

    std::string content;
    std::string projectA;
    std::string projectB;
};

// --- the save prompt ---

TEST_F(DocumentTest, CancelKeepsTheChangedProjectOpen)
{
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"New", [&] { frame->RunCommand(Command::New); }},
        {"Open", [&] { frame->RunCommand(Command::Open); }},
        {"recent file", [&] { frame->RunCommand(Command::RecentFile); }},
        {"Exit", [&] { frame->RunCommand(Command::Exit); }},
        {"close box", [&] { frame->Close(); }},
        {"dropped file", [&] {
             // OpenFilesLater only queues the files; the prompt comes when the queue runs.
             frame->OpenFilesLater({projectB});
             RunDeferred();
         }},
    };
    // Changed the way the form changes settings: nothing marks the project
    // until the prompt compares it with the file.
    ChangeSomeSetting();
    // One change serves all the cases, because after each Cancel the project must still be open
    // and still differ from its file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.Answer(BoxAnswer::Cancel);
        c.leave();
        // A closed window is destroyed only later by wxWidgets, so the queue must run before frame
        // can show that the window survived.
        RunDeferred();
        // Fatal, because the remaining cases would use the frame.
        ASSERT_TRUE(frame);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, SavePrompt("a.tne"));
        EXPECT_EQ(ui.messages[0].kind, BoxKind::YesNoCancel);
        ui.messages.clear();
        EXPECT_EQ(document.Title(), "a.tne");
        EXPECT_EQ(document.Project().Settings.CompanyName, companyName);
        // The prompt comes before the file dialog, so a cancelled Open never gets as far as asking
        // for a file.
        EXPECT_EQ(chooser.openRequests, 0);
    }
}

TEST_F(DocumentTest, NoLeavesTheChangesUnsaved)
{
    const std::string before = ReadBytes(projectA);
    ChangeSomeSetting();
    ui.Answer(BoxAnswer::No);

    frame->RunCommand(Command::New);

    EXPECT_EQ(TakeMessages(), std::vector<std::string>{SavePrompt("a.tne")});
    EXPECT_EQ(document.Title(), Texts::Untitled);
    EXPECT_NE(document.Project().Settings.CompanyName, companyName);
    EXPECT_EQ(ReadBytes(projectA), before);
}

TEST_F(DocumentTest, YesSavesBeforeTheNextProjectOpens)
{
    ChangeSomeSetting();
    ui.Answer(BoxAnswer::Yes);
    // Yes saves a.tne under its own path, so this one answer is left for the dialog that picks the
    // file to open.
    chooser.Answer(projectB);

    frame->RunCommand(Command::Open);

    EXPECT_EQ(TakeMessages(), std::vector<std::string>{SavePrompt("a.tne")});
    EXPECT_EQ(StoredCompanyName(projectA), companyName);
    EXPECT_EQ(document.Title(), "b.tne");
    EXPECT_FALSE(document.Project().IsModified());
}

TEST_F(DocumentTest, YesWhoseSaveIsCancelledKeepsTheProject)
{
    // An untitled project has no file yet, so Yes leads to the Save As dialog.
    frame->RunCommand(Command::New);
    ChangeSomeSetting();
    // chooser is given no answer, which stands for cancelling its dialog; New must then stop too,
    // or the change would be lost.
    ui.Answer(BoxAnswer::Yes);

    frame->RunCommand(Command::New);

    EXPECT_EQ(chooser.saveProposals, std::vector<std::string>{"Untitled.tne"});
    EXPECT_EQ(document.Project().Settings.CompanyName, companyName);
    EXPECT_TRUE(document.Project().IsModified());
}

TEST_F(DocumentTest, ExitAnsweredNoClosesTheWindow)
{
    ChangeSomeSetting();
    ui.Answer(BoxAnswer::No);

    frame->RunCommand(Command::Exit);
    RunDeferred();

    EXPECT_FALSE(frame);
}

TEST_F(DocumentTest, UnchangedProjectIsLeftWithoutAPrompt)
{
    chooser.Answer(projectB);
    frame->RunCommand(Command::Open);
    // Leaves b.tne, as the Open before it left a.tne, so one check of the messages covers both.
    frame->RunCommand(Command::New);

    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(document.Title(), Texts::Untitled);
}

// --- opening ---

TEST_F(DocumentTest, MissingFileKeepsThePreviousProjectAndItsChanges)
{
    const std::string missing = folder / "missing.tne";
    ChangeSomeSetting();
    // No permits losing the changes, yet they must survive, because the project may be replaced
    // only once the new file is found.
    ui.Answer(BoxAnswer::No);
    chooser.Answer(missing);

    frame->RunCommand(Command::Open);

    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text,
              WithNamesAsTheyAre(OpenFailureMessage(OpenResult::NotFound, missing)));
    EXPECT_EQ(ui.messages[1].kind, BoxKind::Exclamation);
    EXPECT_EQ(document.Title(), "a.tne");
    EXPECT_EQ(document.Project().Settings.CompanyName, companyName);
    EXPECT_TRUE(document.Project().IsModified());
    EXPECT_EQ(document.Recent().Path(), projectA);
}

TEST_F(DocumentTest, FileOfAnotherFormatLeavesANewProjectThatTheViewsShow)
{
    // Unlike a missing file, one that exists but cannot be read as a project costs the old
    // project: the document ends up untitled.
    folder.MakeFile("broken.tne", "not a project");
    SpyView view;
    // Attached before the open, so the view sees how the failure reaches the views; it is a local
    // object and is detached before the test ends.
    document.Project().AddView(view);
    chooser.Answer(folder / "broken.tne");

    frame->RunCommand(Command::Open);

    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Unexpected file format."});
    EXPECT_EQ(document.Title(), Texts::Untitled);
    // The yardstick: a project that has only gone through OnNewDocument, so no setting of a.tne
    // may be left over.
    tnProject fresh{ui};
    fresh.OnNewDocument();
    EXPECT_EQ(document.Project().Settings.SettingsSnapshot(), fresh.Settings.SettingsSnapshot());
    EXPECT_GT(view.settingsReplaced, 0);
    ASSERT_FALSE(view.refreshes.empty());
    EXPECT_EQ(view.refreshes.back(), REFRESH_ALL);
    EXPECT_FALSE(IsEnabled(Command::Save));
    document.Project().RemoveView(view);
}

// --- saving ---

TEST_F(DocumentTest, UntitledProjectIsSavedUnderTheChosenNameWithTheExtension)
{
    frame->RunCommand(Command::New);
    ChangeSomeSetting();
    // Chosen without an extension; the save must add .tne, and the title and the recent file must
    // carry the full name.
    chooser.Answer(folder / "club");

    EXPECT_TRUE(frame->RunCommand(Command::Save));

    EXPECT_EQ(chooser.saveProposals, std::vector<std::string>{"Untitled.tne"});
    EXPECT_EQ(StoredCompanyName(folder / "club.tne"), companyName);
    EXPECT_EQ(document.Title(), "club.tne");
    EXPECT_EQ(document.Recent().Path(), folder / "club.tne");
    EXPECT_FALSE(IsEnabled(Command::Save));

    // The project is that file's now: the next save goes there unasked.
    static_cast<wxTextCtrl*>(frame->FormView().Control(FormId::CompanyName))
        ->SetValue(companyName + " again");
    EXPECT_TRUE(frame->RunCommand(Command::Save));
    EXPECT_EQ(chooser.saveProposals.size(), 1u);
    EXPECT_EQ(StoredCompanyName(folder / "club.tne"), companyName + " again");
}

TEST_F(DocumentTest, SavedProjectIsSavedInPlace)
{
    ChangeSomeSetting();

    EXPECT_TRUE(frame->RunCommand(Command::Save));

    EXPECT_TRUE(chooser.saveProposals.empty());
    EXPECT_EQ(StoredCompanyName(projectA), companyName);
    EXPECT_FALSE(document.Project().IsModified());
}

TEST_F(DocumentTest, FilesThatMustNotBeOverwrittenAskWhereToSave)
{
    struct Case {
        const char* name;
        // May itself start the window on the file, as the deleted-file case must do before it
        // removes the file.
        std::function<std::string()> prepare; // the file to start with
    };
    const Case cases[] = {
        {"read-only file",
         [&] {
             fs::permissions(projectB, fs::perms::owner_read | fs::perms::group_read);
             return projectB;
         }},
        {"file deleted since it was opened",
         [&] {
             const std::string path = WriteProjectFile("gone.tne", content);
             Start(path);
             fs::remove(path);
             return path;
         }},
        {"file of another version",
         [&] {
             tnArchive archive;
             archive.WriteString("2.0.0");
             folder.MakeFile("other.tne", archive.Bytes());
             return folder / "other.tne";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.prepare();
        // False only for the deleted file, whose project is already open.
        if (fs::exists(path))
            Start(path);
        const std::string before = ReadBytes(path);
        ChangeSomeSetting();
        // Emptied so that the comparison below sees this case's proposal alone.
        chooser.saveProposals.clear();

        // No answer is queued, so the dialog is cancelled and nothing is written; the true result
        // therefore does not mean that the project was saved.
        EXPECT_TRUE(frame->RunCommand(Command::Save));

        EXPECT_EQ(chooser.saveProposals, std::vector<std::string>{path});
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_TRUE(document.Project().IsModified());
    }
}

TEST_F(DocumentTest, FailedSaveShowsWhyAndKeepsTheProjectModified)
{
    frame->RunCommand(Command::New);
    ChangeSomeSetting();
    // The folder is never created, so the name is acceptable but the file cannot be made.
    const std::string unreachable = folder / "no-such-folder/club.tne";
    chooser.Answer(unreachable);

    frame->RunCommand(Command::SaveAs);

    ASSERT_EQ(ui.messages.size(), 1u);
    // The system's own words for the error, after the file's path: those it
    // gives for any new file in a folder that is not there ("No such file or
    // directory" on Linux).
    std::error_code missingFolder;
    ASSERT_FALSE(WriteNewFile(unreachable, "", missingFolder));
    EXPECT_EQ(ui.messages[0].text, unreachable + "\n" + missingFolder.message() + ".");
    EXPECT_EQ(ui.messages[0].kind, BoxKind::Exclamation);
    EXPECT_EQ(document.Title(), Texts::Untitled);
    EXPECT_TRUE(IsEnabled(Command::Save));
}

// --- the recent file ---

// Names found on disk that the file does not hold yet enter the rule lists
// exactly as they would at any later open: saving them would keep nothing
// that is not there again, so they are no change of the user's.
TEST_F(DocumentTest, FoldersNewOnDiskAtOpenEnterTheListsWithoutMarkingTheProject)
{
    for (const char* page : {"6_Events/1_Regatta.htm", ".drafts/notes.htm"})
        folder.MakeFile("content/" + std::string(page), "<p>x</p>");
    // Looks the name up anew at each call, so it reports the lists of the project open at that
    // moment.
    const auto listed = [this](int arrayId, const char* name) {
        return document.Project().Rules.ArrayContains(arrayId, name);
    };
    // The folders were made after a.tne had been opened, so its lists cannot hold the name yet;
    // the opens below bring it in.
    ASSERT_FALSE(listed(RecognizedFolders, "6_Events"));
    // A null answer means the platform takes the step, that is, hides names with a leading dot.
    const bool dotNamesHidden = WhyWithout(PosixStep::DotNamesHidden) == nullptr;

    struct Way {
        const char* name;
        std::function<void()> open;
    };
    const Way ways[] = {
        {"Open", [&] { chooser.Answer(projectB); frame->RunCommand(Command::Open); }},
        {"Recent File", [&] { frame->RunCommand(Command::RecentFile); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // New first, so each way starts from an untitled project; both open b.tne, which the first
        // way has made the recent file.
        frame->RunCommand(Command::New);
        way.open();
        EXPECT_TRUE(listed(RecognizedFolders, "6_Events"));
        // A folder whose name begins with a dot is ignored where such names
        // are hidden, and published elsewhere.
        EXPECT_EQ(listed(IgnoredFolders, ".drafts"), dotNamesHidden);
        EXPECT_EQ(listed(RecognizedFolders, ".drafts"), !dotNamesHidden);
        EXPECT_TRUE(frame->TreeView().ItemOf(NodeBelow(document.Project().Root, "6_Events")).IsOk());
        EXPECT_FALSE(document.Project().IsModified());
        EXPECT_FALSE(IsEnabled(Command::Save));
    }
    // The project opened last is left here, which would raise the prompt if the new names counted
    // as a change.
    frame->RunCommand(Command::New);
    EXPECT_TRUE(ui.messages.empty()) << "no prompt to save";

    // A change of the user's after the open still counts.
    frame->RunCommand(Command::RecentFile);
    ChangeSomeSetting();
    EXPECT_TRUE(IsEnabled(Command::Save));
}

TEST_F(DocumentTest, OpenedFileBecomesTheRecentFileAndOpensAgain)
{
    // Number 1 as the menu's access key, then the path cut to at most 30 characters.
    EXPECT_EQ(MenuLabel(Command::RecentFile), "&1 " + AbbreviatePath(ToWx(projectA), 30));
    frame->RunCommand(Command::New);
    EXPECT_TRUE(IsEnabled(Command::RecentFile));

    frame->RunCommand(Command::RecentFile);

    EXPECT_EQ(document.Title(), "a.tne");
    // Read from config by a new object, so the path was stored and not only kept in memory.
    EXPECT_EQ(RecentFile(config).Path(), projectA);
}

TEST_F(DocumentTest, RecentFileThatFailsToOpenIsRemoved)
{
    // Leaves a.tne while its file is still there, so that only the recent file command meets the
    // missing file.
    frame->RunCommand(Command::New);
    fs::remove(projectA);

    frame->RunCommand(Command::RecentFile);

    EXPECT_EQ(TakeMessages(),
              std::vector<std::string>{
                  WithNamesAsTheyAre(OpenFailureMessage(OpenResult::NotFound, projectA))});
    EXPECT_EQ(MenuLabel(Command::RecentFile), Texts::RecentFilePlaceholder);
    EXPECT_FALSE(IsEnabled(Command::RecentFile));
    EXPECT_EQ(RecentFile(config).Path(), std::nullopt);
}

TEST(AbbreviatePathTest, LongPathsKeepTheirRootAndAsMuchOfTheirEndAsFits)
{
    struct Case {
        const char* path;
        const char* shown;
    };
    // With 30 characters allowed, the second path fits with 29. The third would be 31 with
    // "/projects" kept after "/...", so that folder goes too and 22 remain. A name of 28 fits
    // alone but not behind "/.../", which would make 33; a longer name is cut to 27 characters and
    // "..." added.
    const Case cases[] = {
        {"/home/me/site.tne", "/home/me/site.tne"},
        {"/home/me/rowing/club/site.tne", "/home/me/rowing/club/site.tne"},
        {"/home/someone/projects/web/club/site.tne", "/.../web/club/site.tne"},
        {"/home/someone/projects/a-rather-long-name.tne", "/.../a-rather-long-name.tne"},
        {"/home/a-project-name-that-long.tne", "a-project-name-that-long.tne"},
        {"/home/a-project-name-that-is-far-too-long.tne", "a-project-name-that-is-far-..."},
        {"/home/me/projets/\xc3\xa9t\xc3\xa9/caf\xc3\xa9s/site.tne", "/.../\xc3\xa9t\xc3\xa9/caf\xc3\xa9s/site.tne"},
    };
    // Written with "/", taken with the system's separator.
    const auto onThisSystem = [](const char* path) {
        wxString withSeparators = ToWx(path);
        withSeparators.Replace("/", wxString(wxFileName::GetPathSeparator()));
        return withSeparators;
    };
    for (const Case& c : cases) {
        const wxString shown = AbbreviatePath(onThisSystem(c.path), 30);
        EXPECT_EQ(FromWx(shown), FromWx(onThisSystem(c.shown))) << c.path;
        // Counts characters, not bytes, so an accented letter takes one place.
        EXPECT_LE(shown.length(), 30u) << c.path;
    }
}

// --- dropped files ---

TEST_F(DocumentTest, DroppedFilesOpenInTurnOnceTheDropHasEnded)
{
    const std::string projectC = WriteProjectFile("c.tne", content);
    wxArrayString files;
    files.Add(ToWx(projectB));
    files.Add(ToWx(projectC));

    auto* target = dynamic_cast<wxFileDropTarget*>(frame->GetDropTarget());
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->OnDropFiles(0, 0, files));
    // Still the old project: OnDropFiles has only queued the files.
    EXPECT_EQ(document.Title(), "a.tne");
    RunDeferred();

    // b.tne opens first and, being unchanged, gives way to c.tne without a prompt, so the last
    // file dropped stays open.
    EXPECT_EQ(document.Title(), "c.tne");
    EXPECT_EQ(document.Recent().Path(), projectC);
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
