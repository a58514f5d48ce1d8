// The site editor form: its controls and their places on both tabs (inside
// their pages and group boxes, none over another, captions whole, the
// keyboard's order), the exchange of their values with the project (the
// same as a run without a display), the checks of reading them, writes that
// raise no change notification, the rule lists, the header's tool tip and
// the tab change.
#include "editor/commands.h"
#include "editor/file_tree_view.h"
#include "editor/form/binding.h"
#include "editor/form/controls.h"
#include "editor/form/selection.h"
#include "editor/form/spin.h"
#include "editor/form/tessarine_view.h"
#include "editor/form/texts.h"
#include "editor/wx_strings.h"
#include "indexed_project.h"
#include "model/rules.h"
#include "support/posix_steps.h"
#include "toolkit.h"
#include "window_test.h"

#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every test here starts from a main frame that the base class holds, with the form inside it. The
// helpers look a control up by its FormId, so a test can type, read and measure without knowing
// how the pages are built. What is typed stays in the controls until an exchange such as
// CommitEdits hands it to the settings.
class FormTest : public WindowTest {
protected:
    CTessarineView& Form() { return frame->FormView(); }
    // Every captioned control on both tabs that pressed says (a button, or
    // not) is as wide as its text or picture asks.
    void ExpectCaptionsWhole(bool pressed);
    // The open project's own settings, by reference. A write through it changes the store behind
    // the form's back, so the controls show it only after the form is told; a test that needs the
    // old values must take a copy.
    tnSettings& Settings() { return document.Project().Settings; }

    // The cast is unchecked, so the id must belong to a text field; the id of a check box or list
    // would be undefined behaviour.
    wxTextCtrl& Edit(int id) { return *static_cast<wxTextCtrl*>(Form().Control(id)); }
    // Unchecked in the same way: only the id of a list box may be passed.
    wxListBox& List(int id) { return *static_cast<wxListBox*>(Form().Control(id)); }

    // As the user types: the field's own change notification runs.
    void Type(int id, const std::string& text) { Edit(id).SetValue(ToWx(text)); }
    // Tests compare multi-line fields with texts that hold "\r\n", so line breaks must come back
    // in that form whatever the native control keeps.
    std::string Shown(int id) { return TextIn(Edit(id)); }

    // For a look by eye, kept out of the repository: with
    // TESSARINE_FORM_SHOTS=/tmp the window as shown goes to /tmp/name.
    void SaveScreenshotIfAsked(const std::string& name)
    {
        // An unset variable gives a null pointer, so an ordinary run writes no picture.
        if (const char* folder = std::getenv("TESSARINE_FORM_SHOTS"))
            SaveScreenshot(*frame, std::string(folder) + "/" + name);
    }

    // Gives every control's rectangle in the form's client coordinates, so that controls, group
    // boxes and whole pages can be compared. The page must be selected and laid out first.
    wxRect RectInForm(wxWindow& control)
    {
        // The way leads through screen coordinates because a control's own position counts from
        // its page, not from the form.
        const wxPoint origin = Form().ScreenToClient(OuterScreenPosition(control));
        return wxRect(origin, control.GetSize());
    }

    // The pointers lead into the table that FormControls() returns, so that table must outlive
    // them. The rows keep their order, on which the tab order test and the overlap test rely.
    static std::vector<const FormControl*> ControlsOn(int page)
    {
        std::vector<const FormControl*> rows;
        for (const FormControl& row : FormControls()) {
            if (static_cast<int>(row.page) == page)
                rows.push_back(&row);
        }
        return rows;
    }

    // A project file of the current version on contentFolder whose settings
    // change first changed; its path.
    template <typename Change>
    std::string WriteProject(const std::string& name, const std::string& contentFolder,
                             Change change)
    {
        return SaveIndexedProject(folder / name, contentFolder, change);
    }

    // The entries come in the order in which the list shows them, so comparing the result with a
    // vector checks the sorting too.
    std::vector<std::string> Entries(int listId)
    {
        std::vector<std::string> entries;
        for (const wxString& entry : List(listId).GetStrings())
            entries.push_back(FromWx(entry));
        return entries;
    }
};

// One control's way from the store to the control and back: the setting
// put into the store, what the control then shows, what the user puts into
// the control and what the store holds after the next exchange. A check box
// or radio button shows "checked" or "unchecked"; every setting is held as
// text. The texts fit their fields and differ from every other control's.
struct RoundTrip {
    // TripOf fills these by position, so their order matters. An empty typed text means that the
    // user leaves the control alone.
    std::string stored, shown, typed, found;
};

