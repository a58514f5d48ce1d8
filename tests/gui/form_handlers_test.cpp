// The form's handlers, each driven through the event its control raises on
// a copy of the example content: what they change in the settings, the rule
// tables, the tree, the lists and the selection panel, and what they leave
// alone when nothing is selected.
#include "editor/commands.h"
#include "editor/file_tree_view.h"
#include "editor/form/controls.h"
#include "editor/form/dialogs.h"
#include "editor/form/spin.h"
#include "editor/form/tessarine_view.h"
#include "editor/form/texts.h"
#include "editor/wx_strings.h"
#include "model/rules.h"
#include "support/node_lookup.h"
#include "support/stored_rules.h"
#include "toolkit.h"
#include "tree_rows.h"
#include "window_test.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <utility>

namespace {

namespace fs = std::filesystem;

// Answers the title and header dialogs in order, a text for OK, nullopt for
// Cancel, and the folder chooser from a queue of its own; Cancel once a queue
// is empty.
class QueuedDialogs : public FormDialogs {
public:
    // The title and the header dialog draw on the same answers queue, so a test that opens both
    // queues its answers in the order of its clicks.
    bool EditTitle(std::string& text) override { return Next(text); }
    bool EditHeader(std::string& text) override { return Next(text); }
    std::optional<std::string> ChooseContentFolder(const std::string& current) override
    {
        // The start folder is noted before any answer is looked up, so a chooser that ends in
        // Cancel still leaves its entry for the test to read.
        folderStarts.push_back(current);
        std::optional<std::string> folder;
        // A queued nullopt is used up like any other answer and returned as Cancel, which is the
        // same result an empty queue gives. A test can therefore put a Cancel between two choices.
        if (!folders.empty()) {
            folder = folders.front();
            folders.pop_front();
        }
        return folder;
    }

    std::deque<std::optional<std::string>> answers;
    // The texts the dialogs were opened with, one entry for each call whatever the answer was. A
    // test reads back() for the latest dialog, or checks that the list is empty to prove that no
    // dialog opened.
    std::vector<std::string> openedWith;
    std::deque<std::optional<std::string>> folders;
    std::vector<std::string> folderStarts;

private:
    // Plays one dialog. On OK the answer replaces text and the result is true, even if the answer
    // equals the old text; on Cancel text stays as it came and the result is false. Handlers can
    // thus be tested for telling an unchanged OK from a Cancel.
    bool Next(std::string& text)
    {
        // Recorded first, because an OK overwrites text a few lines below and the opening text
        // would be lost.
        openedWith.push_back(text);
        std::optional<std::string> answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        if (answer)
            text = *answer;
        return answer.has_value();
    }
};

// A file's name on disk, a folder's as it stands.
std::string FileName(const tnNode& node)
{
    // Node names carry no extension, so a file needs its own added back: "4_News" and ".htm" give
    // "4_News.htm".
    return node.IsFolder ? node.Name : node.Name + node.Extension;
}

// Compares whole names with case respected, so "minutes" would not be found in a list holding
// "Minutes".
bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Opens the window on a project over a copy of the example content and replaces the form's dialogs
// with queued ones. The helpers name nodes by their path below the content folder and look them up
// again on each call, so they can be used after a re-index has replaced the nodes.
class HandlersTest : public WindowTest {
protected:
    HandlersTest()
    {
        // The window has to be started before the dialogs are replaced, since Form() is reached
        // through frame.
        Start(WriteProjectFile("club.tne", CopyExampleContent()));
        auto queued = std::make_unique<QueuedDialogs>();
        // The raw pointer is taken before the move, which leaves queued empty. From then on the
        // form's side owns the object and the tests only look into it.
        dialogs = queued.get();
        Form().SetDialogs(std::move(queued));
    }

    CTessarineView& Form() { return frame->FormView(); }
    CFileTreeView& Tree() { return frame->TreeView(); }
    tnProject& Project() { return document.Project(); }

    // The cast is unchecked: the id has to belong to a text field, just as the one given to List
    // has to belong to a list box.
    wxTextCtrl& Edit(int id) { return *static_cast<wxTextCtrl*>(Form().Control(id)); }
    wxListBox& List(int id) { return *static_cast<wxListBox*>(Form().Control(id)); }
    std::string Shown(int id) { return FromWx(Edit(id).GetValue()); }
    bool Enabled(int id) { return Form().Control(id)->IsEnabled(); }

    // As the user types: the field's own change notification runs.
    void Type(int id, const std::string& text) { Edit(id).SetValue(ToWx(text)); }

    // Hands the event straight to the control instead of moving a mouse, so the handler runs even
    // where the button is disabled. The tests that click all the panel buttons without a selection
    // depend on this.
    void Click(int id)
    {
        wxWindow& control = *Form().Control(id);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(&control);
        control.ProcessWindowEvent(click);
    }

    void Check(int id, bool checked)
    {
        auto& box = *static_cast<wxCheckBox*>(Form().Control(id));
        // Setting the value raises no event in wxWidgets, so the event is built by hand. The box
        // is changed first, because a handler that reads the control must find the new state
        // there, in agreement with the event's own value.
        box.SetValue(checked);
        wxCommandEvent click(wxEVT_CHECKBOX, id);
        click.SetEventObject(&box);
        click.SetInt(checked);
        box.ProcessWindowEvent(click);
    }

    // relative: names below the content folder joined by '/'.
    tnNode& Node(const std::string& relative) { return NodeBelow(Project().Root, relative); }

