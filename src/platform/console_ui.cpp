#include "platform/console_ui.h"

#include "platform/ascii.h"

#include <string>

namespace {

// Message texts break their lines as "\r\n" in places; a terminal wants "\n".
std::string WithoutCarriageReturns(const std::string& text)
{
    std::string lines;
    for (char c : text) {
        if (c != '\r')
            lines += c;
    }
    return lines;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

ConsoleUi::ConsoleUi(std::istream& answers, std::ostream& out) : answers(answers), out(out)
{
    SetUserInterface(this);
}

ConsoleUi::~ConsoleUi()
{
    SetUserInterface(nullptr);
}

BoxAnswer ConsoleUi::ShowMessage(const std::string& text, BoxKind kind)
{
    out << WithoutCarriageReturns(text) << '\n';
    if (kind == BoxKind::OkCancel) {
        out << "[ok/cancel] " << std::flush;
        return ReadConsent() ? BoxAnswer::Ok : BoxAnswer::Cancel;
    }
    if (kind == BoxKind::YesNo || kind == BoxKind::YesNoCancel) {
        out << "[yes/no] " << std::flush;
        if (ReadConsent())
            return BoxAnswer::Yes;
        return kind == BoxKind::YesNo ? BoxAnswer::No : BoxAnswer::Cancel;
    }
    out << std::flush;
    return BoxAnswer::Ok;
}

void ConsoleUi::ShowStatus(const std::string& text)
{
    // One write per line: standard error is unbuffered and a large site
    // reports thousands of lines.
    out << WithoutCarriageReturns(text) + '\n';
}

bool ConsoleUi::ReadConsent()
{
    std::string line;
    const bool answered = static_cast<bool>(std::getline(answers, line));
    out << '\n';
    if (!answered)
        return false;
    const std::string word = AsciiLowerCase(Trimmed(line));
    return word == "ok" || word == "o" || word == "yes" || word == "y";
}