// Picks the four texts by the kind of setting and, for numbers and choices, by the kind of
// control. The two folders are used only for the content folder's row, whose value must be a path.
RoundTrip TripOf(const FormControl& row, const std::string& contentFolder,
                 const std::string& typedFolder)
{
    const ShownSetting& setting = row.setting;
    // Zero stands for a field without a limit; such a field gets a text that names its id instead
    // of one that fills it.
    const int limit = CharacterLimit(row.id);
    // Only a multi-line field gets a second line. The break is already "\r\n", so the same text
    // can be expected in the store.
    const std::string lines = row.kind == ControlKind::MultiLineEdit ? "\r\nsecond line" : "";
    switch (setting.kind) {
    case ShownSetting::Kind::Text: {
        // The remainder lies between 0 and 25, which keeps both letters within the alphabet. An id
        // of 1003 leaves 15, so a field limited to 3 characters stores "ppp" and is then typed
        // "PPP".
        const char tag = static_cast<char>(row.id % 26);
        const std::string stored = limit ? std::string(limit, 'a' + tag)
                                         : "stored " + std::to_string(row.id) + lines;
        const std::string typed = limit ? std::string(limit, 'A' + tag)
                                        : "typed " + std::to_string(row.id) + lines;
        return {stored, stored, typed, typed};
    }
    case ShownSetting::Kind::Number:
        // The stored 7 shows that a number other than 1 also counts as checked. Unchecking must
        // then store 0.
        if (row.kind == ControlKind::CheckBox)
            return {"7", "checked", "unchecked", "0"};
        // Both numbers lie between 0 and 3, the range that the check of the ordering characters
        // accepts, so the exchange is not stopped.
        return {"2", "2", "1", "1"};
    case ShownSetting::Kind::Choice: {
        // Both radio buttons share one setting, so both rows must store the same ".html". The
        // comparison goes through std::string because two char pointers would compare addresses,
        // not texts.
        const bool second = std::string(setting.choice) == ".html";
        const bool first = row.kind == ControlKind::FirstRadio;
        // Only the first button is clicked, which unchecks the second by itself. With ".html"
        // stored, the first goes from unchecked to checked, the second starts checked and is left
        // alone, and both rows then find ".htm".
        return {".html", second ? "checked" : "unchecked", first ? "checked" : "", ".htm"};
    }
    case ShownSetting::Kind::ContentFolder:
        return {contentFolder, contentFolder, typedFolder, typedFolder};
    case ShownSetting::Kind::None:
        break;
    }
    // Reached only for a row without a setting; the round trip test leaves such rows out before it
    // calls this.
    return {};
}

// Reads a setting straight from the store, past the form. The content folder has a getter; the
// others are reached through a pointer to member, the text one if it is set and otherwise the
// number. A row without a setting must not come here, as it has neither pointer to follow.
std::string HeldIn(const tnSettings& settings, const FormControl& row)
{
    const ShownSetting& setting = row.setting;
    if (setting.kind == ShownSetting::Kind::ContentFolder)
        return settings.GetContentFolder();
    return setting.text ? settings.*setting.text : std::to_string(settings.*setting.number);
}

// The counterpart of HeldIn, with the same choice of member and the same precondition. For a
// number the text must start with digits, since std::stoi throws on anything else.
void Hold(tnSettings& settings, const FormControl& row, const std::string& value)
{
    const ShownSetting& setting = row.setting;
    if (setting.kind == ShownSetting::Kind::ContentFolder)
        settings.SetContentFolder(value);
    else if (setting.text)
        settings.*setting.text = value;
    else
        settings.*setting.number = std::stoi(value);
}

// True for the kinds that have a checked state, which decides the casts in ShownIn and TypeInto.
// Push buttons and picture buttons are not among them.
bool IsButton(const FormControl& row)
{
    return row.kind == ControlKind::CheckBox || row.kind == ControlKind::FirstRadio
           || row.kind == ControlKind::Radio;
}

// Whatever has no checked state is taken to be a text field, so only rows that show a setting may
// be passed, not labels, lists or group boxes.
std::string ShownIn(wxWindow& control, const FormControl& row)
{
    if (!IsButton(row))
        return TextIn(static_cast<wxTextCtrl&>(control));
    const bool checked = row.kind == ControlKind::CheckBox
                             ? static_cast<wxCheckBox&>(control).GetValue()
                             : static_cast<wxRadioButton&>(control).GetValue();
    return checked ? "checked" : "unchecked";
}

// As the user does it; a field's own change notification runs.
void TypeInto(wxWindow& control, const FormControl& row, const std::string& typed)
{
    // In wxWidgets SetValue on a text field sends a text event, while on a check box or radio
    // button it sends none. A radio button is only ever checked here, as a user cannot uncheck one
    // by clicking it; any other text leaves it as it is.
    if (!IsButton(row))
        static_cast<wxTextCtrl&>(control).SetValue(ToWx(typed));
    else if (row.kind == ControlKind::CheckBox)
        static_cast<wxCheckBox&>(control).SetValue(typed == "checked");
    else if (typed == "checked")
        static_cast<wxRadioButton&>(control).SetValue(true);
}

// --- controls and their places ---

TEST_F(FormTest, EveryControlLiesOnItsPageWithItsIdTextAndToolTip)
{
    int perPage[2] = {0, 0};
    for (const FormControl& row : FormControls()) {
        SCOPED_TRACE(row.id);
        wxWindow* control = Form().Control(row.id);
        // Stops the test before the lines below follow a null pointer.
        ASSERT_NE(control, nullptr);
        ++perPage[static_cast<int>(row.page)];
        // The parent is the page itself, not the group box drawn around the control. That a
        // control lies in its box can therefore be checked by geometry only, as a test below does.
        EXPECT_EQ(control->GetParent(), Form().Tabs().GetPage(static_cast<int>(row.page)));
        EXPECT_EQ(AccessibleId(*control), std::to_string(row.id));
        const wxToolTip* shown = control->GetToolTip();
        // A control without a tool tip and a row without a tip both become an empty text and so
        // agree. This also keeps a null pointer out of the comparison.
        EXPECT_EQ(shown ? FromWx(shown->GetTip()) : "", row.tip ? row.tip : "");
    }
    // Adding, removing or moving a row between the tabs changes these numbers, so they have to be
    // updated with the table.
    EXPECT_EQ(perPage[0], 57);
    EXPECT_EQ(perPage[1], 37);
    EXPECT_EQ(Form().Tabs().GetPageCount(), 2u);
    EXPECT_EQ(Form().Tabs().GetPageText(0), FormTexts::BasicTab);
    EXPECT_EQ(Form().Tabs().GetPageText(1), FormTexts::AdvancedTab);
}