    // As the user clicks a row: GTK selects it, then reports the change.
    void UserSelects(const std::string& relative)
    {
        const wxDataViewItem item = Tree().ItemOf(Node(relative));
        // A fatal failure ends this helper but not the test that called it, which would go on with
        // the previous selection. The message names the row that was missing.
        ASSERT_TRUE(item.IsOk()) << relative;
        Tree().Select(item);
        wxDataViewEvent changed(wxEVT_DATAVIEW_SELECTION_CHANGED, &Tree(), item);
        Tree().ProcessWindowEvent(changed);
    }

    void UserClearsSelection()
    {
        Tree().UnselectAll();
        // The event carries an empty item, which stands for no row at all.
        wxDataViewEvent changed(wxEVT_DATAVIEW_SELECTION_CHANGED, &Tree(), wxDataViewItem());
        Tree().ProcessWindowEvent(changed);
    }

    // Gives the text as the tree shows it, with title rules and marks applied. A node that exists
    // but has no row yields "(not shown)", so a failed comparison says what happened instead of
    // reading from an invalid item.
    std::string ItemText(const std::string& relative)
    {
        const wxDataViewItem item = Tree().ItemOf(Node(relative));
        return item.IsOk() ? FromWx(Tree().GetItemText(item)) : "(not shown)";
    }

    // The names of the items under relative's item, in the order shown;
    // "" for the content folder.
    std::vector<std::string> ShownChildren(const std::string& relative)
    {
        // The names come from the nodes behind the rows, not from the row texts, so title
        // overrides and cut prefixes do not disturb tests that are about order.
        std::vector<std::string> names;
        for (const wxDataViewItem& row : RowsShown(Tree(), Tree().ItemOf(Node(relative))))
            names.push_back(FileName(*Tree().NodeOf(row)));
        return names;
    }

    // Keeps the order of the list box, which the test of the list moves relies on when it checks
    // that the entries are sorted.
    std::vector<std::string> Entries(int listId)
    {
        std::vector<std::string> entries;
        for (const wxString& entry : List(listId).GetStrings())
            entries.push_back(FromWx(entry));
        return entries;
    }

    void SelectEntry(int listId, const std::string& name)
    {
        // The second argument asks for a case-sensitive match; without it "2_rowing" would also
        // find "2_Rowing". Selecting by code raises no event, so the handler under test first runs
        // at the click that follows.
        const int row = List(listId).FindString(ToWx(name), true);
        ASSERT_NE(row, wxNOT_FOUND) << name;
        List(listId).SetSelection(row);
    }

    // Yields "" where no rule is stored. Use HasRule where the presence of the rule is the point.
    std::string Rule(int mapId, const std::string& relative)
    {
        return StoredRule(Project().Rules, mapId, Node(relative).GetKey());
    }
    bool HasRule(int mapId, const std::string& relative)
    {
        return HasStoredRule(Project().Rules, mapId, Node(relative).GetKey());
    }

