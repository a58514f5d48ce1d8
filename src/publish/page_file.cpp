#include "publish/page_file.h"

#include "platform/ui.h"

namespace {

WriteOutcome ComposeAndWrite(const std::string& path, const std::string& what,
                             const std::function<void(std::string&)>& compose, WriteMode mode)
{
    WriteOutcome outcome = WriteOutcome::Failed;
    try {
        std::string text;
        compose(text);
        outcome = WriteTextFile(path, text, mode);
    } catch (...) {
        // Whatever went wrong, this page is lost and the run goes on with the
        // next one; the user learns which page it was.
    }
    if (outcome == WriteOutcome::Failed)
        MessageBox("Generation of " + what + " content for \r\n" + path + "\r\nhas failed.",
                   BoxKind::Plain);
    return outcome;
}

} // namespace

bool WritePage(const std::string& path, const std::string& what,
               const std::function<void(std::string&)>& compose, WriteMode mode)
{
    return ComposeAndWrite(path, what, compose, mode) == WriteOutcome::Written;
}

WriteOutcome CreatePage(const std::string& path, const std::string& what,
                        const std::function<void(std::string&)>& compose)
{
    return ComposeAndWrite(path, what, compose, WriteMode::Create);
}
