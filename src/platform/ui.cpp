#include "platform/ui.h"

#include "platform/shown_names.h"

#include <iostream>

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
};

FallbackInterface fallback;
UserInterface* current = &fallback;

} // namespace

BoxAnswer UserInterface::ShowMarkedMessage(const std::string& text, BoxKind kind)
{
    return ShowMessage(WithNamesAsTheyAre(text), kind);
}

void SetUserInterface(UserInterface* ui)
{
    current = ui ? ui : &fallback;
}

BoxAnswer MessageBox(const std::string& text, BoxKind kind)
{
    return current->ShowMarkedMessage(text, kind);
}

void SetStatusText(const std::string& text)
{
    current->ShowStatus(text);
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
