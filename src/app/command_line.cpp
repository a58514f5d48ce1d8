#include "app/command_line.h"

#include "platform/ascii.h"

#include <filesystem>
#include <system_error>

const char* const UsageText =
    "Usage: tessarine [-b] [PROJECT.tne | CONTENT-FOLDER]\n"
    "\n"
    "Without -b, opens the window on the project or content folder (or on a new\n"
    "project). With -b, publishes it unattended and ends.\n"
    "\n"
    "  -b          publish unattended (also -B, /b, /B)\n"
    "  -q          print only the messages, no progress and no closing line\n"
    "  --yes       answer OK when asked to create missing display pages\n"
    "  --ignore-empty-folders\n"
    "              ignore the folders that hold no page before publishing\n"
    "  --titles-from-pages\n"
    "              give every page without a title of its own in the project\n"
    "              the title it carries, and every folder its index page's\n"
    "              (both in memory: the project file is not changed)\n"
    "  -h, --help  print this help and end\n"
    "  --version   print the version and end\n"
    "\n"
    "Exit codes of -b: 0 published; 1 cancelled at the question; 2 published,\n"
    "but some page could not be written or some folder could not be read;\n"
    "3 the project could not be opened; 4 refused before anything was deleted\n"
    "or written. Without -b and without a display: 5.\n";

const char* const VersionText = "Tessarine, Version 3.33333\n";

namespace {

// The switches of the command-line user, apart from the batch switch.
struct UserSwitch {
    const char* name; // without its first "-"
    bool CTessarineCommandLineInfo::*flag;
};

constexpr UserSwitch userSwitches[] = {
    {"h", &CTessarineCommandLineInfo::ShowHelp},
    {"-help", &CTessarineCommandLineInfo::ShowHelp},
    {"-version", &CTessarineCommandLineInfo::ShowVersion},
    {"q", &CTessarineCommandLineInfo::Quiet},
    {"-yes", &CTessarineCommandLineInfo::AnswerYes},
    {"-ignore-empty-folders", &CTessarineCommandLineInfo::IgnoreEmptyFolders},
    {"-titles-from-pages", &CTessarineCommandLineInfo::TitlesFromPages},
};

} // namespace

// Whether a parameter is the last one matters only to shell commands that
// this program does not take.
void CTessarineCommandLineInfo::ParseParam(const std::string& param, bool isFlag,
                                           bool /*isLast*/)
{
    if (!isFlag) {
        if (FileName.empty())
            FileName = param;
        return;
    }
    for (const UserSwitch& userSwitch : userSwitches) {
        if (param == userSwitch.name) {
            this->*userSwitch.flag = true;
            return;
        }
    }
    BatchPublish = EqualsIgnoringAsciiCase(param, "b");
}

bool IsSwitch(const std::string& argument)
{
    if (argument.empty())
        return false;
    if (argument[0] == '-')
        return true;
    if (argument[0] != '/')
        return false;
#ifdef _WIN32
    return true;
#else
    if (argument.find('/', 1) != std::string::npos)
        return false;
    std::error_code error;
    return !std::filesystem::exists(std::filesystem::symlink_status(argument, error));
#endif
}

void ParseCommandLine(int argc, const char* const argv[], CTessarineCommandLineInfo& info)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool isFlag = IsSwitch(argument);
        info.ParseParam(isFlag ? argument.substr(1) : argument, isFlag, i == argc - 1);
    }
}
