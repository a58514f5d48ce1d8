// The platform's user interface in the window: message boxes with their
// icons and buttons, the status bar and its accessible name, the wait cursor.
#include "editor/list_question.h"
#include "editor/wx_ui.h"
#include "box_reader.h"
#include "gtk_steps.h"
#include "platform/shown_names.h"
#include "publish/messages.h"
#include "toolkit.h"
#include "window_test.h"

#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/progdlg.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using WxUiTest = WindowTest;

// ShowMessage blocks until its box is answered, so it is handed to AnswerMessageBox as a callback,
// which presses the case's button and fills in what the box showed. The kind alone decides icon
// and buttons.
TEST_F(WxUiTest, BoxesShowTheirIconAndButtonsAndReportTheAnswer)
{
    struct Case {
        BoxKind kind;
        BoxIcon icon;
        std::vector<BoxButton> buttons; // in the order OK, Cancel, Yes, No
        BoxButton pressed;
        BoxAnswer answer;
    };
    const Case cases[] = {
        {BoxKind::Plain, BoxIcon::None, {BoxButton::Ok}, BoxButton::Ok, BoxAnswer::Ok},
        {BoxKind::Information, BoxIcon::Information, {BoxButton::Ok}, BoxButton::Ok,
         BoxAnswer::Ok},
        {BoxKind::Exclamation, BoxIcon::Warning, {BoxButton::Ok}, BoxButton::Ok, BoxAnswer::Ok},
        {BoxKind::Stop, BoxIcon::Error, {BoxButton::Ok}, BoxButton::Ok, BoxAnswer::Ok},
        {BoxKind::OkCancel, BoxIcon::Warning, {BoxButton::Ok, BoxButton::Cancel},
         BoxButton::Cancel, BoxAnswer::Cancel},
        {BoxKind::YesNo, BoxIcon::Question, {BoxButton::Yes, BoxButton::No}, BoxButton::No,
         BoxAnswer::No},
        {BoxKind::YesNoCancel, BoxIcon::Question,
         {BoxButton::Cancel, BoxButton::Yes, BoxButton::No}, BoxButton::Yes, BoxAnswer::Yes},
    };
    WxUi wxUi;
    wxUi.ShowIn(*frame);
    for (const Case& c : cases) {
        // Names the kind in a failure's output, as the cases share the same expectations.
        SCOPED_TRACE(static_cast<int>(c.kind));
        ShownBox shown;
        BoxAnswer answer = BoxAnswer::Cancel;
        AnswerMessageBox([&] { answer = wxUi.ShowMessage("Caf\xc3\xa9 100%", c.kind); },
                         c.pressed, shown);
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.caption, "Tessarine");
        EXPECT_EQ(shown.buttons, c.buttons);
        EXPECT_EQ(answer, c.answer);
    }
}

// The box of a question about a list of names, once it is up.
ListQuestionDialog* OpenListQuestion()
{
    // A dialog joins the top-level windows when it is constructed, before ShowModal runs. Asking
    // for IsModal passes over a box that is not yet ready to be answered.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* box = dynamic_cast<ListQuestionDialog*>(window); box && box->IsModal())
            return box;
    return nullptr;
}