TEST_F(FormTest, ColourFieldsTellTheFormatTheyTake)
{
    // The texts are written out here instead of taken from the table, so a change of the table's
    // wording fails this test although the one above still passes.
    const std::pair<int, const char*> tips[] = {
        {FormId::TocBackground,
         "Use '#RGB' format. E.g. Red='#FF0000', Green='#00FF00', Blue='#0000FF'"},
        {FormId::FolderBackground,
         "Use '#RGB' format. E.g. White='#FFFFFF', Black='#000000', Gray='#808080'"},
        {FormId::BannerBackground,
         "Use '#RGB' format. E.g. Red='#FF0000', Green='#00FF00', Blue='#0000FF'"},
    };
    for (const auto& [id, tip] : tips) {
        const wxToolTip* shown = Form().Control(id)->GetToolTip();
        EXPECT_EQ(shown ? FromWx(shown->GetTip()) : "(none)", tip) << id;
    }
}

// Because edges are rounded and not sizes, equal heights can differ by a pixel. Fourteen units
// down from 0 end at 22.75 and give 23 pixels; from 1 they run from 1.625 to 24.375, so from 2 to
// 24, and give 22.
TEST_F(FormTest, ControlsSitAtTheirDialogUnitRectanglesOnBothTabs)
{
    // Dialog units across times 1.5, down times 1.625, each edge rounded;
    // picture buttons take the size of their pictures.
    const std::pair<int, wxRect> cases[] = {
        {FormId::CompanyName, {153, 52, 123, 21}},
        {FormId::ContentFolder, {105, 80, 210, 21}},
        {FormId::RecognizedFolders, {32, 184, 133, 44}},
        {FormId::SelectedHeader, {72, 387, 140, 21}},
        {FormId::OrderingSpin, {323, 460, 16, 29}},
        {FormId::RefreshIndex, {279, 52, 27, 23}},
        {FormId::ChooseFolder, {318, 80, 16, 23}},
        {FormId::OuterFramesetAttributes, {162, 127, 167, 34}},
        {FormId::SitemapHeight, {266, 494, 63, 20}},
    };
    for (int page : {0, 1}) {
        // Positions are read only for the selected page after a layout, so each case waits for the
        // turn of its own page.
        Form().Tabs().SetSelection(page);
        LayOut();
        for (const auto& [id, pixels] : cases) {
            if (static_cast<int>(FormControlOf(id)->page) == page) {
                EXPECT_EQ(RectInForm(*Form().Control(id)), pixels) << id;
            }
        }
    }
}

TEST_F(FormTest, EveryControlLiesOnItsPageInsideOneGroupBox)
{
    for (int page : {0, 1}) {
        Form().Tabs().SetSelection(page);
        LayOut();
        const wxRect pageArea = RectInForm(*Form().Tabs().GetPage(page));
        // The boxes are gathered in a pass of their own, so the check does not depend on a box's
        // row coming before the rows of its contents.
        std::vector<wxRect> groups;
        for (const FormControl* row : ControlsOn(page)) {
            if (row->kind == ControlKind::GroupBox)
                groups.push_back(RectInForm(*Form().Control(row->id)));
        }
        for (const FormControl* row : ControlsOn(page)) {
            const wxRect area = RectInForm(*Form().Control(row->id));
            EXPECT_TRUE(pageArea.Contains(area)) << row->id;
            // A box needs only to lie on the page. Counted below it would find itself, since a
            // rectangle contains its equal.
            if (row->kind == ControlKind::GroupBox)
                continue;
            const auto holding = std::count_if(groups.begin(), groups.end(),
                                               [&area](const wxRect& group) {
                                                   return group.Contains(area);
                                               });
            // None means that the control lies outside the boxes or across a border; two would
            // mean that the boxes themselves overlap.
            EXPECT_EQ(holding, 1) << row->id;
        }
    }
}

// The user can reach every control: none lies over another but the spin,
// which sits on its field's right edge. Labels may reach under their
// neighbours; that their captions fit is tested below.
TEST_F(FormTest, NoControlLiesOverAnother)
{
    // Names the kinds that are passive and takes the rest as usable. A new kind that only shows
    // something has to be added here, or its overlaps will be reported.
    const auto actedOn = [](const FormControl& row) {
        return row.kind != ControlKind::GroupBox && row.kind != ControlKind::Label
               && row.kind != ControlKind::RightLabel && row.kind != ControlKind::CentredLabel;
    };
    for (int page : {0, 1}) {
        Form().Tabs().SetSelection(page);
        LayOut();
        std::vector<const FormControl*> rows = ControlsOn(page);
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&actedOn](const FormControl* row) { return !actedOn(*row); }),
                   rows.end());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Starting after i compares each pair once and no control with itself.
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                const int first = rows[i]->id;
                const int second = rows[j]->id;
                // The exemption knows one order only, so the field's row must stay before the
                // spin's row in the table.
                if (first == FormId::OrderingChars && second == FormId::OrderingSpin)
                    continue;
                EXPECT_FALSE(RectInForm(*Form().Control(first))
                                 .Intersects(RectInForm(*Form().Control(second))))
                    << first << " and " << second;
            }
        }
    }
}

