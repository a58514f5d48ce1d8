#include "platform/ui.h"

#include "platform/shown_names.h"

#include <chrono>
#include <iostream>
#include <thread>

namespace {

class FallbackInterface : public UserInterface {
public:
    BoxAnswer ShowMessage(const std::string& text, BoxKind kind) override
    {
        std::cerr << text << '\n';
        if (kind == BoxKind::OkCancel || kind == BoxKind::YesNoCancel)
            return BoxAnswer::Cancel;
        return kind == BoxKind::YesNo ? BoxAnswer::No : BoxAnswer::Ok;
    }
    void ShowStatus(const std::string&) override {}
    void BeginWait() override {}
    void EndWait() override {}
    void OpenHelp(const std::string&) override {}
    void OpenInBrowser(const std::string&) override {}
    BoxAnswer ShowMarkedMessage(const std::string& text, BoxKind kind) override
    {
        return ShowMessage(ForTerminal(text), kind);
    }
    bool WaitUntil(const std::string& text, const std::function<bool()>& ready) override
    {
        ShowMarkedMessage(text, BoxKind::Plain);
        return UserInterface::WaitUntil(text, ready);
    }
};

FallbackInterface fallback;
UserInterface* current = &fallback;

} // namespace

BoxAnswer UserInterface::ShowMarkedMessage(const std::string& text, BoxKind kind)
{
    return ShowMessage(WithNamesAsTheyAre(text), kind);
}

bool UserInterface::WaitUntil(const std::string& text, const std::function<bool()>& ready)
{
    ShowStatus(WithNamesAsTheyAre(text));
    while (!ready())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return true;
}

void SetUserInterface(UserInterface* ui)
{
    current = ui ? ui : &fallback;
}

void UserInterface::ShowFailure(const std::string& text, const std::string&)
{
    ShowMarkedMessage(text, BoxKind::Plain);
}

BoxAnswer MessageBox(const std::string& text, BoxKind kind)
{
    return current->ShowMarkedMessage(text, kind);
}

void ShowFailure(const std::string& text, const std::string& reason)
{
    current->ShowFailure(text, reason);
}

void SetStatusText(const std::string& text)
{
    current->ShowStatus(text);
}

bool WaitUntil(const std::string& text, const std::function<bool()>& ready)
{
    return current->WaitUntil(text, ready);
}

void OpenHelp(const std::string& page)
{
    current->OpenHelp(page);
}

void OpenInBrowser(const std::string& page)
{
    current->OpenInBrowser(page);
}

WaitCursor::WaitCursor()
{
    current->BeginWait();
}

WaitCursor::~WaitCursor()
{
    current->EndWait();
}