// Looks only at direct children, and GetLabelText leaves out mnemonic markers, so the result can
// be compared with plain text.
std::vector<std::string> TextsOf(wxWindow& box)
{
    std::vector<std::string> texts;
    for (wxWindow* child : box.GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            texts.push_back(text->GetLabelText().utf8_string());
    return texts;
}

// Ask runs a modal loop and returns only when the box closes, so a timer inside that loop has to
// read the box and press the key. The readings are kept in locals and mostly compared after Ask
// has returned.
TEST_F(WxUiTest, AQuestionAboutPathsListsEachOnOneRowInABoxCentredOnTheWindow)
{
    WxUi wxUi;
    wxUi.ShowIn(*frame);
    std::string list;
    std::vector<wxString> rows;
    for (int folder = 0; folder < 40; ++folder) {
        // The byte E9 followed by an underscore is not valid UTF-8. The row is expected to show
        // the replacement character U+FFFD in its place, written below as EF BF BD, rather than
        // lose the whole name.
        const std::string name = "1_The_club\\2_The_committee_and_its_members\\"
                                 "3_Minutes_of_the_annual_general_meetings\\caf\xe9_" +
                                 std::to_string(folder);
        // Each name ends with a newline, which must not produce an extra empty row: 40 names give
        // exactly 40 rows.
        list += "..\\" + MarkedName(name) + "\\tnFolder.htm\n";
        rows.push_back(wxString::FromUTF8("..\\1_The_club\\2_The_committee_and_its_members\\"
                                          "3_Minutes_of_the_annual_general_meetings\\caf"
                                          "\xEF\xBF\xBD_" +
                                          std::to_string(folder) + "\\tnFolder.htm"));
    }
    const std::string question = PublishMessages::OfferFolderPages;
    // Keeps the text ahead of the placeholder and drops the one character that separates them.
    // With "Pages:", a line break and "%1", find gives 7 and the first 6 characters remain. The
    // list itself belongs in the list box, not in this text.
    const std::string before = question.substr(0, question.find("%1") - 1);
    const wxRect window = frame->GetScreenRect();
    // Return takes the default answer, Esc the other.
    const std::pair<int, BoxAnswer> cases[] = {{WXK_RETURN, BoxAnswer::Yes},
                                               {WXK_ESCAPE, BoxAnswer::No}};
    for (const auto& [key, expected] : cases) {
        SCOPED_TRACE(key);
        wxRect box;
        std::vector<wxString> shownRows;
        std::vector<std::string> texts;
        int listWidth = 0;
        int widestRow = 0;
        wxTimer poll;
        // The key is copied by an init capture because a structured binding cannot be captured
        // portably by a plain lambda capture before C++20.
        poll.Bind(wxEVT_TIMER, [&, key = key](wxTimerEvent&) {
            ListQuestionDialog* dialog = OpenListQuestion();
            // The box may not be up at the first tick; the timer then simply tries again 10 ms
            // later.
            if (!dialog || !dialog->IsShownOnScreen())
                return;
            // Stopped before anything is read, so that a later tick cannot add the rows a second
            // time or press the key again.
            poll.Stop();
            box = dialog->GetScreenRect();
            wxListBox& names = dialog->Names();
            for (unsigned row = 0; row < names.GetCount(); ++row) {
                shownRows.push_back(names.GetString(row));
                widestRow = std::max(widestRow, names.GetTextExtent(names.GetString(row)).x);
            }
            // The client width leaves out borders and scroll bars, so it is the room a row really
            // has.
            listWidth = names.GetClientSize().x;
            texts = TextsOf(*dialog);
            EXPECT_EQ(dialog->GetTitle(), "Tessarine");
            // Comes last because the key ends the modal loop, after which the dialog can no longer
            // be relied on to exist.
            PressKey(*dialog, key);
        });
        poll.Start(10);
        EXPECT_EQ(wxUi.Ask(question, list, BoxKind::YesNo), expected);
        // Equal vectors prove the order and the number of rows as well as their text.
        EXPECT_EQ(shownRows, rows);
        EXPECT_EQ(texts, std::vector<std::string>{before}) << "the question's own text";
        EXPECT_LT(listWidth, widestRow) << "a long path scrolls in its row";
        EXPECT_LE(box.width, window.width);
        EXPECT_LE(box.height, window.height);
        // Halving whole pixels can round box and window differently: a width of 401 gives 200, not
        // 200.5. One pixel of difference is therefore allowed on each axis.
        const wxPoint centre = box.GetPosition() + box.GetSize() / 2;
        const wxPoint windowCentre = window.GetPosition() + window.GetSize() / 2;
        EXPECT_LE(std::abs(centre.x - windowCentre.x), 1) << centre.x;
        EXPECT_LE(std::abs(centre.y - windowCentre.y), 1) << centre.y;
    }
}

// A pass's progress shows in the bar as its word and the name, no count.
TEST_F(WxUiTest, StatusTextIsShownAtOnceAndTheLastOfABurstStays)
{
    WxUi wxUi;
    wxUi.ShowIn(*frame);
    wxStatusBar& bar = *frame->GetStatusBar();

    wxUi.Progress(Pass::Indexing, 7, "/srv/site/tLoom");
    // Read without dispatching events in between, so the first text must reach the bar within the
    // call itself.
    EXPECT_EQ(bar.GetStatusText(), "Indexing /srv/site/tLoom");

    // No events are dispatched inside this burst, so no timer can fire until the loop below runs.
    for (int n = 0; n < 200; ++n)
        wxUi.ShowStatus("Updating /srv/site/tLoom/page" + std::to_string(n) + ".htm");
    // The pending text is shown by a timer once the work pauses.
    for (int round = 0; round < 200 && bar.GetStatusText() != "Updating /srv/site/tLoom/page199.htm";
         ++round) {
        wxMilliSleep(5);
        DispatchSystemEvents();
        RunDeferred();
    }
    EXPECT_EQ(bar.GetStatusText(), "Updating /srv/site/tLoom/page199.htm");
    // The accessible name has to follow the visible text, or a screen reader would announce an
    // outdated one.
    EXPECT_EQ(AccessibleName(bar), "Updating /srv/site/tLoom/page199.htm");
}

TEST_F(WxUiTest, WaitCursorsNestAndEndWithTheOutermost)
{
    WxUi wxUi;
    wxUi.ShowIn(*frame);
    wxUi.BeginWait();
    wxUi.BeginWait();
    // Two begins need two ends: the first EndWait leaves one wait open, so the cursor must stay
    // busy until the second.
    EXPECT_TRUE(wxIsBusy());
    wxUi.EndWait();
    EXPECT_TRUE(wxIsBusy());
    wxUi.EndWait();
    EXPECT_FALSE(wxIsBusy());
}

// The box a wait shows, once it is up.
wxProgressDialog* OpenWaitBox()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* box = dynamic_cast<wxProgressDialog*>(window); box && box->IsShown())
            return box;
    return nullptr;
}

