#include "app/program.h"

#include "app/batch_run.h"
#include "app/console_run.h"
#include "app/program_files.h"
#include "platform/shown_names.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// In the build tree the window program lies beside this one; installed, it
// lies among the programs' helpers. "" when this program's own place is
// unknown.
std::string WindowProgramPath()
{
    const std::string programFolder = ProgramFolder();
    if (programFolder.empty())
        return "";
    const fs::path folder = programFolder;
    const fs::path beside = folder / WindowProgramName;
    if (access(beside.c_str(), X_OK) == 0)
        return beside.string();
    return (folder / TESSARINE_WINDOW_FROM_BIN / WindowProgramName).lexically_normal().string();
}

// The displays the environment names, as the user would set them again.
std::string NamedDisplays()
{
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (IsSet(variable))
            named += (named.empty() ? "" : " or ") + std::string(variable) + "=" +
                     EscapedName(std::getenv(variable));
    }
    return named;
}

} // namespace

bool DisplayNamed()
{
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

std::optional<int> StartWindowProgram(int /*argc*/, char** argv,
                                      const CTessarineCommandLineInfo& commandLine)
{
    const std::string program = WindowProgramPath();
    execv(program.c_str(), argv);
    std::cerr << "Tessarine cannot start its window, " << program << ": " << std::strerror(errno)
              << "\n";
    if (commandLine.BatchPublish)
        return std::nullopt;
    return ExitNoDisplay;
}

int RunProgram(int argc, char** argv, WindowRun runWindow)
{
    // A closed standard error, such as progress piped into head, must never
    // end a run half-way: a text that cannot be written is no error of it.
    std::signal(SIGPIPE, SIG_IGN);
    CTessarineCommandLineInfo info;
    ParseCommandLine(argc, argv, info);
    if (info.ShowHelp || info.ShowVersion) {
        std::cout << (info.ShowHelp ? UsageText : VersionText);
        return 0;
    }
    if (DisplayNamed()) {
        if (const std::optional<int> exitCode = runWindow(argc, argv, info))
            return *exitCode;
    }
    if (!info.BatchPublish) {
        // A display was named only when it could not be opened.
        std::cerr << (DisplayNamed() ? "Tessarine cannot open the display " + NamedDisplays() +
                                           " to show its window.\n"
                                     : std::string("Tessarine needs a display to show its window.\n"))
                  << "Start it as `tessarine -b [PROJECT.tne | CONTENT-FOLDER]` to publish a "
                     "web site unattended.\n";
        return ExitNoDisplay;
    }
    return RunFromConsole(info);
}
