// The UserInterface of the run without a display: messages and progress go
// to standard error, and a question is answered on standard input.
#pragma once

#include "platform/ui.h"

#include <iostream>

class ConsoleUi : public UserInterface {
public:
    // Installs itself for its lifetime.
    explicit ConsoleUi(std::istream& answers = std::cin, std::ostream& out = std::cerr);
    ~ConsoleUi() override;
    ConsoleUi(const ConsoleUi&) = delete;
    ConsoleUi& operator=(const ConsoleUi&) = delete;

    // A question (OkCancel, YesNo, YesNoCancel) is answered OK or Yes by a
    // line reading "ok", "o", "yes" or "y" in any case; anything else, and
    // the end of the input, answers Cancel or No (Cancel for YesNoCancel).
    BoxAnswer ShowMessage(const std::string& text, BoxKind kind) override;
    void ShowStatus(const std::string& text) override;
    void BeginWait() override {}
    void EndWait() override {}
    // There is no browser to show a help page in.
    void OpenHelp(const std::string&) override {}

private:
    bool ReadConsent();

    std::istream& answers;
    std::ostream& out;
};
