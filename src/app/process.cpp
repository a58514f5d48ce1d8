#include "app/process.h"
#include "app/program.h"

#include "app/batch_run.h"
#include "app/program_files.h"
#include "app/texts.h"
#include "platform/ui.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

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

} // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

void PrepareStandardStreams()
{
    // A closed standard error, such as progress piped into head, must never
    // end a run half-way: a text that cannot be written is no error of it.
    std::signal(SIGPIPE, SIG_IGN);
}

std::string RunningProgramFile()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? "" : program.string();
}

bool StandardErrorIsTerminal()
{
    return isatty(STDERR_FILENO);
}

std::size_t TerminalWidth()
{
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 1)
        return size.ws_col;
    return 80;
}

std::optional<int> StartWindowProgram(int /*argc*/, char** argv,
                                      const CTessarineCommandLineInfo& commandLine)
{
    const std::string program = WindowProgramPath();
    execv(program.c_str(), argv);
    // The path last: a "%2" in it stays as it is.
    std::cerr << WithValue(WithValue(AppTexts::CannotStartWindow, "%2", std::strerror(errno)),
                           "%1", program);
    if (commandLine.BatchPublish)
        return std::nullopt;
    return ExitNoDisplay;
}
