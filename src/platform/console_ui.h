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

    // A question (OkCancel, YesNo) is answered OK or Yes by a line reading
    // "ok", "o", "yes" or "y" in any case; anything else, and the end of the
    // input, answers Cancel or No.
    BoxAnswer ShowMessage(const std::string& text, BoxKind kind) override;
    void ShowStatus(const std::string& text) override;
    void BeginWait() override {}
    void EndWait() override {}

private:
    bool ReadConsent();

    std::istream& answers;
    std::ostream& out;
};
