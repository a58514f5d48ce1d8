#include "platform/batch_ui.h"

BoxAnswer BatchUi::Ask(const std::string& question, const std::string& list, BoxKind kind)
{
    if (console.AnswersYes())
        return console.Ask(question, list, kind);
    return window.Ask(question, list, kind);
}

void BatchUi::Progress(Pass pass, std::size_t count, const std::string& name)
{
    window.Progress(pass, count, name);
    console.Progress(pass, count, name);
}
