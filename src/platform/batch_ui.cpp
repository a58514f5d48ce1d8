#include "platform/batch_ui.h"

BatchUi::BatchUi(UserInterface& window, ConsoleUi& console) : window(window), console(console)
{
    SetUserInterface(this);
}

BatchUi::~BatchUi()
{
    SetUserInterface(nullptr);
}

UserInterface& BatchUi::ShowerOf(BoxKind kind) const
{
    if (kind == BoxKind::OkCancel && !console.AnswersYes())
        return window;
    return console;
}

BoxAnswer BatchUi::ShowMarkedMessage(const std::string& text, BoxKind kind)
{
    return ShowerOf(kind).ShowMarkedMessage(text, kind);
}

BoxAnswer BatchUi::ShowMessage(const std::string& text, BoxKind kind)
{
    return ShowerOf(kind).ShowMessage(text, kind);
}

void BatchUi::ShowStatus(const std::string& text)
{
    window.ShowStatus(text);
    console.ShowStatus(text);
}
