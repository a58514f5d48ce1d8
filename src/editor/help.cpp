#include "editor/help.h"

#include "editor/wx_strings.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <filesystem>
#include <system_error>

namespace {

constexpr char contentsPage[] = "index.html";

#ifdef TESSARINE_HELP_DIR_INSTALLED
bool IsFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}
#endif

} // namespace

std::string HelpContentsPage()
{
    const wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    const std::string besideProgram = FromWx(program.GetPath()) + "/help/" + contentsPage;
#ifdef TESSARINE_HELP_DIR_INSTALLED
    const std::string installed = std::string(TESSARINE_HELP_DIR_INSTALLED) + "/" + contentsPage;
    if (!IsFile(besideProgram) && IsFile(installed))
        return installed;
#endif
    return besideProgram;
}
