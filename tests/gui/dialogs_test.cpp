// The title, header and About dialogs: what OK, Cancel, Esc, the close box
// and Enter do to the caller's text, and where the controls sit.
#include "editor/dialog_units.h"
#include "editor/dialogs.h"
#include "editor/texts.h"
#include "editor/wx_strings.h"
#include "toolkit.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Action = std::function<void(wxDialog&)>;

// Shows dialog modally and runs act inside its loop; the dialog's result.
// A toolkit may press a button activated by a key only after a short delay
// (GTK does), so the loop goes on running until the dialog ends, or a guard
// ends a dialog that the action left waiting for a user.
int RunModal(wxDialog& dialog, const Action& act)
{
    // Declared here so that it lives until ShowModal returns; its destruction then stops it, and
    // no late tick reaches a dialog that has ended.
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&dialog](wxTimerEvent&) {
        // wxID_NONE is neither wxID_OK nor wxID_CANCEL, so a dialog the guard had to end fails the
        // comparison with either result.
        if (dialog.IsModal())
            dialog.EndModal(wxID_NONE);
    });
    // Queued before ShowModal because that call blocks; the modal loop then takes act from the
    // queue.
    dialog.CallAfter([&dialog, &guard, act] {
        act(dialog);
        guard.StartOnce(5000);
    });
    return dialog.ShowModal();
}

wxTextCtrl& EditOf(wxDialog& dialog)
{
    // Needs a dialog whose DialogId::Edit window is a wxTextCtrl; the cast yields null for
    // anything else.
    return *dynamic_cast<wxTextCtrl*>(dialog.FindWindow(DialogId::Edit));
}

void Click(wxDialog& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    // Handled before the call returns; as a command event it climbs from the button to the dialog,
    // whose handlers may take it.
    button->ProcessWindowEvent(click);
}

Action Type(const std::string& text)
{
    return [text](wxDialog& dialog) { EditOf(dialog).SetValue(ToWx(text)); };
}

// Both actions are copied into the result, so tables of cases can be built from temporaries.
Action Then(Action first, Action second)
{
    return [first, second](wxDialog& dialog) {
        first(dialog);
        second(dialog);
    };
}

const Action pressOk = [](wxDialog& dialog) { Click(dialog, wxID_OK); };
const Action pressCancel = [](wxDialog& dialog) { Click(dialog, wxID_CANCEL); };
// Esc and Enter go to the text field, not to a button, so these cases test what the dialog makes
// of keys typed there.
const Action pressEsc = [](wxDialog& dialog) { PressKey(EditOf(dialog), WXK_ESCAPE); };
const Action pressEnter = [](wxDialog& dialog) { PressKey(EditOf(dialog), WXK_RETURN); };
const Action closeBox = [](wxDialog& dialog) { dialog.Close(); };

// --- OK, Cancel and the caller's text ---

