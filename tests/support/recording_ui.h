// A UserInterface without a window: it records every box and status text
// (a pass's progress as the window's status bar shows it) and answers the
// boxes from a queue. Tests hand it to the core to drive and check it.
#pragma once

#include "platform/ui.h"

#include <deque>
#include <string>
#include <vector>

class RecordingUi : public UserInterface {
public:
    struct Box {
        std::string text;
        BoxKind kind;
    };

    // Answers for the next questions (OkCancel, YesNo and YesNoCancel
    // boxes), in order. When the queue is empty a question is answered
    // Cancel or No.
    void Answer(BoxAnswer answer) { answers.push_back(answer); }

    BoxAnswer ShowMessage(const std::string& text, BoxKind kind) override;
    void ShowStatus(const std::string& text) override;
    void BeginWait() override;
    void EndWait() override;
    void OpenHelp(const std::string& page) override { helpPages.push_back(page); }
    void OpenInBrowser(const std::string& page) override { browserPages.push_back(page); }
    // Records the text; gives up at once when giveUpWaiting, else waits.
    bool WaitUntil(const std::string& text, const std::function<bool()>& ready) override;

    std::vector<Box> messages;
    std::vector<std::string> statuses;
    std::vector<std::string> helpPages;
    std::vector<std::string> browserPages;
    std::vector<std::string> waits;
    bool giveUpWaiting = false;
    int waitDepth = 0;
    int waitCount = 0;

private:
    std::deque<BoxAnswer> answers;
};
