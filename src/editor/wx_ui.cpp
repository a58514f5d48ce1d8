#include "editor/wx_ui.h"

#include "editor/accessibility.h"
#include "editor/list_question.h"
#include "editor/message_box.h"
#include "editor/texts.h"
#include "editor/wx_strings.h"
#include "platform/shown_names.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/progdlg.h>
#include <wx/statusbr.h>

WxUi::WxUi()
{
    pendingTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ShowPendingStatus(); });
}

void WxUi::ShowIn(wxFrame& shownIn)
{
    frame = &shownIn;
}

BoxAnswer WxUi::ShowMessage(const std::string& text, BoxKind kind)
{
    // A box over a window not yet shown would open wherever the system puts
    // it.
    wxWindow* parent = frame && frame->IsShown() ? frame.get() : nullptr;
    return ShowMessageBox(parent, text, kind);
}

BoxAnswer WxUi::Ask(const std::string& question, const std::string& list, BoxKind kind)
{
    wxWindow* parent = frame && frame->IsShown() ? frame.get() : nullptr;
    ListQuestionDialog dialog(parent, WithNamesAsTheyAre(question), ListedLinesAsTheyAre(list),
                              kind);
    return AnswerOfButton(dialog.ShowModal());
}

bool WxUi::WaitUntil(const std::string& text, const std::function<bool()>& ready)
{
    const std::string shown = WithNamesAsTheyAre(text);
    ShowStatus(shown);
    ShowPendingStatus();
    if (ready())
        return true;
    wxWindow* parent = frame && frame->IsShown() ? frame.get() : nullptr;
    wxProgressDialog dialog(ToWx(Texts::AppTitle), ToWx(shown), 100, parent,
                            wxPD_APP_MODAL | wxPD_CAN_ABORT);
    // The pause lets the other run go on; Pulse handles the window's events.
    while (!ready()) {
        if (!dialog.Pulse())
            return false;
        wxMilliSleep(100);
    }
    return true;
}

void WxUi::ShowStatus(const std::string& text)
{
    pendingStatus = text;
    if (std::chrono::steady_clock::now() - lastRepaint >= repaintInterval)
        ShowPendingStatus();
    else if (!pendingTimer.IsRunning())
        pendingTimer.StartOnce(static_cast<int>(repaintInterval.count()));
}

void WxUi::ShowPendingStatus()
{
    pendingTimer.Stop();
    lastRepaint = std::chrono::steady_clock::now();
    if (!frame || !frame->GetStatusBar())
        return;
    wxStatusBar& bar = *frame->GetStatusBar();
    bar.SetStatusText(ToWx(pendingStatus));
    // wx draws the bar itself: without a name a screen reader finds no text.
    SetAccessibleName(bar, pendingStatus);
}

void WxUi::BeginWait()
{
    busyCursors.push_back(std::make_unique<wxBusyCursor>());
}

void WxUi::EndWait()
{
    if (!busyCursors.empty())
        busyCursors.pop_back();
}

// The help book is a set of pages like the published site.
void WxUi::OpenHelp(const std::string& page)
{
    OpenInBrowser(page);
}

void WxUi::OpenInBrowser(const std::string& page)
{
    wxLaunchDefaultBrowser(wxFileSystem::FileNameToURL(wxFileName(ToWx(page))));
}
