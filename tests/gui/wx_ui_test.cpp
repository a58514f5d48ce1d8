// The platform's user interface in the window: message boxes with their
// icons and buttons, the status bar and its accessible name, the wait cursor.
#include "editor/list_question.h"
#include "editor/wx_ui.h"
#include "gtk_keys.h"
#include "platform/shown_names.h"
#include "publish/messages.h"
#include "window_test.h"

#include <gtk/gtk.h>
#include <wx/app.h>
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

GtkMessageDialog* OpenMessageDialog()
{
    GList* windows = gtk_window_list_toplevels();
    GtkMessageDialog* found = nullptr;
    for (GList* item = windows; item; item = item->next) {
        if (GTK_IS_MESSAGE_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data)))
            found = GTK_MESSAGE_DIALOG(item->data);
    }
    g_list_free(windows);
    return found;
}

// Runs show; once GTK's message dialog is up, hands it to answer.
template <typename Show>
auto WithMessageDialog(Show show, std::function<void(GtkMessageDialog*)> answer)
{
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (GtkMessageDialog* dialog = OpenMessageDialog()) {
            poll.Stop();
            answer(dialog);
        }
    });
    poll.Start(10);
    return show();
}

bool HasResponse(GtkMessageDialog* dialog, GtkResponseType response)
{
    return gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response) != nullptr;
}

using WxUiTest = WindowTest;

TEST_F(WxUiTest, BoxesShowTheirIconAndButtonsAndReportTheAnswer)
{
    struct Case {
        BoxKind kind;
        GtkMessageType icon;
        std::vector<GtkResponseType> buttons; // in the order OK, Cancel, Yes, No
        GtkResponseType pressed;
        BoxAnswer answer;
    };
    const Case cases[] = {
        {BoxKind::Plain, GTK_MESSAGE_OTHER, {GTK_RESPONSE_OK}, GTK_RESPONSE_OK, BoxAnswer::Ok},
        {BoxKind::Information, GTK_MESSAGE_INFO, {GTK_RESPONSE_OK}, GTK_RESPONSE_OK,
         BoxAnswer::Ok},
        {BoxKind::Exclamation, GTK_MESSAGE_WARNING, {GTK_RESPONSE_OK}, GTK_RESPONSE_OK,
         BoxAnswer::Ok},
        {BoxKind::Stop, GTK_MESSAGE_ERROR, {GTK_RESPONSE_OK}, GTK_RESPONSE_OK, BoxAnswer::Ok},
        {BoxKind::OkCancel, GTK_MESSAGE_WARNING, {GTK_RESPONSE_OK, GTK_RESPONSE_CANCEL},
         GTK_RESPONSE_CANCEL, BoxAnswer::Cancel},
        {BoxKind::YesNo, GTK_MESSAGE_QUESTION, {GTK_RESPONSE_YES, GTK_RESPONSE_NO},
         GTK_RESPONSE_NO, BoxAnswer::No},
        {BoxKind::YesNoCancel, GTK_MESSAGE_QUESTION,
         {GTK_RESPONSE_CANCEL, GTK_RESPONSE_YES, GTK_RESPONSE_NO}, GTK_RESPONSE_YES,
         BoxAnswer::Yes},
    };
    WxUi wxUi;
    wxUi.ShowIn(*frame);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        GtkMessageType icon = GTK_MESSAGE_OTHER;
        std::string caption;
        std::vector<GtkResponseType> buttons;
        const BoxAnswer answer = WithMessageDialog(
            [&] { return wxUi.ShowMessage("Caf\xc3\xa9 100%", c.kind); },
            [&](GtkMessageDialog* dialog) {
                g_object_get(dialog, "message-type", &icon, nullptr);
                caption = gtk_window_get_title(GTK_WINDOW(dialog));
                for (GtkResponseType response : {GTK_RESPONSE_OK, GTK_RESPONSE_CANCEL,
                                                 GTK_RESPONSE_YES, GTK_RESPONSE_NO}) {
                    if (HasResponse(dialog, response))
                        buttons.push_back(response);
                }
                gtk_dialog_response(GTK_DIALOG(dialog), c.pressed);
            });
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(caption, "Tessarine");
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(answer, c.answer);
    }
}

// The box of a question about a list of names, once it is up.
ListQuestionDialog* OpenListQuestion()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* box = dynamic_cast<ListQuestionDialog*>(window); box && box->IsModal())
            return box;
    return nullptr;
}