// Tab goes through a page's controls in the order of their rows: those that
// take the focus now, of a radio group only the checked button, and not the
// ordering-chars field, which hands the focus on to its spin. After the
// last, the focus leaves the page.
TEST_F(FormTest, TabVisitsAPagesControlsInTheOrderOfTheirRows)
{
    Start(WriteProjectFile("club.tne", CopyExampleContent()));
    // Keyboard focus needs an active window, so without one the test ends here instead of
    // reporting a wrong order.
    ASSERT_NO_FATAL_FAILURE(Activate());
    for (int page : {0, 1}) {
        Form().Tabs().SetSelection(page);
        LayOut();
        std::vector<int> expected;
        for (const FormControl* row : ControlsOn(page)) {
            wxWindow& control = *Form().Control(row->id);
            const bool radio = row->kind == ControlKind::FirstRadio
                               || row->kind == ControlKind::Radio;
            if (radio && !static_cast<wxRadioButton&>(control).GetValue())
                continue;
            // Asked of the live control, so one that is disabled in the present state, with
            // nothing selected, is not expected either.
            if (control.CanAcceptFocusFromKeyboard() && row->id != FormId::OrderingChars)
                expected.push_back(row->id);
        }
        ASSERT_FALSE(expected.empty());
        Form().Control(expected.front())->SetFocus();
        // The focus is read only after deferred work has run, here and after each key, so that a
        // focus handed on later is seen.
        RunDeferred();

        std::vector<int> visited;
        const wxWindow* shownPage = Form().Tabs().GetPage(page);
        // Ends when the focus is gone or has left the page. The size limit stops a page that goes
        // round in circles: with five controls expected a sixth visit is still recorded, which
        // makes the lists differ, and then the loop ends.
        for (wxWindow* at = wxWindow::FindFocus();
             at && at->GetParent() == shownPage && visited.size() <= expected.size();
             at = wxWindow::FindFocus()) {
            visited.push_back(at->GetId());
            PressKey(*at, WXK_TAB);
            RunDeferred();
        }
        EXPECT_EQ(visited, expected) << "page " << page;
    }
}

// Divides the captioned controls between the two caption tests. Check boxes and radio buttons fall
// on the side of the plain captions, unlike in IsButton.
bool IsPressed(const FormControl& row)
{
    return row.kind == ControlKind::PushButton || row.kind == ControlKind::PictureButton;
}

void FormTest::ExpectCaptionsWhole(bool pressed)
{
    for (int page : {0, 1}) {
        Form().Tabs().SetSelection(page);
        LayOut();
        for (const FormControl& place : FormControls()) {
            // A row without a caption is passed over, whatever its kind, and so is a row of the
            // page not shown, whose sizes may not be laid out yet.
            if (static_cast<int>(place.page) != page || !place.caption
                || IsPressed(place) != pressed)
                continue;
            wxWindow& control = *Form().Control(place.id);
            // Only widths are compared; a control that is too low for its caption is not noticed
            // here.
            EXPECT_LE(control.GetBestSize().x, control.GetSize().x) << place.id;
        }
        // Both caption tests use the same two names, so the pictures of the later one remain.
        SaveScreenshotIfAsked("form-tab-" + std::to_string(page) + ".png");
    }
}

TEST_F(FormTest, NoCaptionIsClipped)
{
    ExpectCaptionsWhole(false);
}

TEST_F(FormTest, NoButtonIsNarrowerThanItsCaptionOrPicture)
{
    ExpectCaptionsWhole(true);
}

// --- exchange with the project ---

TEST_F(FormTest, ContentFolderLosesOneTrailingSeparatorAndADriveIsRefused)
{
    const std::string content = CopyExampleContent();
    Start(WriteProjectFile("club.tne", content));

    // The system's separator, as the user types it.
    Type(FormId::ContentFolder, content + FromWx(wxString(wxFileName::GetPathSeparator())));
    // The refresh reads the controls and writes them back, which is why the shortened path is
    // found in the settings and in the field.
    document.Project().Refresh(REFRESH_SELECTION);
    EXPECT_EQ(document.Project().Settings.GetContentFolder(), content);
    EXPECT_EQ(Shown(FormId::ContentFolder), content);
    EXPECT_TRUE(TakeMessages().empty());

    // Without its last separator this is "/a", which is refused. The project must then hold some
    // other folder, and the field must show that one instead of the refused text.
    Type(FormId::ContentFolder, "/a/");
    document.Project().Refresh(REFRESH_SELECTION);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Indexing an entire drive is not permtted!");
    EXPECT_EQ(ui.messages[0].kind, BoxKind::Stop);
    const std::string fallback = document.Project().Settings.GetContentFolder();
    EXPECT_NE(fallback, "/a");
    EXPECT_EQ(Shown(FormId::ContentFolder), fallback);
}

TEST_F(FormTest, UnknownDefaultExtensionChecksHtmAndIsStoredAsHtm)
{
    const std::string path = WriteProject("upper.tne", CopyExampleContent(), [](tnProject& p) {
        p.Settings.DefaultExtension = ".HTML";
    });
    Start(path);
    document.Project().RefreshModifiedFlag();

    // The comparison with ".html" respects case, so ".HTML" matches neither button and the first
    // is checked. Reading the buttons back gives ".htm", which differs from the file, so the
    // project counts as modified although nobody typed.
    EXPECT_TRUE(static_cast<wxRadioButton*>(Form().Control(FormId::Htm))->GetValue());
    EXPECT_EQ(document.Project().Settings.DefaultExtension, ".htm");
    EXPECT_TRUE(document.Project().IsModified());
}

