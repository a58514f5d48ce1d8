// The platform's user interface while the window is up: message boxes over
// the main window, its status bar, the busy cursor and the browser for help.
#pragma once

#include "platform/ui.h"

#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class WxUi : public UserInterface {
public:
    WxUi();
    WxUi(const WxUi&) = delete;
    WxUi& operator=(const WxUi&) = delete;

    // Boxes open over frame, and status texts go to its bar, while the frame
    // lives; before, boxes open on their own and status texts are lost.
    void ShowIn(wxFrame& frame);

    BoxAnswer ShowMessage(const std::string& text, BoxKind kind) override;
    // The names each on a row of their own, in a list that scrolls.
    BoxAnswer Ask(const std::string& question, const std::string& list, BoxKind kind) override;
    // Long work sets tens of thousands of texts: the bar repaints at most
    // once per repaintInterval, and a timer shows the last text once the
    // work pauses.
    void ShowStatus(const std::string& text) override;
    void BeginWait() override;
    void EndWait() override;
    void OpenHelp(const std::string& page) override;
    void OpenInBrowser(const std::string& page) override;
    // Waits with the text in the bar and in a box whose Cancel (or closing
    // it) gives up; the window goes on repainting meanwhile.
    bool WaitUntil(const std::string& text, const std::function<bool()>& ready) override;

    static constexpr std::chrono::milliseconds repaintInterval{15};

private:
    void ShowPendingStatus();

    wxWeakRef<wxFrame> frame;
    wxTimer pendingTimer;
    std::string pendingStatus;
    std::chrono::steady_clock::time_point lastRepaint;
    std::vector<std::unique_ptr<wxBusyCursor>> busyCursors;
};
