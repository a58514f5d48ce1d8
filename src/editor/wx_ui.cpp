#include "editor/wx_ui.h"

#include "editor/accessibility.h"
#include "editor/list_question.h"
#include "editor/texts.h"
#include "editor/wx_strings.h"
#include "platform/shown_names.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/statusbr.h>

namespace {

long DialogStyle(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Plain:
        // Without an icon flag GTK would pick the information icon itself.
        return wxOK | wxICON_NONE;
    case BoxKind::Information:
        return wxOK | wxICON_INFORMATION;
    case BoxKind::OkCancel:
        return wxOK | wxCANCEL | wxICON_EXCLAMATION;
    case BoxKind::YesNo:
        return wxYES_NO | wxICON_QUESTION;
    case BoxKind::Stop:
        return wxOK | wxICON_ERROR;
    case BoxKind::Exclamation:
        return wxOK | wxICON_EXCLAMATION;
    case BoxKind::YesNoCancel:
        return wxYES_NO | wxCANCEL | wxICON_QUESTION;
    }
    return wxOK;
}

BoxAnswer AnswerOf(int result)
{
    switch (result) {
    case wxID_YES:
        return BoxAnswer::Yes;
    case wxID_NO:
        return BoxAnswer::No;
    case wxID_CANCEL:
        return BoxAnswer::Cancel;
    default:
        return BoxAnswer::Ok;
    }
}

} // namespace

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
    // A box over a window not yet shown would open wherever GTK puts it.
    wxWindow* parent = frame && frame->IsShown() ? frame.get() : nullptr;
    wxMessageDialog dialog(parent, ToWx(text), ToWx(Texts::AppTitle), DialogStyle(kind));
    return AnswerOf(dialog.ShowModal());
}

BoxAnswer WxUi::Ask(const std::string& question, const std::string& list, BoxKind kind)
{
    wxWindow* parent = frame && frame->IsShown() ? frame.get() : nullptr;
    ListQuestionDialog dialog(parent, WithNamesAsTheyAre(question), ListedLinesAsTheyAre(list),
                              kind);
    return AnswerOf(dialog.ShowModal());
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