TEST(TitleDialogTest, OnlyOkHandsTheTypedTextToTheCaller)
{
    struct Case {
        const char* name;
        Action act;
        int result;
        const char* callerText;
    };
    // An emptied field confirmed with OK must reach the caller as an empty text, not be taken for
    // no change.
    const Case cases[] = {
        {"OK untouched", pressOk, wxID_OK, "Our history"},
        {"typed, OK", Then(Type("The club's history"), pressOk), wxID_OK, "The club's history"},
        {"emptied, OK", Then(Type(""), pressOk), wxID_OK, ""},
        {"typed, Enter", Then(Type("Enter pressed"), pressEnter), wxID_OK, "Enter pressed"},
        {"typed, Cancel", Then(Type("lost"), pressCancel), wxID_CANCEL, "Our history"},
        {"typed, Esc", Then(Type("lost"), pressEsc), wxID_CANCEL, "Our history"},
        {"typed, close box", Then(Type("lost"), closeBox), wxID_CANCEL, "Our history"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string title = "Our history";
        CTitleDlg dialog(nullptr, title);
        EXPECT_EQ(RunModal(dialog, c.act), c.result);
        EXPECT_EQ(title, c.callerText);
    }
}

TEST(HeaderDialogTest, TypedLineBreaksAreStoredAsCrLf)
{
    struct Case {
        const char* name;
        const char* original;
        Action act;
        const char* callerText;
    };
    // Each lone \n becomes \r\n, while a pair already there must not grow to \r\r\n:
    // "one\r\ntwo\nthree" gains a single \r.
    const Case cases[] = {
        {"untouched", "<META name=\"a\">\r\n<META name=\"b\">", pressOk,
         "<META name=\"a\">\r\n<META name=\"b\">"},
        {"typed breaks", "", Then(Type("one\ntwo\n"), pressOk), "one\r\ntwo\r\n"},
        {"old and new breaks", "", Then(Type("one\r\ntwo\nthree"), pressOk),
         "one\r\ntwo\r\nthree"},
        {"typed, Cancel", "kept\r\n", Then(Type("lost\n"), pressCancel), "kept\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string header = c.original;
        CHeaderDlg dialog(nullptr, header);
        RunModal(dialog, c.act);
        EXPECT_EQ(header, c.callerText);
    }
}

TEST(HeaderDialogTest, EnterStartsANewLineInsteadOfPressingOk)
{
    std::string header = "first";
    CHeaderDlg dialog(nullptr, header);
    // Recorded inside the loop: once ShowModal has returned, IsModal can no longer tell whether
    // Enter had closed the dialog.
    bool stillOpen = false;
    const int result = RunModal(dialog, [&](wxDialog& shown) {
        wxTextCtrl& edit = EditOf(shown);
        edit.SetInsertionPointEnd();
        PressKey(edit, WXK_RETURN);
        // The control holds a plain \n here; the \r appears only in the caller's text after OK.
        stillOpen = shown.IsModal() && edit.GetValue() == "first\n";
        Click(shown, wxID_OK);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(header, "first\r\n");
}

// --- layout ---

TEST(DialogUnitsTest, DesignUnitsAreOneAndAHalfPixelsAcrossAndOneAndFiveEighthsDown)
{
    wxDialog window(nullptr, wxID_ANY, "units");
    struct Case {
        wxRect units;
        wxRect pixels;
    };
    // Edges are scaled and rounded, and sizes are the difference between them. For {7, 17, 164,
    // 12} the top is 17 * 1.625 = 27.625, so 28, and the bottom 29 * 1.625 = 47.125, so 47, which
    // leaves 19; rounding the height alone, 12 * 1.625 = 19.5, could give 20.
    const Case cases[] = {
        {{0, 0, 178, 55}, {0, 0, 267, 89}},
        {{7, 17, 164, 12}, {11, 28, 246, 19}},
        // Neighbours stay neighbours: the OK button ends where Cancel begins.
        {{70, 34, 50, 14}, {105, 55, 75, 23}},
        {{120, 34, 1, 14}, {180, 55, 2, 23}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogUnitsToPixels(c.units, window), c.pixels) << c.units.x;
}

TEST(TitleDialogTest, ControlsSitAtTheTemplatesRectanglesWithTheirIds)
{
    std::string title;
    CTitleDlg titleDialog(nullptr, title);
    std::string header;
    CHeaderDlg headerDialog(nullptr, header);
    struct Case {
        wxDialog& dialog;
        wxSize client;
        int id;
        wxRect units;
        const char* accessibleId;
    };
    // In both dialogs Cancel ends at the text field's right edge, 121 + 50 = 7 + 164 = 171 and 188
    // + 50 = 7 + 231 = 238, and OK ends one unit before Cancel begins.
    const Case cases[] = {
        {titleDialog, {178, 55}, DialogId::Edit, {7, 17, 164, 12}, "1046"},
        {titleDialog, {178, 55}, wxID_OK, {70, 34, 50, 14}, "1"},
        {titleDialog, {178, 55}, wxID_CANCEL, {121, 34, 50, 14}, "2"},
        {headerDialog, {245, 101}, DialogId::Edit, {7, 17, 231, 55}, "1046"},
        {headerDialog, {245, 101}, wxID_OK, {137, 80, 50, 14}, "1"},
        {headerDialog, {245, 101}, wxID_CANCEL, {188, 80, 50, 14}, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accessibleId);
        wxWindow& control = *c.dialog.FindWindow(c.id);
        EXPECT_EQ(c.dialog.GetClientSize(), DialogUnitsToPixels(c.client, c.dialog));
        EXPECT_EQ(control.GetRect(), DialogUnitsToPixels(c.units, c.dialog));
        // Ids as text: wxID_OK and wxID_CANCEL must appear as 1 and 2, the values of Windows' IDOK
        // and IDCANCEL, not as wxWidgets' own numbers.
        EXPECT_EQ(AccessibleId(control), c.accessibleId);
    }
    EXPECT_EQ(titleDialog.GetTitle(), ToWx(Texts::DialogCaption));
}

// --- About ---

TEST(AboutDialogTest, ShowsTheIconAndOneLineWithTheVersion)
{
    CAboutDlg dialog(nullptr);
    std::vector<wxString> texts;
    int pictures = 0;
    for (wxWindow* child : dialog.GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            texts.push_back(text->GetLabel());
        if (dynamic_cast<wxStaticBitmap*>(child))
            ++pictures;
    }
    // Comparing the whole vector also fails when the dialog has a second static text.
    EXPECT_EQ(texts, std::vector<wxString>{"Tessarine, Version 3.33333"});
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(dialog.GetTitle(), "About Tessarine");
    EXPECT_EQ(RunModal(dialog, pressOk), wxID_OK);
}

} // namespace
