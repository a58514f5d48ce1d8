// The main window: geometry and the locked split, menu 128 and its enabling
// rules, the caption, the accelerator table, help and the status bar.
#include "editor/commands.h"
#include "editor/file_tree_view.h"
#include "editor/form/controls.h"
#include "editor/form/tessarine_view.h"
#include "editor/frame_geometry.h"
#include "editor/help.h"
#include "editor/texts.h"
#include "editor/wx_strings.h"
#include "publish/image_set.h"
#include "publish/messages.h"
#include "support/file_tree.h"
#include "toolkit.h"
#include "window_test.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

// --- geometry and the split ---

TEST(MainFrameRectTest, NarrowAsTallAsAllowedAndDockedToTheRightEdge)
{
    struct Case {
        int screenWidth, screenHeight;
        int x, y, width, height;
    };
    const Case cases[] = {
        {1024, 768, 466, 0, 558, 740},
        {1280, 1024, 722, 0, 558, 774},
        {500, 400, 0, 0, 500, 372},
        {559, 802, 1, 0, 558, 774},
        {558, 801, 0, 0, 558, 773},
    };
    for (const Case& c : cases) {
        const ScreenRect rect = MainFrameRect(c.screenWidth, c.screenHeight);
        EXPECT_EQ(rect.x, c.x) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(rect.y, c.y) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(rect.width, c.width) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(rect.height, c.height) << c.screenWidth << "x" << c.screenHeight;
    }
}

using FrameTest = WindowTest;

TEST_F(FrameTest, SitsAtItsRectangleAndCannotBeResized)
{
    const wxRect screen = wxDisplay().GetGeometry();
    const ScreenRect expected = MainFrameRect(screen.width, screen.height);

    EXPECT_EQ(frame->GetRect(), wxRect(expected.x, expected.y, expected.width, expected.height));
    EXPECT_FALSE(IsResizable(*frame));
}

TEST_F(FrameTest, TreeColumnIsLockedAt160Pixels)
{
    const wxRect tree = frame->TreeView().GetRect();
    // The form lies in a pane of its own, which scrolls it on small screens.
    const wxRect form = frame->FormView().GetParent()->GetRect();

    EXPECT_EQ(tree.x, 0);
    EXPECT_EQ(tree.width, 160);
    EXPECT_EQ(form.x, 160);
    EXPECT_EQ(form.GetRight() + 1, frame->GetClientSize().x);
}

// --- menu, caption and enabling ---

TEST_F(FrameTest, MenuHoldsTheDesignsItemsInOrder)
{
    const std::vector<std::vector<std::string>> expected = {
        {"&File", "&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "-",
         "Recent File", "-", "E&xit"},
        {"&Publish", "&Check Completeness", "&Publish Web Site", "&View Web Site",
         "&Link to TNE", "-", "Take &Titles from Pages", "&Ignore Folders Without Pages"},
        {"&Help", "&Help Contents", "-", "&About Tessarine..."},
    };
    wxMenuBar& menuBar = *frame->GetMenuBar();
    std::vector<std::vector<std::string>> shown;
    for (size_t m = 0; m < menuBar.GetMenuCount(); ++m) {
        shown.push_back({FromWx(menuBar.GetMenuLabel(m))});
        for (const wxMenuItem* item : menuBar.GetMenu(m)->GetMenuItems())
            shown.back().push_back(item->IsSeparator() ? "-" : FromWx(item->GetItemLabel()));
    }
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(menuBar.FindItem(WxIdOf(Command::LinkToTne))->IsCheckable());
}

TEST_F(FrameTest, CaptionIsTheDocumentsTitleAndTheProgramsName)
{
    Start("");
    EXPECT_EQ(frame->GetTitle(), "Untitled - Tessarine");

    const std::string project = WriteProjectFile("rowing club.tne", CopyExampleContent());
    chooser.Answer(project);
    frame->RunCommand(Command::Open);
    EXPECT_EQ(frame->GetTitle(), "rowing club.tne - Tessarine");

    chooser.Answer(folder / "renamed.tne");
    frame->RunCommand(Command::SaveAs);
    EXPECT_EQ(frame->GetTitle(), "renamed.tne - Tessarine");
}