    // Not owned: it points at the object passed to SetDialogs and is good only as long as the form
    // keeps it.
    QueuedDialogs* dialogs = nullptr;
};

// --- Basic page ---

TEST_F(HandlersTest, CompanyNameShowsInTheHeaderAtOnceAndMarksAtTheNextExchange)
{
    UserSelects("1_The_club");
    const std::string before = Shown(FormId::SelectedHeader);

    Type(FormId::CompanyName, "Riverside Rowing");

    EXPECT_EQ(Project().Settings.CompanyName, "Riverside Rowing");
    EXPECT_NE(Shown(FormId::SelectedHeader), before);
    // A changed header alone would also pass if the text had merely been cleared, so the new name
    // is looked for too.
    EXPECT_NE(Shown(FormId::SelectedHeader).find("Riverside Rowing"), std::string::npos);
    // The keystroke has already written the setting, but the modified flag is a separate result
    // that is worked out later. RefreshModifiedFlag stands in for the next exchange.
    EXPECT_FALSE(Project().IsModified());
    Project().RefreshModifiedFlag();
    EXPECT_TRUE(Project().IsModified());
}

TEST_F(HandlersTest, RefreshIndexesTheTypedContentFolder)
{
    const std::string other = folder / "other";
    fs::create_directories(other + "/Minutes");
    std::ofstream(other + "/Welcome.htm") << "<p>hi</p>";

    Type(FormId::ContentFolder, other);
    Click(FormId::RefreshIndex);

    // The absolute path typed into the field is stored in its short form, "other".
    EXPECT_EQ(Project().Settings.ContentFolderName, "other");
    EXPECT_EQ(ItemText(""), "other");
    const std::vector<std::string> below = ShownChildren("");
    EXPECT_TRUE(Contains(below, "Minutes"));
    EXPECT_TRUE(Contains(below, "Welcome.htm"));
    // Indexing also feeds the rule lists: a folder name first met in the new content turns up
    // among the recognized folders.
    EXPECT_TRUE(Contains(Entries(FormId::RecognizedFolders), "Minutes"));
    EXPECT_TRUE(Project().IsModified());
}

TEST_F(HandlersTest, FolderChooserIndexesTheChosenFolderAndRefusesADrive)
{
    const std::string content = Project().Settings.GetContentFolder();
    const std::string other = folder / "other";
    fs::create_directories(other + "/Minutes");
    struct Case {
        std::optional<std::string> chosen;
        std::string folder;
        bool refused;
    };
    // The cancelled and the refused choices come first, while the example content is still the
    // current folder. The accepted one has to be last, because it changes what the earlier rows
    // expect.
    const Case cases[] = {
        {std::nullopt, content, false},
        {"/", content, true},
        {"/ab", content, true},
        {other, other, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.value_or("cancelled"));
        const std::string before = Shown(FormId::ContentFolder);
        dialogs->folders.push_back(c.chosen);
        Click(FormId::ChooseFolder);
        // The chooser opens at the folder shown in the field, and the start is recorded for
        // cancelled and refused choices as well.
        EXPECT_EQ(dialogs->folderStarts.back(), before);
        EXPECT_EQ(Project().Settings.GetContentFolder(), c.folder);
        EXPECT_EQ(Shown(FormId::ContentFolder), c.folder);
        // Fatal, because the lines below read messages[0] and must not do so on an empty list.
        ASSERT_EQ(ui.messages.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(ui.messages[0].text, WholeDriveRefused);
            EXPECT_EQ(ui.messages[0].kind, BoxKind::Stop);
        }
        // Emptied so that the next case counts its own messages only; otherwise the box for "/"
        // would still be there when "/ab" is judged.
        ui.messages.clear();
    }
    EXPECT_EQ(ItemText(""), "other");
    EXPECT_TRUE(Contains(ShownChildren(""), "Minutes"));
}

// Only a project made here takes the chosen folder's index page as home; the
// opened one keeps the default of its first page or folder.
TEST_F(HandlersTest, ANewProjectTakesTheIndexPageOfTheChosenFolderAsHome)
{
    const std::string other = folder / "other";
    fs::create_directories(other + "/Minutes");
    std::ofstream(other + "/index.html") << "<p>hi</p>";

    dialogs->folders.push_back(other);
    Click(FormId::ChooseFolder);
    // The opened project passes over index.html and takes the first entry of the tree, the folder
    // Minutes. Keys are written with backslashes, whatever the disk uses.
    EXPECT_EQ(Project().Settings.HomePage, "other\\Minutes");

    // The answer has to be waiting before New runs, so that a question about the changed project
    // finds its No.
    ui.Answer(BoxAnswer::No);
    document.New();
    dialogs->folders.push_back(other);
    Click(FormId::ChooseFolder);
    EXPECT_EQ(Project().Settings.HomePage, "other\\index.html");
    // rfind with position 0 can match at the very start only, so a result of 0 means that the text
    // begins with the mark.
    EXPECT_EQ(ItemText("index.html").rfind("<HOME> ", 0), 0u) << ItemText("index.html");
}

TEST_F(HandlersTest, HideCheckBoxesLeaveTheirKindsOutOfTheTree)
{
    struct Case {
        int box;
        // A pointer to member lets each row of the table name the setting its box drives, so one
        // loop body can check both boxes.
        int tnSettings::*setting;
        std::string hidden;
        std::string kept;
    };
    // Each row's kept file is the other row's hidden file. A box that hid both kinds, or the wrong
    // one, would fail here.
    const Case cases[] = {
        {FormId::HideIgnoredFiles, &tnSettings::HideIgnoredFiles, "1_The_club/4_Club_rules.txt",
         "1_The_club/tnFolder.htm"},
        {FormId::HideDefinitions, &tnSettings::HideDefinitions, "1_The_club/tnFolder.htm",
         "1_The_club/4_Club_rules.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Check(c.box, true);
        EXPECT_EQ(Project().Settings.*c.setting, 1);
        // The node is still found in the project; it just has no row in the tree. Hiding filters
        // the view and does not drop the node.
        EXPECT_FALSE(Tree().ItemOf(Node(c.hidden)).IsOk());
        EXPECT_TRUE(Tree().ItemOf(Node(c.kept)).IsOk());
        // Clearing the box checks the way back and also restores the state the next row starts
        // from.
        Check(c.box, false);
        EXPECT_EQ(Project().Settings.*c.setting, 0);
        EXPECT_TRUE(Tree().ItemOf(Node(c.hidden)).IsOk());
    }
}

TEST_F(HandlersTest, ListMovesCarryTheSelectedNameToTheOtherTable)
{
    struct Case {
        int button;
        int from;
        int to;
        int fromArray;
        int toArray;
        std::string name;
    };
    // The rows run in this order on one project and build on each other: "2_Rowing" is ignored by
    // the first and recognized again by the second, and ".htm" makes the same round trip. The last
    // row moves ".pdf" one way, so its effect is left to be checked after the loop.
    const Case cases[] = {
        {FormId::IgnoreFolder, FormId::RecognizedFolders, FormId::IgnoredFolders,
         RecognizedFolders, IgnoredFolders, "2_Rowing"},
        {FormId::RecognizeFolder, FormId::IgnoredFolders, FormId::RecognizedFolders,
         IgnoredFolders, RecognizedFolders, "2_Rowing"},
        {FormId::IgnoreExtension, FormId::RecognizedExtensions, FormId::IgnoredExtensions,
         RecognizedExtensions, IgnoredExtensions, ".htm"},
        {FormId::RecognizeExtension, FormId::IgnoredExtensions, FormId::RecognizedExtensions,
         IgnoredExtensions, RecognizedExtensions, ".htm"},
        {FormId::RecognizeExtension, FormId::IgnoredExtensions, FormId::RecognizedExtensions,
         IgnoredExtensions, RecognizedExtensions, ".pdf"},
    };
    tnMapRules& rules = Project().Rules;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " by " + std::to_string(c.button));
        SelectEntry(c.from, c.name);
        Click(c.button);
        // The rule tables and the list boxes are checked separately, since a move has to change
        // both and leave no copy of the name behind in either.
        EXPECT_FALSE(rules.ArrayContains(c.fromArray, c.name));
        EXPECT_TRUE(rules.ArrayContains(c.toArray, c.name));
        EXPECT_FALSE(Contains(Entries(c.from), c.name));
        EXPECT_TRUE(Contains(Entries(c.to), c.name));
        const std::vector<std::string> destination = Entries(c.to);
        // A moved name has to land in its sorted place and not at the end of the list.
        EXPECT_TRUE(std::is_sorted(destination.begin(), destination.end()));
    }
    // After the round trip the folder is exposed again, and a PDF file deep in the tree has become
    // exposed because its extension was recognized.
    EXPECT_EQ(Node("2_Rowing").GetKind(), Kind::ExposedFolder);
    EXPECT_EQ(Node("2_Rowing/3_Racing/3_Race_entry_form.pdf").GetKind(), Kind::ExposedFile);
    EXPECT_TRUE(Project().IsModified());
}