TEST_F(FormTest, ValueTypedAndRestoredBeforeTheExchangeLeavesTheProjectUnmodified)
{
    Start(WriteProjectFile("club.tne", CopyExampleContent()));
    const std::string company = Shown(FormId::CompanyName);
    const std::string outer = Shown(FormId::OuterFramesetAttributes);

    Type(FormId::CompanyName, "Riverside Rowing Club");
    Type(FormId::OuterFramesetAttributes, "COLS=\"30%,70%\"");
    // Both fields get their old texts back before anything asks for the state of Save, so the
    // values in between leave no trace.
    Type(FormId::CompanyName, company);
    Type(FormId::OuterFramesetAttributes, outer);
    EXPECT_FALSE(IsEnabled(Command::Save));
    EXPECT_FALSE(document.Project().IsModified());

    Type(FormId::CompanyName, "Riverside Rowing Club");
    // No commit is called here: typing and asking after Save must between them bring the name into
    // the project, where the next line looks for it.
    EXPECT_TRUE(IsEnabled(Command::Save));
    EXPECT_EQ(document.Project().Settings.CompanyName, "Riverside Rowing Club");
}

TEST_F(FormTest, FormHandsOverTheSameSettingsAsARunWithoutADisplay)
{
    // Line breaks as a project from any platform holds them.
    const std::string path = WriteProject("breaks.tne", CopyExampleContent(), [](tnProject& p) {
        // Together these values cover a line break, an empty line in the middle, a letter outside
        // ASCII, a number, a check box and the second radio button.
        p.Settings.OuterFramesetAttributes = "COLS=\"20%,80%\"\r\nBORDER=2";
        p.Settings.TocFrameAttributes = "NORESIZE\r\n\r\nSCROLLING=auto";
        p.Settings.CompanyName = "Café Ruderclub";
        p.Settings.OrderingChars = 3;
        p.Settings.HideDefinitions = 1;
        p.Settings.DefaultExtension = ".html";
    });
    // This project has no form attached, so its commit shows what the settings become without any
    // controls. Both projects read the same file and neither saves it.
    tnProject headless{ui};
    ASSERT_EQ(OpenProject(headless, path), OpenResult::Opened);
    headless.CommitEdits();

    Start(path);
    document.Project().CommitEdits();

    EXPECT_EQ(document.Project().Settings.SettingsSnapshot(), headless.Settings.SettingsSnapshot());
    // Passing through the controls and back must not count as an edit.
    EXPECT_FALSE(document.Project().IsModified());
}