TEST_F(FrameTest, SaveIsEnabledFromTheFirstChangeUntilTheNextSave)
{
    const std::string project = WriteProjectFile("club.tne", CopyExampleContent());
    Start(project);
    EXPECT_FALSE(IsEnabled(Command::Save));

    const std::string original = document.Project().Settings.CompanyName;
    ChangeSomeSetting();
    EXPECT_TRUE(IsEnabled(Command::Save));
    // Undone by hand in the form, the change still counts.
    static_cast<wxTextCtrl*>(frame->FormView().Control(FormId::CompanyName))
        ->SetValue(ToWx(original));
    EXPECT_TRUE(IsEnabled(Command::Save));

    frame->RunCommand(Command::Save);
    EXPECT_FALSE(IsEnabled(Command::Save));
    frame->RunCommand(Command::New);
    EXPECT_FALSE(IsEnabled(Command::Save));
}

TEST_F(FrameTest, SiteCommandsNeedTheContentFolderOnDisk)
{
    const int siteCommands[] = {Command::CheckCompleteness, Command::PublishWebSite,
                                Command::LinkToTne, Command::TakeTitles,
                                Command::IgnoreEmptyFolders};
    Start(""); // the default content folder does not exist here
    for (int command : siteCommands) {
        EXPECT_FALSE(IsEnabled(command)) << command;
        EXPECT_FALSE(frame->RunCommand(command)) << command;
    }
    EXPECT_TRUE(ui.messages.empty());

    Start(CopyExampleContent());
    for (int command : siteCommands)
        EXPECT_TRUE(IsEnabled(command)) << command;
}

TEST_F(FrameTest, DisabledSaveDoesNothing)
{
    const std::string project = WriteProjectFile("club.tne", CopyExampleContent());
    Start(project);
    const std::string before = ReadBytes(project);

    EXPECT_FALSE(frame->RunCommand(Command::Save));

    EXPECT_EQ(ReadBytes(project), before);
    EXPECT_TRUE(chooser.saveProposals.empty());
}

TEST_F(FrameTest, LinkToTneIsCheckedAgainAfterOpenSaveAndNew)
{
    const std::string project = WriteProjectFile("club.tne", CopyExampleContent());
    struct Case {
        const char* name;
        std::function<void()> flow;
    };
    const Case cases[] = {
        {"Open", [&] {
             chooser.Answer(project);
             frame->RunCommand(Command::Open);
         }},
        {"Save", [&] {
             ChangeSomeSetting();
             frame->RunCommand(Command::Save);
         }},
        {"New", [&] { frame->RunCommand(Command::New); }},
    };
    Start(project);
    EXPECT_TRUE(IsChecked(Command::LinkToTne));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(frame->RunCommand(Command::LinkToTne));
        EXPECT_FALSE(IsChecked(Command::LinkToTne));
        c.flow();
        EXPECT_TRUE(IsChecked(Command::LinkToTne));
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FrameTest, PublishCommandsWorkOnTheOpenSite)
{
    const std::string content = CopyExampleContent();
    Start(content);

    EXPECT_TRUE(frame->RunCommand(Command::PublishWebSite));

    EXPECT_TRUE(Exists(folder / "index.htm"));
    EXPECT_TRUE(Exists(folder / "tLoom/toc1.htm"));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().kind, BoxKind::Information);
    // The site had no image set: it has the shipped one, and the bar says so
    // after the count of pages.
    EXPECT_EQ(FileTree(folder / "tnImages"),
              FileTree(std::string(TESSARINE_SOURCE_DIR) + "/resources/tnImages"));
    const std::vector<std::string> output = FileList(folder / "tLoom");
    const std::string pages = std::to_string(
        1 + std::count_if(output.begin(), output.end(),
                          [](const std::string& path) { return path.back() != '/'; }));
    EXPECT_EQ(LastStatus(), "Published " + pages + " pages (" + pages + " changed). " +
                                WithValue(ImageSetTexts::Created, "%1", folder / "tnImages"));
}

TEST_F(FrameTest, ARunThatPublishesNoPageSaysSoInTheStatusBar)
{
    // Every name the rules ignore: nothing but the home frameset is written.
    folder.MakeFile("notes/readme.txt");
    folder.MakeFile("notes/logo.gif");
    Start(folder / "notes");

    EXPECT_TRUE(frame->RunCommand(Command::PublishWebSite));

    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().kind, BoxKind::Information) << "the design's final message";
    const std::string nothing =
        WithValue(PublishMessages::NothingPublished, "%1", folder / "notes");
    EXPECT_NE(LastStatus().find(nothing), std::string::npos) << LastStatus();
}