TEST_F(HandlersTest, ListMoveWithoutASelectedNameChangesNothing)
{
    // The snapshot covers the rules as a whole, so a click that touched some other table would
    // show up as well.
    const std::string rulesBefore = Project().Rules.RulesSnapshot();
    for (int button : {FormId::IgnoreFolder, FormId::RecognizeFolder, FormId::IgnoreExtension,
                       FormId::RecognizeExtension}) {
        Click(button);
        EXPECT_EQ(Project().Rules.RulesSnapshot(), rulesBefore) << button;
    }
    EXPECT_FALSE(Project().IsModified());
}

TEST_F(HandlersTest, ListMovePrunesTheVisibilityRulesItImplies)
{
    // The folder is first hidden by itself. Once its name is on the ignored list that alone keeps
    // it hidden, so the move drops the single rule while the kind stays Hidden.
    Node("2_Rowing").SetVisible(false);
    SelectEntry(FormId::RecognizedFolders, "2_Rowing");
    Click(FormId::IgnoreFolder);
    EXPECT_FALSE(HasRule(VisibilityMap, "2_Rowing"));
    EXPECT_EQ(Node("2_Rowing").GetKind(), Kind::Hidden);
}

TEST_F(HandlersTest, EachTitleCharacterKeystrokeDerivesTheTitlesAgain)
{
    UserSelects("1_The_club/1_Our_history.htm");
    // With no character standing for a space the underscores stay in the title.
    Type(FormId::SpaceProxy, "");
    EXPECT_EQ(Project().Settings.SpaceProxy, "");
    EXPECT_EQ(ItemText("1_The_club/1_Our_history.htm"), "1_Our_history");
    EXPECT_EQ(Shown(FormId::SelectedTitle), "1_Our_history");

    // Now "o" stands for a space: "1_Our_history" becomes "1_Our_hist ry". The capital O stays, so
    // the replacement respects case.
    Type(FormId::SpaceProxy, "o");
    EXPECT_EQ(ItemText("1_The_club/1_Our_history.htm"), "1_Our_hist ry");
    // A keystroke that leaves every title as it was.
    Type(FormId::Proxy1, "q");
    EXPECT_EQ(Project().Settings.Proxy1, "q");
    EXPECT_EQ(ItemText("1_The_club/1_Our_history.htm"), "1_Our_hist ry");
    // The replacement is typed while the character to replace is still "q", which the title does
    // not contain. The title therefore changes once, when "y" is typed: "1_Our_hist ry" turns into
    // "1_Our_hist r-".
    Type(FormId::Proxy1Becomes, "-");
    Type(FormId::Proxy1, "y");
    EXPECT_EQ(ItemText("1_The_club/1_Our_history.htm"), "1_Our_hist r-");
}

TEST_F(HandlersTest, OrderingCharsFollowTheSpinAndDropThePrefixes)
{
    OrderSpin& spin = *static_cast<OrderSpin*>(Form().Control(FormId::OrderingSpin));
    struct Case {
        int delta;
        int expected;
        std::string title;
    };
    // Traced for "2_Rowing", shown as "2 Rowing": cutting 1 character leaves " Rowing", 2 leave
    // "Rowing" and 3 leave "owing". The second step up at 3 changes nothing, as that is the upper
    // end of the range, and the step of -3 returns to the whole title.
    const Case cases[] = {
        {-1, 0, "2 Rowing"}, {+1, 1, " Rowing"}, {+1, 2, "Rowing"},
        {+1, 3, "owing"},    {+1, 3, "owing"},   {-3, 0, "2 Rowing"},
    };
    for (const Case& c : cases) {
        spin.Step(c.delta);
        EXPECT_EQ(Project().Settings.OrderingChars, c.expected);
        EXPECT_EQ(Shown(FormId::OrderingChars), std::to_string(c.expected));
        EXPECT_EQ(ItemText("2_Rowing"), c.title) << c.expected;
    }
}

TEST_F(HandlersTest, DefaultExtensionRadioIsStoredAtTheNextExchange)
{
    auto& html = *static_cast<wxRadioButton*>(Form().Control(FormId::Html));
    // Setting the radio button by code raises no event, so the setting still holds ".htm" on the
    // next line.
    html.SetValue(true);
    EXPECT_EQ(Project().Settings.DefaultExtension, ".htm");
    // Serves only to run a handler, which reads the controls of the page and so picks up the radio
    // button too.
    Check(FormId::HideIgnoredFiles, false);
    EXPECT_EQ(Project().Settings.DefaultExtension, ".html");
    EXPECT_TRUE(Project().IsModified());
}

// --- the status bar after the work ---