TEST_F(FormTest, EverySettingShowsInItsControlAndWhatIsTypedThereReachesTheStore)
{
    const std::string content = CopyExampleContent();
    const std::string typedFolder = folder / "typed";
    std::vector<std::pair<const FormControl*, RoundTrip>> trips;
    for (const FormControl& row : FormControls()) {
        // Labels, boxes and other rows without a setting have nothing to exchange, and HeldIn and
        // Hold cannot take them.
        if (row.setting.kind != ShownSetting::Kind::None)
            trips.emplace_back(&row, TripOf(row, content, typedFolder));
    }
    Start(WriteProject("every.tne", content, [&trips](tnProject& p) {
        for (const auto& [row, trip] : trips)
            Hold(p.Settings, *row, trip.stored);
    }));

    for (const auto& [row, trip] : trips)
        EXPECT_EQ(ShownIn(*Form().Control(row->id), *row), trip.shown) << row->id;
    // Everything is typed before the one commit. As the texts differ from field to field, two
    // controls that are wired to each other's settings show up below.
    for (const auto& [row, trip] : trips)
        TypeInto(*Form().Control(row->id), *row, trip.typed);
    document.Project().CommitEdits();
    for (const auto& [row, trip] : trips)
        EXPECT_EQ(HeldIn(Settings(), *row), trip.found) << row->id;
    // A message would mean that a check stopped the reading, which leaves later settings unread.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FormTest, OnlyExactlyHtmlChecksTheSecondRadioButton)
{
    Start(WriteProjectFile("club.tne", CopyExampleContent()));
    const std::pair<std::string, int> cases[] = {{".html", FormId::Html},
                                                 {".htm", FormId::Htm},
                                                 {".HTML", FormId::Htm},
                                                 {"", FormId::Htm},
                                                 {".html ", FormId::Htm}};
    for (const auto& [extension, checked] : cases) {
        Settings().DefaultExtension = extension;
        // The settings were changed directly, so the form has to be told before its buttons
        // follow.
        Form().OnSettingsReplaced();
        // Both buttons are looked at each time, so a case fails if both or neither are checked.
        for (int button : {FormId::Htm, FormId::Html}) {
            EXPECT_EQ(static_cast<wxRadioButton*>(Form().Control(button))->GetValue(),
                      button == checked)
                << extension << " " << button;
        }
    }
}

TEST_F(FormTest, TypedLineBreaksAreStoredAsCrLf)
{
    Start(WriteProjectFile("club.tne", CopyExampleContent()));
    const std::pair<int, std::string tnSettings::*> fields[] = {
        {FormId::OuterFramesetAttributes, &tnSettings::OuterFramesetAttributes},
        {FormId::InnerFramesetAttributes, &tnSettings::InnerFramesetAttributes},
        {FormId::TocFrameAttributes, &tnSettings::TocFrameAttributes},
        {FormId::BannerFrameAttributes, &tnSettings::BannerFrameAttributes},
        {FormId::ContentFrameAttributes, &tnSettings::ContentFrameAttributes},
    };
    // Holds a lone "\n", a ready "\r\n" and a break at the end. The first gains its "\r", the
    // second must not become "\r\r\n", and the last must not be lost.
    for (const auto& [id, setting] : fields)
        Type(id, "A=1\nB=2\r\nC=3\n");
    document.Project().CommitEdits();
    for (const auto& [id, setting] : fields)
        EXPECT_EQ(document.Project().Settings.*setting, "A=1\r\nB=2\r\nC=3\r\n") << id;
}

// --- reading the controls ---

TEST_F(FormTest, ReadingStopsAtTheFirstValueThatFailsItsCheck)
{
    Start(WriteProjectFile("club.tne", CopyExampleContent()));
    // The fields refuse longer texts themselves; lift that to reach the check.
    for (int id : {FormId::Proxy1, FormId::Proxy1Becomes})
        Edit(id).SetMaxLength(0);
    struct Case {
        int id;
        std::string text;
        std::string message;
        BoxKind kind;
    };
    // The texts lie just past the limits: four characters where three are allowed, two where one
    // is, and 4 and -1 around the range 0 to 3. An empty field is refused as not an integer and
    // does not count as 0.
    const Case cases[] = {
        {FormId::Proxy1, "abcd", "Please enter no more than 3 characters.", BoxKind::Exclamation},
        {FormId::Proxy1Becomes, "ab", "Please enter no more than 1 characters.",
         BoxKind::Exclamation},
        {FormId::OrderingChars, "two", "Please enter an integer.", BoxKind::Plain},
        {FormId::OrderingChars, "", "Please enter an integer.", BoxKind::Plain},
        {FormId::OrderingChars, "4", "Please enter an integer between 0 and 3.",
         BoxKind::Exclamation},
        {FormId::OrderingChars, "-1", "Please enter an integer between 0 and 3.",
         BoxKind::Exclamation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string before = Shown(c.id);
        // Put in without a change notification: the handlers of these
        // fields would read the controls themselves.
        Edit(c.id).ChangeValue(ToWx(c.text));
        Edit(FormId::Proxy2).ChangeValue(ToWx("éé"));
        Edit(FormId::CompanyName).ChangeValue(ToWx("Typed " + c.text));
        // A copy, because Settings() refers to the live object that the commit is about to change.
        const tnSettings old = Settings();

        document.Project().CommitEdits();

        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].kind, c.kind);
        ui.messages.clear();
        // The focus goes to the refused field, so that the user can correct it at once.
        EXPECT_EQ(wxWindow::FindFocus(), &Edit(c.id));
        // Read before the failing field; not after it.
        EXPECT_EQ(Settings().Proxy2, c.id == FormId::Proxy1 ? old.Proxy2 : "éé");
        EXPECT_EQ(Settings().CompanyName, old.CompanyName);
        // With the field valid again the next commit goes through and stores the company name
        // typed earlier. The failed exchange must therefore have left the other controls as the
        // user filled them.
        Type(c.id, before);
        document.Project().CommitEdits();
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(Settings().CompanyName, "Typed " + c.text);
    }
}

// --- writing the controls ---

TEST_F(FormTest, WritingTheControlsRaisesNoChangeNotification)
{
    const std::string content = CopyExampleContent();
    const std::string first = WriteProjectFile("a.tne", content);
    const std::string second = WriteProject("b.tne", content, [](tnProject& p) {
        p.Settings.CompanyName = "Second";
        p.Settings.HideIgnoredFiles = 1;
        p.Settings.OrderingChars = 3;
        p.Settings.DefaultExtension = ".html";
        p.Settings.TocFrameAttributes = "A\r\nB";
    });
    // Counts by control id, so a failure can show which control reported a change.
    std::map<int, int> events;
    auto count = [&events](wxCommandEvent& event) { ++events[event.GetId()]; };
    // Command events climb from a control to its parents, so one handler on the form hears the
    // controls of both pages.
    Form().Bind(wxEVT_TEXT, count);
    Form().Bind(wxEVT_CHECKBOX, count);
    Form().Bind(wxEVT_RADIOBUTTON, count);

    // Opening a project, opening another over it, changing the tab and refreshing everything are
    // the occasions tested for a stray notification.
    Start(first);
    chooser.Answer(second);
    frame->RunCommand(Command::Open);
    Form().Tabs().SetSelection(1);
    document.Project().Refresh(REFRESH_ALL);

    EXPECT_TRUE(events.empty());
    // The second project's values did arrive, so the silence above does not come from controls
    // that were never written.
    EXPECT_EQ(Shown(FormId::CompanyName), "Second");
    EXPECT_EQ(Shown(FormId::OrderingChars), "3");
    EXPECT_EQ(Shown(FormId::TocFrameAttributes), "A\r\nB");
}