// Runs the wait twice, once ended by its condition and once by the Cancel button. WaitUntil
// returns true for the first and false for the second, and in both cases the box must be gone
// afterwards.
TEST_F(WxUiTest, AWaitShowsItsTextRepaintsAndEndsWhenReadyOrGivenUp)
{
    SKIP_WITHOUT(GtkStep::WaitBoxWindow);
    Start("");
    WxUi waiting;
    waiting.ShowIn(*frame);
    for (bool giveUp : {false, true}) {
        bool free = false;
        std::string shownWhileWaiting;
        wxTimer step;
        // Fires while WaitUntil is still running, which also proves that events are handled during
        // the wait.
        step.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxProgressDialog* box = OpenWaitBox();
            if (!box)
                return;
            step.Stop();
            shownWhileWaiting = frame->GetStatusBar()->GetStatusText().ToStdString();
            if (!giveUp) {
                // The condition passed to WaitUntil reads this variable by reference, so the wait
                // ends the next time it is checked.
                free = true;
                return;
            }
            // Delivers a click straight to the Cancel button's handler, with the button as event
            // object as in a real click.
            wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
            cancel.SetEventObject(box->FindWindow(wxID_CANCEL));
            box->FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(cancel);
        });
        step.Start(10);
        const bool waited = waiting.WaitUntil("Waiting for " + MarkedName("the site"),
                                              [&] { return free; });
        EXPECT_EQ(waited, !giveUp);
        EXPECT_EQ(shownWhileWaiting, "Waiting for the site");
        EXPECT_EQ(OpenWaitBox(), nullptr);
    }
}

} // namespace