TEST_F(HandlersTest, EveryRefreshEndsWithTheIdleStatus)
{
    auto& spin = *static_cast<OrderSpin*>(Form().Control(FormId::OrderingSpin));
    // The actions share one window and run in this order. The home page action selects nothing
    // itself: it works on 5_Contact.htm, which the raise action before it left selected.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"refresh button", [&] { Click(FormId::RefreshIndex); }},
        {"hide option", [&] { Check(FormId::HideIgnoredFiles, true); }},
        {"typed space proxy", [&] { Type(FormId::SpaceProxy, "-"); }},
        {"ordering chars", [&] { spin.Step(1); }},
        {"title override",
         [&] {
             UserSelects("2_Rowing");
             dialogs->answers.push_back("Oars");
             Click(FormId::OverrideTitle);
         }},
        {"raise",
         [&] {
             UserSelects("5_Contact.htm");
             Click(FormId::Raise);
         }},
        {"home page", [&] { Click(FormId::HomePage); }},
        {"check completeness creating a banner",
         [&] {
             // The banner is deleted on disk first and the project re-indexed, so that the
             // completeness check finds it missing. The Yes is queued before the command because
             // the question comes up while the command runs.
             fs::remove(Node("3_Membership/tnBanner.htm").GetDiskPath());
             Click(FormId::RefreshIndex);
             ui.Answer(BoxAnswer::Yes);
             frame->RunCommand(Command::CheckCompleteness);
             // A failure here leaves the lambda only; the status checks in the loop below still
             // run.
             ASSERT_TRUE(fs::exists(Node("3_Membership/tnBanner.htm").GetDiskPath()));
         }},
    };
    for (const auto& [name, act] : actions) {
        // Without this the idle status of the previous action would be taken for the result of
        // this one.
        ui.statuses.clear();
        act();
        ASSERT_FALSE(ui.statuses.empty()) << name;
        EXPECT_EQ(LastStatus(), "Press F1 for help...") << name;
    }
}

// --- focus of the ordering chars ---

TEST_F(HandlersTest, OrderingCharsFieldPassesTheFocusOnAndOnlyShiftTabGoesBack)
{
    wxWindow& field = *Form().Control(FormId::OrderingChars);
    wxWindow& spin = *Form().Control(FormId::OrderingSpin);
    wxWindow& spaceProxy = *Form().Control(FormId::SpaceProxy);
    const auto focusId = [] {
        // No window may have the focus, in which case FindFocus gives null. The -1 keeps the
        // failure messages from reading through it.
        return wxWindow::FindFocus() ? wxWindow::FindFocus()->GetId() : -1;
    };
    // A fatal failure inside Activate would not stop this test by itself. Without an active window
    // the focus checks below would fail for the wrong reason.
    ASSERT_NO_FATAL_FAILURE(Activate());
    // A click on the field, or Tab into it: GTK gives it the focus, from
    // wherever the focus was.
    for (wxWindow* from : {&spaceProxy, &spin}) {
        from->SetFocus();
        // Focus changes are completed by deferred work, so each one is followed by a run of it
        // before the focus is read.
        RunDeferred();
        ASSERT_EQ(wxWindow::FindFocus(), from) << "the window did not get the focus";
        field.SetFocus();
        RunDeferred();
        EXPECT_EQ(wxWindow::FindFocus(), &spin) << "from " << from->GetId() << " to " << focusId();
    }

    // Going back has to pass over the field: if the focus stopped there, the field would hand it
    // on to the spin again and Shift+Tab could not get out.
    PressKey(spin, WXK_TAB, wxMOD_SHIFT);
    RunDeferred();
    EXPECT_EQ(wxWindow::FindFocus(), &spaceProxy) << "at " << focusId();
    PressKey(spin, WXK_TAB);
    RunDeferred();
    EXPECT_EQ(wxWindow::FindFocus(), &spin) << "at " << focusId();
}

// --- selection panel ---

constexpr int panelButtons[] = {FormId::OverrideTitle, FormId::RevertTitle,
                                FormId::OverrideHeader, FormId::RevertHeader,
                                FormId::Raise,          FormId::Lower,
                                FormId::Ignore,         FormId::Recognize,
                                FormId::HomePage};

