#include "publish/page_file.h"

#include "platform/files.h"
#include "platform/ui.h"

bool WritePage(const std::string& path, const std::string& what,
               const std::function<void(std::string&)>& compose)
{
    bool written = false;
    try {
        std::string text;
        compose(text);
        written = WriteTextFile(path, text);
    } catch (...) {
        // Whatever went wrong, this page is lost and the run goes on with the
        // next one; the user learns which page it was.
    }
    if (!written)
        MessageBox("Generation of " + what + " content for \r\n" + path + "\r\nhas failed.",
                   BoxKind::Plain);
    return written;
}
