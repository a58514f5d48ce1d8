#include "platform/console_ui.h"

#include "platform/ascii.h"
#include "platform/shown_names.h"

#include <string>

namespace {

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// At most width bytes, never ending inside a UTF-8 character.
std::string CutToWidth(std::string text, std::size_t width)
{
    if (text.size() <= width)
        return text;
    std::size_t end = width;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

constexpr const char* eraseLine = "\r\x1b[K";

} // namespace

ConsoleUi::ConsoleUi(std::istream& answers, std::ostream& out, ConsoleOptions options)
    : answers(answers), out(out), options(options)
{
}

ConsoleUi::~ConsoleUi()
{
    ClearProgress();
}

BoxAnswer ConsoleUi::Message(const std::string& text, BoxKind kind)
{
    return ShowMessage(ForTerminal(text), kind);
}

void ConsoleUi::ShowFailure(const std::string& text, const std::string& reason)
{
    Message(text, BoxKind::Plain);
    if (!reason.empty())
        out << "  " << reason << '\n';
}

BoxAnswer ConsoleUi::ShowMessage(const std::string& text, BoxKind kind)
{
    ClearProgress();
    out << text << '\n';
    if (kind == BoxKind::OkCancel) {
        out << "[ok/cancel] " << std::flush;
        return ReadConsent("ok") ? BoxAnswer::Ok : BoxAnswer::Cancel;
    }
    if (kind == BoxKind::YesNo || kind == BoxKind::YesNoCancel) {
        out << "[yes/no] " << std::flush;
        if (ReadConsent("yes"))
            return BoxAnswer::Yes;
        return kind == BoxKind::YesNo ? BoxAnswer::No : BoxAnswer::Cancel;
    }
    out << std::flush;
    return BoxAnswer::Ok;
}

// A line of its own, never written over: a run may wait for minutes while
// another waits at its question.
bool ConsoleUi::WaitUntil(const std::string& text, const std::function<bool()>& ready)
{
    Message(text, BoxKind::Plain);
    return UserInterface::WaitUntil(text, ready);
}

void ConsoleUi::Progress(Pass pass, std::size_t count, const std::string& name)
{
    if (!options.progressLine)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (progressShown && now - lastDraw < options.redrawInterval)
        return;
    lastDraw = now;
    DrawProgress(pass, count, name);
}

void ConsoleUi::DrawProgress(Pass pass, std::size_t count, const std::string& name)
{
    // The name shown escaped can neither drive the terminal nor break the
    // line.
    const std::string line = std::string(PassName(pass)) + " (" + std::to_string(count) + ") " +
                             EscapedName(name);
    // One write per redraw: standard error is unbuffered.
    out << eraseLine + CutToWidth(line, options.width - 1) << std::flush;
    progressShown = true;
}

void ConsoleUi::ClearProgress()
{
    if (!progressShown)
        return;
    out << eraseLine << std::flush;
    progressShown = false;
}

bool ConsoleUi::ReadConsent(const char* answer)
{
    if (options.answerYes) {
        out << answer << '\n';
        return true;
    }
    std::string line;
    const bool answered = static_cast<bool>(std::getline(answers, line));
    out << '\n';
    if (!answered)
        return false;
    const std::string word = AsciiLowerCase(Trimmed(line));
    return word == "ok" || word == "o" || word == "yes" || word == "y";
}
