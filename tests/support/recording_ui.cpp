#include "support/recording_ui.h"

#include "platform/shown_names.h"

BoxAnswer RecordingUi::ShowMessage(const std::string& text, BoxKind kind)
{
    messages.push_back({text, kind});
    if (kind != BoxKind::OkCancel && kind != BoxKind::YesNo && kind != BoxKind::YesNoCancel)
        return BoxAnswer::Ok;
    BoxAnswer answer = kind == BoxKind::YesNo ? BoxAnswer::No : BoxAnswer::Cancel;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    return answer;
}

void RecordingUi::ShowStatus(const std::string& text)
{
    statuses.push_back(text);
}

bool RecordingUi::WaitUntil(const std::string& text, const std::function<bool()>& ready)
{
    waits.push_back(WithNamesAsTheyAre(text));
    return !giveUpWaiting && UserInterface::WaitUntil(text, ready);
}

void RecordingUi::BeginWait()
{
    ++waitDepth;
    ++waitCount;
}

void RecordingUi::EndWait()
{
    --waitDepth;
}