TEST_F(FormTest, OpeningAnotherProjectShowsItsValuesAndKeepsTheFirstOnesOut)
{
    const std::string first = WriteProject("a.tne", CopyExampleContent(), [](tnProject& p) {
        p.Settings.CompanyName = "First";
        p.Settings.TocBackground = "#111111";
    });
    const std::string otherContent = folder / "other";
    folder.MakeFile("other/page.htm", "<p>other</p>");
    const std::string second = WriteProject("b.tne", otherContent, [](tnProject& p) {
        p.Settings.CompanyName = "Second";
        p.Settings.TocBackground = "#222222";
    });
    // Taken before the window opens the file, to show at the end that opening it wrote nothing
    // from the first project into it.
    const std::string secondBytes = ReadBytes(second);
    Start(first);
    // Typed into the first project and given up at the prompt.
    Type(FormId::TocBackground, "#333333");
    // Both answers are given beforehand, because the prompt and the file choice come up while the
    // command below is running.
    ui.Answer(BoxAnswer::No);
    chooser.Answer(second);

    frame->RunCommand(Command::Open);

    tnSettings& settings = document.Project().Settings;
    EXPECT_EQ(settings.CompanyName, "Second");
    EXPECT_EQ(settings.TocBackground, "#222222");
    EXPECT_EQ(settings.GetContentFolder(), otherContent);
    EXPECT_EQ(Shown(FormId::CompanyName), "Second");
    EXPECT_EQ(Shown(FormId::TocBackground), "#222222");
    EXPECT_EQ(Shown(FormId::ContentFolder), otherContent);
    EXPECT_FALSE(IsEnabled(Command::Save));
    EXPECT_EQ(Form().Tabs().GetPageCount(), 2u);
    EXPECT_EQ(ReadBytes(second), secondBytes);
}

TEST_F(FormTest, TabChangeKeepsTypedValuesAndOpeningShowsTheBasicTab)
{
    Start(WriteProjectFile("club.tne", CopyExampleContent()));
    Form().Tabs().SetSelection(1);
    Type(FormId::OuterFramesetAttributes, "COLS=\"30%,70%\"");
    Type(FormId::SitemapWidth, "150");

    Form().Tabs().SetSelection(0);
    Form().Tabs().SetSelection(1);

    EXPECT_EQ(Shown(FormId::OuterFramesetAttributes), "COLS=\"30%,70%\"");
    EXPECT_EQ(Shown(FormId::SitemapWidth), "150");
    // Only an exchange hands them to the project.
    EXPECT_NE(document.Project().Settings.SitemapWidth, "150");

    // The typed values make New ask about saving, so the answer has to be ready. The advanced tab
    // is still selected at this point, which gives the check of the basic tab its meaning.
    ui.Answer(BoxAnswer::No);
    frame->RunCommand(Command::New);
    EXPECT_EQ(Form().Tabs().GetSelection(), 0);
}

TEST_F(FormTest, SpinMovesTheOrderingCharsWithinItsRange)
{
    Start(WriteProjectFile("club.tne", CopyExampleContent()));
    auto& spin = *static_cast<OrderSpin*>(Form().Control(FormId::OrderingSpin));
    int textEvents = 0;
    Form().Bind(wxEVT_TEXT, [&textEvents](wxCommandEvent&) { ++textEvents; });
    ASSERT_EQ(Shown(FormId::OrderingChars), "0");

    std::vector<std::string> shown;
    // From 0 the first three steps reach 3, the fourth up stays at 3 because the range ends there,
    // and the step down gives 2.
    for (int step : {1, 1, 1, 1, -1}) {
        spin.Step(step);
        shown.push_back(Shown(FormId::OrderingChars));
    }

    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "3", "2"}));
    // Checked before the next Type, which raises a text event of its own.
    EXPECT_EQ(textEvents, 0);
    // A write of the field moves the spin with it.
    Type(FormId::OrderingChars, "1");
    document.Project().CommitEdits();
    Form().WriteControls();
    // The steps left the spin at 2, so 1 can only come from the write of the controls.
    EXPECT_EQ(spin.GetValue(), 1);
}

// --- rule lists ---

TEST_F(FormTest, RuleListsShowOnlyNamesSeenInTheContentFolderSorted)
{
    const std::string path = WriteProject("club.tne", CopyExampleContent(), [](tnProject& p) {
        // These two names occur nowhere in the content folder, so they must stay out of the lists.
        p.Rules.ArrayToggle(IgnoredFolders, "ghost");
        p.Rules.ArrayToggle(IgnoredExtensions, ".zzz");
    });
    Start(path);

    EXPECT_EQ(Entries(FormId::RecognizedFolders),
              (std::vector<std::string>{"1_The_club", "2_Rowing", "3_Boat_fleet", "3_Boathouse",
                                        "3_Membership", "3_Racing", "content"}));
    EXPECT_EQ(Entries(FormId::IgnoredFolders), std::vector<std::string>{"images"});
    EXPECT_EQ(Entries(FormId::RecognizedExtensions), (std::vector<std::string>{".htm"}));
    EXPECT_EQ(Entries(FormId::IgnoredExtensions),
              (std::vector<std::string>{".pdf", ".svg", ".txt"}));
    // The name is hidden from the list but not dropped from the rules.
    EXPECT_TRUE(document.Project().Rules.ArrayContains(IgnoredFolders, "ghost"));
}