std::vector<std::string> TextsOf(wxWindow& box)
{
    std::vector<std::string> texts;
    for (wxWindow* child : box.GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            texts.push_back(text->GetLabelText().utf8_string());
    return texts;
}

TEST_F(WxUiTest, AQuestionAboutPathsListsEachOnOneRowInABoxCentredOnTheWindow)
{
    WxUi wxUi;
    wxUi.ShowIn(*frame);
    std::string list;
    std::vector<wxString> rows;
    for (int folder = 0; folder < 40; ++folder) {
        const std::string name = "1_The_club\\2_The_committee_and_its_members\\"
                                 "3_Minutes_of_the_annual_general_meetings\\caf\xe9_" +
                                 std::to_string(folder);
        list += "..\\" + MarkedName(name) + "\\tnFolder.htm\n";
        rows.push_back(wxString::FromUTF8("..\\1_The_club\\2_The_committee_and_its_members\\"
                                          "3_Minutes_of_the_annual_general_meetings\\caf"
                                          "\xEF\xBF\xBD_" +
                                          std::to_string(folder) + "\\tnFolder.htm"));
    }
    const std::string question = PublishMessages::OfferFolderPages;
    const std::string before = question.substr(0, question.find("%1") - 1);
    const wxRect window = frame->GetScreenRect();
    // Return takes the default answer, Esc the other.
    const std::pair<guint, BoxAnswer> cases[] = {{GDK_KEY_Return, BoxAnswer::Yes},
                                                 {GDK_KEY_Escape, BoxAnswer::No}};
    for (const auto& [key, expected] : cases) {
        SCOPED_TRACE(key);
        wxRect box;
        std::vector<wxString> shownRows;
        std::vector<std::string> texts;
        int listWidth = 0;
        int widestRow = 0;
        wxTimer poll;
        poll.Bind(wxEVT_TIMER, [&, key = key](wxTimerEvent&) {
            ListQuestionDialog* dialog = OpenListQuestion();
            if (!dialog || !dialog->IsShownOnScreen())
                return;
            poll.Stop();
            box = dialog->GetScreenRect();
            wxListBox& names = dialog->Names();
            for (unsigned row = 0; row < names.GetCount(); ++row) {
                shownRows.push_back(names.GetString(row));
                widestRow = std::max(widestRow, names.GetTextExtent(names.GetString(row)).x);
            }
            listWidth = names.GetClientSize().x;
            texts = TextsOf(*dialog);
            EXPECT_EQ(dialog->GetTitle(), "Tessarine");
            PressKey(*dialog, key);
        });
        poll.Start(10);
        EXPECT_EQ(wxUi.Ask(question, list, BoxKind::YesNo), expected);
        EXPECT_EQ(shownRows, rows);
        EXPECT_EQ(texts, std::vector<std::string>{before}) << "the question's own text";
        EXPECT_LT(listWidth, widestRow) << "a long path scrolls in its row";
        EXPECT_LE(box.width, window.width);
        EXPECT_LE(box.height, window.height);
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
    AtkObject* accessible = gtk_widget_get_accessible(bar.GetConnectWidget());

    wxUi.Progress(Pass::Indexing, 7, "/srv/site/tLoom");
    EXPECT_EQ(bar.GetStatusText(), "Indexing /srv/site/tLoom");

    for (int n = 0; n < 200; ++n)
        wxUi.ShowStatus("Updating /srv/site/tLoom/page" + std::to_string(n) + ".htm");
    // The pending text is shown by a timer once the work pauses.
    for (int round = 0; round < 200 && bar.GetStatusText() != "Updating /srv/site/tLoom/page199.htm";
         ++round) {
        wxMilliSleep(5);
        wxTheApp->Yield();
    }
    EXPECT_EQ(bar.GetStatusText(), "Updating /srv/site/tLoom/page199.htm");
    EXPECT_STREQ(atk_object_get_name(accessible), "Updating /srv/site/tLoom/page199.htm");
}

TEST_F(WxUiTest, WaitCursorsNestAndEndWithTheOutermost)
{
    WxUi wxUi;
    wxUi.ShowIn(*frame);
    wxUi.BeginWait();
    wxUi.BeginWait();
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

TEST_F(WxUiTest, AWaitShowsItsTextRepaintsAndEndsWhenReadyOrGivenUp)
{
    Start("");
    WxUi waiting;
    waiting.ShowIn(*frame);
    for (bool giveUp : {false, true}) {
        bool free = false;
        std::string shownWhileWaiting;
        wxTimer step;
        step.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxProgressDialog* box = OpenWaitBox();
            if (!box)
                return;
            step.Stop();
            shownWhileWaiting = frame->GetStatusBar()->GetStatusText().ToStdString();
            if (!giveUp) {
                free = true;
                return;
            }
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