TEST_F(FrameTest, AnImageSetOfTheUsersIsLeftAsItWasAndNothingIsSaid)
{
    const std::string content = CopyExampleContent();
    folder.MakeFile("tnImages", "not a folder");
    Start(content);

    EXPECT_TRUE(frame->RunCommand(Command::PublishWebSite));

    EXPECT_TRUE(Exists(folder / "tLoom/toc1.htm"));
    EXPECT_EQ(ReadBytes(folder / "tnImages"), "not a folder");
    EXPECT_EQ(LastStatus().find("tnImages"), std::string::npos) << LastStatus();
}

TEST_F(FrameTest, ViewWebSiteOpensThePublishedHomeFramesetInTheBrowser)
{
    Start(CopyExampleContent());
    const std::string home = folder / "index.htm";
    EXPECT_FALSE(IsEnabled(Command::ViewWebSite)) << "nothing published yet";
    {
        std::ofstream own(home);
        own << "<HTML><BODY>My own index</BODY></HTML>";
    }
    EXPECT_FALSE(IsEnabled(Command::ViewWebSite)) << "a page of the user's";
    fs::remove(home);

    ASSERT_TRUE(frame->RunCommand(Command::PublishWebSite));
    EXPECT_TRUE(IsEnabled(Command::ViewWebSite));
    EXPECT_TRUE(frame->RunCommand(Command::ViewWebSite));
    EXPECT_EQ(ui.browserPages, std::vector<std::string>{home});
    EXPECT_EQ(frame->GetMenuBar()->GetHelpString(WxIdOf(Command::ViewWebSite)),
              Texts::ViewWebSitePrompt);

    fs::remove(home);
    EXPECT_FALSE(IsEnabled(Command::ViewWebSite));
    EXPECT_FALSE(frame->RunCommand(Command::ViewWebSite));
    EXPECT_EQ(ui.browserPages.size(), 1u);
}

// --- keys ---

// Sends a key to the frame's key hook as if the focus were in the form;
// true when the hook kept it from the focused control.
bool HookTakesKey(CMainFrame& frame, int modifiers, int keyCode)
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = keyCode;
    event.SetControlDown(modifiers & wxMOD_CONTROL);
    event.SetAltDown(modifiers & wxMOD_ALT);
    event.SetShiftDown(modifiers & wxMOD_SHIFT);
    event.SetEventObject(&frame.FormView());
    frame.ProcessWindowEvent(event);
    return !event.GetSkipped();
}

using KeyTest = WindowTest;

TEST_F(KeyTest, EditingKeysAreTakenAndDoNothing)
{
    const std::string project = WriteProjectFile("club.tne", CopyExampleContent());
    Start(project);
    struct Key {
        int modifiers;
        int keyCode;
    };
    const Key deadKeys[] = {
        {wxMOD_CONTROL, 'Z'},   {wxMOD_ALT, WXK_BACK},          {wxMOD_CONTROL, 'X'},
        {wxMOD_SHIFT, WXK_DELETE}, {wxMOD_CONTROL, 'C'},        {wxMOD_CONTROL, WXK_INSERT},
        {wxMOD_CONTROL, 'V'},   {wxMOD_SHIFT, WXK_INSERT},      {wxMOD_SHIFT, WXK_NUMPAD_INSERT},
    };
    for (const Key& key : deadKeys)
        EXPECT_TRUE(HookTakesKey(*frame, key.modifiers, key.keyCode)) << key.keyCode;
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(document.Title(), "club.tne");

    const Key otherKeys[] = {{wxMOD_NONE, 'C'}, {wxMOD_SHIFT, 'V'}, {wxMOD_ALT, 'X'},
                             {wxMOD_NONE, WXK_DELETE}, {wxMOD_CONTROL, 'A'}};
    for (const Key& key : otherKeys)
        EXPECT_FALSE(HookTakesKey(*frame, key.modifiers, key.keyCode)) << key.keyCode;
}

TEST_F(KeyTest, EditingKeysNeverReachAFieldOfTheForm)
{
    auto* field = new wxTextCtrl(&frame->FormView(), wxID_ANY, "Rowing");
    field->SetFocus();
    field->SelectAll();

    PressKey(*field, 'X', wxMOD_CONTROL);
    EXPECT_EQ(field->GetValue(), "Rowing");

    // The same path lets other keys through.
    field->SetInsertionPointEnd();
    PressKey(*field, 'S');
    EXPECT_EQ(field->GetValue(), "Rowings");
}

