// The UserInterface of the run without a display: messages and progress go
// to standard error, and a question is answered on standard input.
#pragma once

#include "platform/ui.h"

#include <chrono>
#include <cstddef>
#include <iostream>

struct ConsoleOptions {
    // On a terminal, progress is one line that is written over in place;
    // elsewhere (a script, a log) only the messages are written.
    bool progressLine = false;
    // The least time between two redraws of the progress line.
    std::chrono::milliseconds redrawInterval{100};
    // The width the progress line is cut to.
    std::size_t width = 80;
    // Questions are answered OK or Yes without reading the input.
    bool answerYes = false;
};

class ConsoleUi : public UserInterface {
public:
    explicit ConsoleUi(std::istream& answers = std::cin, std::ostream& out = std::cerr,
                       ConsoleOptions options = {});
    ~ConsoleUi() override;
    ConsoleUi(const ConsoleUi&) = delete;
    ConsoleUi& operator=(const ConsoleUi&) = delete;

    // A question (OkCancel, YesNo, YesNoCancel) is answered OK or Yes by a
    // line reading "ok", "o", "yes" or "y" in any case; anything else, and
    // the end of the input, answers Cancel or No (Cancel for YesNoCancel).
    BoxAnswer ShowMessage(const std::string& text, BoxKind kind) override;
    // On a terminal, the pass, its count and the name on the progress line.
    void Progress(Pass pass, std::size_t count, const std::string& name) override;
    // The window's status texts have no place here.
    void ShowStatus(const std::string&) override {}
    void BeginWait() override {}
    void EndWait() override {}
    // There is no browser to show a page in.
    void OpenHelp(const std::string&) override {}
    void OpenInBrowser(const std::string&) override {}
    // Shows the names of text escaped, as ForTerminal does.
    BoxAnswer Message(const std::string& text, BoxKind kind) override;
    // The reason on the next line, indented, as git and rsync give theirs.
    void ShowFailure(const std::string& text, const std::string& reason) override;
    bool WaitUntil(const std::string& text, const std::function<bool()>& ready) override;

    // Takes the progress line away, so that what follows starts on a clean
    // line.
    void ClearProgress();
    // Whether questions are answered without reading the input.
    bool AnswersYes() const { return options.answerYes; }

private:
    bool ReadConsent(const char* answer);
    void DrawProgress(Pass pass, std::size_t count, const std::string& name);

    std::istream& answers;
    std::ostream& out;
    ConsoleOptions options;
    bool progressShown = false;
    std::chrono::steady_clock::time_point lastDraw{};
};
