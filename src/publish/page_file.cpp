#include "publish/page_file.h"

#include "platform/ui.h"

WriteOutcome PageWriter::ComposeAndWrite(const std::string& path, const std::string& what,
                                         const Compose& compose, WriteMode mode)
{
    WriteOutcome outcome = WriteOutcome::Failed;
    try {
        text.clear();
        compose(text);
        outcome = file.Write(path, text, mode);
    } catch (...) {
        // Whatever went wrong, this page is lost and the run goes on with the
        // next one; the user learns which page it was.
    }
    if (outcome == WriteOutcome::Failed)
        MessageBox("Generation of " + what + " content for \r\n" + path + "\r\nhas failed.",
                   BoxKind::Plain);
    return outcome;
}

bool PageWriter::Write(const std::string& path, const std::string& what, const Compose& compose,
                       WriteMode mode)
{
    return ComposeAndWrite(path, what, compose, mode) == WriteOutcome::Written;
}

WriteOutcome PageWriter::Create(const std::string& path, const std::string& what,
                                const Compose& compose)
{
    return ComposeAndWrite(path, what, compose, WriteMode::Create);
}