TEST_F(KeyTest, CommandKeysRunTheirCommandsOnlyWhenEnabled)
{
    const std::string content = CopyExampleContent();
    const std::string project = WriteProjectFile("club.tne", content);
    Start(project);
    const std::string before = ReadBytes(project);

    EXPECT_TRUE(HookTakesKey(*frame, wxMOD_CONTROL, 'S'));
    EXPECT_EQ(ReadBytes(project), before);

    ChangeSomeSetting();
    EXPECT_TRUE(HookTakesKey(*frame, wxMOD_CONTROL, 'S'));
    EXPECT_NE(ReadBytes(project), before);

    EXPECT_TRUE(HookTakesKey(*frame, wxMOD_CONTROL, 'N'));
    EXPECT_EQ(document.Title(), Texts::Untitled);

    EXPECT_TRUE(HookTakesKey(*frame, wxMOD_CONTROL, 'O'));
    EXPECT_EQ(chooser.openRequests, 1);
}

TEST_F(KeyTest, F6AndShiftF6MoveTheFocusBetweenTheTwoPanes)
{
    auto* field = new wxTextCtrl(&frame->FormView(), wxID_ANY, "");
    frame->Raise();
    field->SetFocus();
    RunDeferred();
    ASSERT_EQ(wxWindow::FindFocus(), field) << "the window did not get the focus";

    for (int modifiers : {wxMOD_NONE, wxMOD_SHIFT}) {
        EXPECT_TRUE(HookTakesKey(*frame, modifiers, WXK_F6));
        RunDeferred();
        EXPECT_TRUE(TreeHasFocus(frame->TreeView())) << modifiers;
        EXPECT_TRUE(HookTakesKey(*frame, modifiers, WXK_F6));
        RunDeferred();
        EXPECT_EQ(wxWindow::FindFocus(), field) << modifiers;
    }
}

// --- help and the status bar ---

using HelpTest = WindowTest;

TEST_F(HelpTest, EveryHelpRequestOpensTheContentsPage)
{
    frame->RunCommand(Command::HelpContents);
    EXPECT_TRUE(HookTakesKey(*frame, wxMOD_NONE, WXK_F1));
    EXPECT_TRUE(HookTakesKey(*frame, wxMOD_SHIFT, WXK_F1));
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    frame->ProcessWindowEvent(click);

    const std::string page = HelpContentsPage();
    EXPECT_EQ(ui.helpPages, std::vector<std::string>(3, page));
    EXPECT_EQ(page.substr(page.size() - 16), "/help/index.html");
}

TEST_F(HelpTest, ContextHelpModeWaitsForAClickAndEscCancelsIt)
{
    auto* field = new wxTextCtrl(&frame->FormView(), wxID_ANY, "");
    field->SetFocus();
    RunDeferred();
    PressKey(*field, WXK_F1, wxMOD_SHIFT);
    EXPECT_TRUE(frame->HasCapture());
    EXPECT_EQ(LastStatus(), Texts::ContextHelpStatus);

    // Typed, as the user does: while the frame holds the mouse, wxGTK hands
    // no key to the frame's key hook.
    PressKey(*field, WXK_ESCAPE);
    EXPECT_EQ(field->GetValue(), "");

    EXPECT_FALSE(frame->HasCapture());
    EXPECT_EQ(LastStatus(), Texts::IdleStatus);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    frame->ProcessWindowEvent(click);
    EXPECT_TRUE(ui.helpPages.empty());
}

TEST_F(HelpTest, StatusBarHasOnePaneWithMenuPromptsAndTheIdleText)
{
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 1);
    wxMenuBar& menuBar = *frame->GetMenuBar();
    EXPECT_EQ(menuBar.GetHelpString(WxIdOf(Command::New)), "Create a new document");
    EXPECT_EQ(menuBar.GetHelpString(WxIdOf(Command::PublishWebSite)), "");

    frame->DoGiveHelp(menuBar.GetHelpString(WxIdOf(Command::Exit)), true);
    EXPECT_EQ(LastStatus(), "Quit the application; prompts to save documents");
    frame->DoGiveHelp(wxString(), false);
    EXPECT_EQ(LastStatus(), "For Help, press F1");
}

} // namespace