TEST_F(FormTest, NameThatIsNotUtf8IsListedAndKeepsItsBytes)
{
    SKIP_WITHOUT(PosixStep::AnyName);
    // The byte E9 is é in Latin-1; at the end of a text it is not valid UTF-8.
    const std::string latin1 = "caf\xE9";
    folder.MakeFile("content/" + latin1 + "/page.htm", "<p>page</p>");
    folder.MakeFile("content/index.htm", "<p>home</p>");
    Start(folder / "content");

    wxListBox& list = List(FormId::RecognizedFolders);
    // The three bytes are U+FFFD, the replacement character, which the list shows in place of the
    // unreadable byte.
    const int row = list.FindString(wxString::FromUTF8("caf\xEF\xBF\xBD"));
    ASSERT_NE(row, wxNOT_FOUND);
    // The list text has lost the original byte, so whoever needs the real name of a row must ask
    // RuleListName and not the list box.
    EXPECT_EQ(Form().RuleListName(FormId::RecognizedFolders, row), latin1);
}

// --- selection panel ---

TEST(HeaderToolTipTest, HeaderLongerThan20CharactersIsShownCutAt79Characters)
{
    const std::string own = "Header info for the selected folder.";
    // 79 characters but 158 bytes in UTF-8, so a cut that counted bytes would show.
    std::string e79;
    for (int i = 0; i < 79; ++i)
        e79 += "é";
    struct Case {
        std::string header;
        std::string tip;
    };
    // Twenty characters still give the control's own tip and 21 give the header; 79 stay whole and
    // 80 lose one. Twenty é take 40 bytes and still count as short, and 81 é are cut to 79 without
    // splitting a letter.
    const Case cases[] = {
        {"", own},
        {std::string(20, 'h'), own},
        {"éééééééééééééééééééé", own},
        {std::string(21, 'h'), std::string(21, 'h')},
        {std::string(79, 'h'), std::string(79, 'h')},
        {std::string(80, 'h'), std::string(79, 'h')},
        {e79 + "éé", e79},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeaderToolTip(c.header, own), c.tip) << c.header;
}

TEST_F(FormTest, SelectionPanelShowsTheSelectedNodeAndItsHeaderAsToolTip)
{
    const std::string content = CopyExampleContent();
    Start(WriteProjectFile("club.tne", content));
    EXPECT_EQ(Shown(FormId::SelectedTitle), FormTexts::NoSelection);
    EXPECT_FALSE(Form().Control(FormId::OverrideTitle)->IsEnabled());
    EXPECT_EQ(FromWx(Form().Control(FormId::SelectedHeader)->GetToolTip()->GetTip()),
              FormControlOf(FormId::SelectedHeader)->tip);

    // Stays null when no child has the name, which the assertion below catches. The tree keeps
    // ownership of the node, so the pointer must not be deleted here.
    tnNode* club = nullptr;
    for (auto& child : document.Project().Root.Children)
        club = child->Name == "1_The_club" ? child.get() : club;
    ASSERT_NE(club, nullptr);
    CFileTreeView& tree = frame->TreeView();
    tree.Select(tree.ItemOf(*club));
    // Selecting from code is followed by an explicit refresh, which fills the panel from the new
    // selection.
    document.Project().Refresh(REFRESH_TREE | REFRESH_SELECTION);

    EXPECT_EQ(Shown(FormId::SelectedPath), "..\\content\\1_The_club");
    EXPECT_EQ(Shown(FormId::SelectedTitle), club->GetName(TitleMap));
    EXPECT_TRUE(Form().Control(FormId::OverrideTitle)->IsEnabled());
    const std::string header = Form().CurrentHeaderText();
    // The field has a single line, so it shows the header with its breaks taken out, while
    // CurrentHeaderText gives it as it is.
    EXPECT_EQ(Shown(FormId::SelectedHeader), OnOneLine(header));
    // A header of 20 characters or fewer would leave the control's own tip in place, and the
    // comparison below would not apply.
    ASSERT_GT(header.size(), 20u);
    // substr counts bytes and the tip counts characters, so the two agree only while the start of
    // this header is plain ASCII.
    EXPECT_EQ(FromWx(Form().Control(FormId::SelectedHeader)->GetToolTip()->GetTip()),
              header.substr(0, 79));
}

TEST_F(FormTest, SelectionChangeShowsTheNewNodeAndKeepsWhatWasTyped)
{
    Start(WriteProjectFile("club.tne", CopyExampleContent()));
    Form().Tabs().SetSelection(1);
    Type(FormId::SitemapWidth, "150");
    tnNode* news = nullptr;
    for (auto& child : document.Project().Root.Children)
        news = child->Name == "4_News" ? child.get() : news;
    ASSERT_NE(news, nullptr);

    // As the user clicks a row: GTK selects it, then reports the change.
    CFileTreeView& tree = frame->TreeView();
    // Selects the row first, because the handler of the event sent below is to find the new node
    // already selected.
    tree.Select(tree.ItemOf(*news));
    wxDataViewEvent changed(wxEVT_DATAVIEW_SELECTION_CHANGED, &tree, tree.ItemOf(*news));
    tree.ProcessWindowEvent(changed);

    EXPECT_EQ(Shown(FormId::SelectedPath), "..\\content\\4_News.htm");
    EXPECT_TRUE(Form().Control(FormId::Ignore)->IsEnabled());
    // The width was typed but not yet committed, so a selection change that simply rewrote the
    // controls from old settings would lose it here.
    EXPECT_EQ(Shown(FormId::SitemapWidth), "150");
    document.Project().CommitEdits();
    EXPECT_EQ(Settings().SitemapWidth, "150");
}

} // namespace