TEST_F(HandlersTest, PanelOffersWhatTheSelectedKindAllows)
{
    using Ids = std::set<int>;
    // What an exposed page or folder offers wherever it stands. The revert buttons appear in no
    // row, since nothing has been overridden yet.
    const Ids pageOrFolder = {FormId::OverrideTitle, FormId::OverrideHeader, FormId::Ignore,
                              FormId::HomePage};
    // Takes the set by value, so the shared base set is not changed by the rows that add to it.
    auto with = [](Ids ids, std::initializer_list<int> more) {
        ids.insert(more);
        return ids;
    };
    struct Case {
        std::string selected;
        Ids enabled;
    };
    // Raise and Lower depend on the place among the siblings: 1_The_club is first and can only be
    // lowered, 2_Rowing can go both ways, and 2_Fees.htm can only be raised. An ignored file
    // offers nothing but Recognize.
    const Case cases[] = {
        {"", {}}, // the content folder itself
        {"1_The_club", with(pageOrFolder, {FormId::Lower})},
        {"2_Rowing", with(pageOrFolder, {FormId::Raise, FormId::Lower})},
        {"3_Membership/2_Fees.htm", with(pageOrFolder, {FormId::Raise})},
        {"1_The_club/4_Club_rules.txt", {FormId::Recognize}},
        {"1_The_club/tnFolder.htm", {FormId::HomePage}},
        {"tnBanner.htm", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        UserSelects(c.selected);
        Ids enabled;
        // A disabled button adds 0 to the set, which is taken out after the loop. This works as
        // long as no button has the id 0.
        for (int id : panelButtons)
            enabled.insert(Enabled(id) ? id : 0);
        enabled.erase(0);
        EXPECT_EQ(enabled, c.enabled);
    }
}

TEST_F(HandlersTest, TitleOverrideTakesOnlyANewTextAndRevertTakesItBack)
{
    const std::string page = "1_The_club/1_Our_history.htm";
    UserSelects(page);
    const std::string derived = Shown(FormId::SelectedTitle);
    struct Case {
        std::optional<std::string> answer;
        std::string title;
    };
    // Cancel, then OK with the text unchanged, then OK with a new one. The first two must store no
    // rule, as a rule equal to the derived title would keep the title from following later
    // changes.
    const Case cases[] = {
        {std::nullopt, derived},
        {derived, derived},
        {"Since 1890", "Since 1890"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        dialogs->answers.push_back(c.answer);
        Click(FormId::OverrideTitle);
        // Holds for the third case too, because neither of the earlier ones may have left an
        // override behind.
        EXPECT_EQ(dialogs->openedWith.back(), derived);
        EXPECT_EQ(HasRule(TitleMap, page), c.title != derived);
        EXPECT_EQ(ItemText(page), c.title);
        EXPECT_EQ(Shown(FormId::SelectedTitle), c.title);
        EXPECT_EQ(Enabled(FormId::RevertTitle), c.title != derived);
        // The tree has been updated by now, and the page must still be the selected one so that
        // Revert Title acts on it.
        EXPECT_EQ(Tree().SelectedNode(), &Node(page));
    }
    EXPECT_TRUE(Project().IsModified());

    Click(FormId::RevertTitle);
    EXPECT_FALSE(HasRule(TitleMap, page));
    EXPECT_EQ(ItemText(page), derived);
    EXPECT_EQ(Shown(FormId::SelectedTitle), derived);
    EXPECT_FALSE(Enabled(FormId::RevertTitle));
}

TEST_F(HandlersTest, HeaderOverrideShowsInThePanelAndCountsAtTheNextExchange)
{
    const std::string page = "4_News.htm";
    UserSelects(page);
    // The whole header is compared through CurrentHeaderText, because the field shows its line
    // breaks as spaces.
    const std::string derived = Form().CurrentHeaderText();
    const std::string treeText = ItemText(page);
    const std::string typed = "Club news\r\nSpring 2026";

    dialogs->answers.push_back(typed);
    Click(FormId::OverrideHeader);
    EXPECT_EQ(dialogs->openedWith.back(), derived);
    EXPECT_EQ(Rule(HeaderMap, page), typed);
    EXPECT_EQ(Form().CurrentHeaderText(), typed);
    EXPECT_TRUE(Enabled(FormId::RevertHeader));
    // A header is not part of the row text, so the tree must look the same as before.
    EXPECT_EQ(ItemText(page), treeText);
    // The rule is stored at once but the flag is not worked out yet, unlike after a title
    // override, where the project counts as modified without a further call.
    EXPECT_FALSE(Project().IsModified());
    Project().RefreshModifiedFlag();
    EXPECT_TRUE(Project().IsModified());

    Click(FormId::RevertHeader);
    EXPECT_FALSE(HasRule(HeaderMap, page));
    EXPECT_EQ(Form().CurrentHeaderText(), derived);
    EXPECT_EQ(Shown(FormId::SelectedHeader), OnOneLine(derived));
    EXPECT_FALSE(Enabled(FormId::RevertHeader));
}

TEST_F(HandlersTest, HeaderShowsOnOneLineWhileToolTipDialogAndRuleKeepItsLineBreaks)
{
    const std::string page = "4_News.htm";
    UserSelects(page);
    // Holds the three kinds of line break, CR LF, LF and CR, one of each.
    const std::string typed = "<META name=\"a\">\r\n<META name=\"b\">\n<BASE target=\"c\">\rend";
    dialogs->answers.push_back(typed);
    Click(FormId::OverrideHeader);

    EXPECT_EQ(Shown(FormId::SelectedHeader),
              "<META name=\"a\"> <META name=\"b\"> <BASE target=\"c\"> end");
    // The tip keeps the line breaks and is held to 79 characters. This text has 54, so it appears
    // whole.
    EXPECT_EQ(FromWx(Edit(FormId::SelectedHeader).GetToolTip()->GetTip()), typed.substr(0, 79));
    // Every handler reads the controls first: the field's one line must not
    // replace the header, nor the dialog's text.
    Click(FormId::OverrideHeader);
    // No answer is queued for this second dialog, so it is cancelled. What counts is the text it
    // was opened with, and that the stored rule survives.
    EXPECT_EQ(dialogs->openedWith.back(), typed);
    EXPECT_EQ(Rule(HeaderMap, page), typed);
    EXPECT_EQ(Form().CurrentHeaderText(), typed);
}

TEST(OneLineTest, EveryLineBreakBecomesOneSpace)
{
    // CR LF counts as one break, but LF followed by CR counts as two: "a\n\rb" gives two spaces. A
    // break at the end leaves a space behind, and tabs are not touched.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"no break", "no break"},
        {"a\r\nb", "a b"},
        {"a\nb", "a b"},
        {"a\rb", "a b"},
        {"a\n\rb", "a  b"},
        {"\r\n\r\n", "  "},
        {"end\r\n", "end "},
        {"tab\tstays", "tab\tstays"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(OnOneLine(text), shown) << text;
}

TEST_F(HandlersTest, RaiseAndLowerSwapTheOrderKeysAndKeepTheNodeSelected)
{
    const std::vector<std::string> first = ShownChildren("");
    ASSERT_GE(first.size(), 2u);
    const std::string upper = first[0];
    const std::string lower = first[1];
    // Read before the first click, because raising swaps exactly these two keys.
    const std::string upperKey = Node(upper).GetName(OrderMap);
    const std::string lowerKey = Node(lower).GetName(OrderMap);
    const std::vector<std::string> lowerChildren = ShownChildren(lower);
    UserSelects(lower);

    Click(FormId::Raise);
    std::vector<std::string> raised = first;
    std::swap(raised[0], raised[1]);
    EXPECT_EQ(ShownChildren(""), raised);
    EXPECT_EQ(Tree().SelectedNode(), &Node(lower));
    EXPECT_EQ(CursorRow(Tree()), &Node(lower)) << "the keyboard goes on from the moved row";
    // The node is now the first row, so the panel must have been refreshed after the move and not
    // only when the selection changed.
    EXPECT_FALSE(Enabled(FormId::Raise));
    EXPECT_EQ(Shown(FormId::SelectedPath), FormTexts::PathPrefix + Node(lower).GetKey());
    // The children move along with their folder and keep their own order.
    EXPECT_EQ(ShownChildren(lower), lowerChildren);
    // The move is stored as an exchange: each of the two nodes now has a rule with the key the
    // other one had.
    EXPECT_EQ(Rule(OrderMap, lower), upperKey);
    EXPECT_EQ(Rule(OrderMap, upper), lowerKey);

    Click(FormId::Lower);
    EXPECT_EQ(ShownChildren(""), first);
    EXPECT_EQ(Tree().SelectedNode(), &Node(lower));
    EXPECT_EQ(CursorRow(Tree()), &Node(lower));
    // Lowering swaps the keys back, so each node's rule again holds the key it had at the start.
    EXPECT_EQ(Rule(OrderMap, lower), lowerKey);
    EXPECT_EQ(Rule(OrderMap, upper), upperKey);
    EXPECT_TRUE(Project().IsModified());
}

TEST_F(HandlersTest, RaisingAPageAboveAFolderMovesItsRow)
{
    const std::vector<std::string> before = ShownChildren("");
    // Fatal, since the steps below count on 4_News.htm being the fourth row, right under a folder.
    ASSERT_EQ(before, (std::vector<std::string>{"1_The_club", "2_Rowing", "3_Membership",
                                                 "4_News.htm", "5_Contact.htm", "images",
                                                 "tnBanner.htm"}));
    UserSelects("4_News.htm");

    Click(FormId::Raise);
    EXPECT_EQ(ShownChildren(""),
              (std::vector<std::string>{"1_The_club", "2_Rowing", "4_News.htm", "3_Membership",
                                        "5_Contact.htm", "images", "tnBanner.htm"}));
    // Two more steps take the page from the third row to the first. Pages and folders are ordered
    // together, so a page may stand above all the folders.
    Click(FormId::Raise);
    Click(FormId::Raise);
    EXPECT_EQ(ShownChildren("").front(), "4_News.htm");
    EXPECT_FALSE(Enabled(FormId::Raise)) << "the first row cannot rise";
}

TEST_F(HandlersTest, IgnoreAndRecognizeKeepOnlyTheRulesTheListsDoNotImply)
{
    struct Case {
        std::string node;
        int button;
        int kind;
        std::string rule; // "" for none
    };
    // The rows run on one project. Ignoring the .htm page needs an INVISIBLE rule, as the lists
    // would expose it, and recognizing it again removes the rule instead of storing a VISIBLE one.
    // The .txt file is ignored by the lists, so there recognizing does need a VISIBLE rule.
    const Case cases[] = {
        {"1_The_club/1_Our_history.htm", FormId::Ignore, Kind::IgnoredFile, "INVISIBLE"},
        {"1_The_club/1_Our_history.htm", FormId::Recognize, Kind::ExposedFile, ""},
        {"1_The_club/4_Club_rules.txt", FormId::Recognize, Kind::ExposedFile, "VISIBLE"},
        {"3_Membership", FormId::Ignore, Kind::Hidden, "INVISIBLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        UserSelects(c.node);
        Click(c.button);
        EXPECT_EQ(Node(c.node).GetKind(), c.kind);
        EXPECT_EQ(Rule(VisibilityMap, c.node), c.rule);
        // A node just ignored can be recognized, and one just recognized cannot, so the panel has
        // to follow the new kind at once.
        EXPECT_EQ(Enabled(FormId::Recognize), c.button == FormId::Ignore);
        EXPECT_EQ(Tree().SelectedNode(), &Node(c.node));
    }
}

TEST_F(HandlersTest, HomePageButtonMakesTheNearestPageOrFolderTheHomePage)
{
    struct Case {
        std::string selected;
        std::string home;
    };
    // A page becomes the home page itself. For tnFolder.htm, the display page of a folder, the
    // folder 3_Membership takes its place.
    const Case cases[] = {
        {"5_Contact.htm", "5_Contact.htm"},
        {"3_Membership/tnFolder.htm", "3_Membership"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        UserSelects(c.selected);
        Click(FormId::HomePage);
        EXPECT_EQ(Project().Settings.HomePage, Node(c.home).GetKey());
        EXPECT_EQ(ItemText(c.home).rfind("<HOME> ", 0), 0u);
        // The first folder would be home by default, so its row shows whether the mark has moved
        // or merely been added.
        EXPECT_EQ(ItemText("1_The_club").rfind("<HOME> ", 0), std::string::npos);
    }
}

TEST_F(HandlersTest, PanelButtonsDoNothingWithoutASelectedNodeOrOnceItIsGone)
{
    auto expectNothingChanges = [this] {
        const std::string rules = Project().Rules.RulesSnapshot();
        const std::string settings = Project().Settings.SettingsSnapshot();
        for (int button : panelButtons) {
            // An answer is kept ready for each click, so that a dialog opened by mistake would end
            // in OK and change a rule instead of passing unnoticed as a Cancel.
            dialogs->answers.push_back("typed");
            Click(button);
            EXPECT_EQ(Project().Rules.RulesSnapshot(), rules) << button;
            EXPECT_EQ(Project().Settings.SettingsSnapshot(), settings) << button;
        }
        EXPECT_TRUE(dialogs->openedWith.empty());
    };
    {
        SCOPED_TRACE("nothing selected");
        UserClearsSelection();
        expectNothingChanges();
    }
    {
        SCOPED_TRACE("the node was re-indexed away");
        UserSelects("2_Rowing/1_Learn_to_row.htm");
        // Re-indexing through the project replaces the nodes while the panel still shows the path
        // of the old one, as the next line confirms. The buttons must not act on that leftover.
        Project().Refresh(REFRESH_REINDEX);
        EXPECT_EQ(Shown(FormId::SelectedPath), "..\\content\\2_Rowing\\1_Learn_to_row.htm");
        expectNothingChanges();
    }
    EXPECT_FALSE(Project().IsModified());
}

// --- Advanced page ---

TEST_F(HandlersTest, AdvancedPageValuesAreStoredAtTheNextExchangeAndPublishedAsTyped)
{
    // A folder without a display page or banner, which the refresh button
    // finds: both are created in the colours of the page.
    folder.MakeFile("content/6_Events/1_Spring_regatta.htm");
    // Indexes the new folder, so that the later commands know it and find its two pages missing.
    Click(FormId::RefreshIndex);
    struct Case {
        int id;
        std::string typed;
        const char* page;
        std::string published;
    };
    // Some rows lean on others: the tree element width expects "width=13 height=21", where the 21
    // is typed by the row below it, and the sitemap sizes are paired in the same way. All values
    // therefore have to be typed before anything is published.
    const Case cases[] = {
        {FormId::TocBackground, "#102030", "tLoom/toc1.htm", "<BODY bgcolor=\"#102030\">"},
        {FormId::FolderBackground, "#405060", "content/6_Events/tnFolder.htm",
         "<BODY bgcolor=\"#405060\">"},
        {FormId::BannerBackground, "#708090", "content/6_Events/tnBanner.htm",
         "<BODY bgcolor=\"#708090\">"},
        {FormId::OuterFramesetAttributes, "COLS=\"25%,75%\"", "index.htm",
         "<FRAMESET COLS=\"25%,75%\">\r\n"},
        {FormId::InnerFramesetAttributes, "ROWS=\"90,*\"", "index.htm",
         "<FRAMESET ROWS=\"90,*\">\r\n"},
        {FormId::TocFrameAttributes, "SCROLLING=yes", "index.htm",
         "SRC=\"tLoom/toc1.htm\"\r\nSCROLLING=yes>\r\n"},
        {FormId::BannerFrameAttributes, "NORESIZE", "index.htm",
         "SRC=\"content/tnBanner.htm\"\r\nNORESIZE>\r\n"},
        {FormId::ContentFrameAttributes, "MARGINWIDTH=5", "index.htm",
         "/tnFolder.htm\"\r\nMARGINWIDTH=5>\r\n"},
        {FormId::EmphasizedOpenTag, "<I>", "tLoom/toc1.htm", "<I><nobr>1 The club"},
        {FormId::EmphasizedCloseTag, "</I>", "tLoom/toc1.htm", "<nobr>1 The club</I>"},
        {FormId::RegularOpenTag, "<SMALL>", "tLoom/toc1.htm", "<SMALL><nobr>2 Rowing"},
        {FormId::RegularCloseTag, "</SMALL>", "tLoom/toc1.htm", "<nobr>2 Rowing</SMALL>"},
        {FormId::TreeElementWidth, "13", "tLoom/toc1.htm",
         "<td width=13 height=21><img src=\"../tnImages/fork1.gif\""},
        {FormId::TreeElementHeight, "21", "tLoom/toc1.htm", "fork1.gif\" width=13 height=21>"},
        {FormId::SitemapWidth, "150", "tLoom/toc1.htm", "<td width=150 height=41>"},
        {FormId::SitemapHeight, "41", "tLoom/toc1.htm", "BORDER=0 width= 150 height=41>"},
    };
    // The Advanced page is the second tab, at index 1.
    Form().Tabs().SetSelection(1);
    const std::string before = Project().Settings.SettingsSnapshot();
    for (const Case& c : cases)
        Type(c.id, c.typed);
    // These fields differ from the company name on the Basic page, which is stored with each
    // keystroke.
    EXPECT_EQ(Project().Settings.SettingsSnapshot(), before) << "typing alone stores nothing";

    // Check Completeness offers to create the missing display page and
    // banner: yes to both.
    ui.Answer(BoxAnswer::Yes);
    // One answer for each of the two questions; both have to be queued before the command starts.
    ui.Answer(BoxAnswer::Yes);
    // The check runs before publishing because it creates the pages of 6_Events, and two of the
    // rows look for their colours there.
    EXPECT_TRUE(frame->RunCommand(Command::CheckCompleteness));
    EXPECT_TRUE(frame->RunCommand(Command::PublishWebSite));

    EXPECT_NE(Project().Settings.SettingsSnapshot(), before);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The exchange must not have reformatted or reset what was typed.
        EXPECT_EQ(Shown(c.id), c.typed);
        // Read as bytes, because several expected texts contain CR LF and have to match exactly.
        const std::string page = ReadBytes(folder / c.page);
        EXPECT_NE(page.find(c.published), std::string::npos) << page;
    }
    EXPECT_TRUE(Project().IsModified());
}

} // namespace
