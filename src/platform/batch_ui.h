// The interface of a -b run that shows its window. Such a run behaves as the
// run without a display does, but for one thing: its one question (create
// the missing display pages?) is asked in the window, unless the run answers
// it itself (--yes). Every message goes to the console, so that a scripted
// run never stops at a box; progress goes to both.
#pragma once

#include "platform/console_ui.h"
#include "platform/ui.h"

class BatchUi : public UserInterface {
public:
    BatchUi(UserInterface& window, ConsoleUi& console) : window(window), console(console) {}
    BatchUi(const BatchUi&) = delete;
    BatchUi& operator=(const BatchUi&) = delete;

    BoxAnswer Message(const std::string& text, BoxKind kind) override
    {
        return console.Message(text, kind);
    }
    BoxAnswer Ask(const std::string& question, const std::string& list, BoxKind kind) override;
    void Progress(Pass pass, std::size_t count, const std::string& name) override;
    void ShowStatus(const std::string& text) override { window.ShowStatus(text); }
    void BeginWait() override { window.BeginWait(); }
    void EndWait() override { window.EndWait(); }
    void OpenHelp(const std::string& page) override { window.OpenHelp(page); }
    void OpenInBrowser(const std::string& page) override { window.OpenInBrowser(page); }
    // Said on the console, as every message.
    void ShowFailure(const std::string& text, const std::string& reason) override
    {
        console.ShowFailure(text, reason);
    }
    bool WaitUntil(const std::string& text, const std::function<bool()>& ready) override
    {
        return console.WaitUntil(text, ready);
    }

protected:
    BoxAnswer ShowMessage(const std::string& text, BoxKind kind) override
    {
        return console.ShowMessage(text, kind);
    }

private:
    UserInterface& window;
    ConsoleUi& console;
};
