#include "app/command_line.h"

#include "platform/ascii.h"

#include <filesystem>
#include <system_error>

// Whether a parameter is the last one matters only to shell commands that
// this program does not take.
void CTessarineCommandLineInfo::ParseParam(const std::string& param, bool isFlag,
                                           bool /*isLast*/)
{
    if (isFlag)
        BatchPublish = EqualsIgnoringAsciiCase(param, "b");
    else if (FileName.empty())
        FileName = param;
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
