#include "app/process.h"
#include "app/console_windows.h"
#include "app/program.h"
#include "app/batch_run.h"
#include "app/program_files.h"
#include "app/texts.h"
#include "platform/files_windows.h"
#include "platform/ui.h"

#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <iostream>
#include <string>
#include <system_error>

std::vector<std::string> ProgramArguments(int /*argc*/, char** /*argv*/)
{
    int count = 0;
    wchar_t** const words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; words && i < count; ++i)
        arguments.push_back(Utf8(words[i], static_cast<int>(std::wcslen(words[i]))));
    LocalFree(words);
    return arguments;
}

void PrepareStandardStreams()
{
    // Elsewhere than on a console, the same bytes as on every other system:
    // a line ends in "\n" alone.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    WriteToConsolesAsUtf16();
}

std::string RunningProgramFile()
{
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size())
        return "";
    return Utf8(path.data(), static_cast<int>(length));
}

// A console that takes escape sequences (every one since Windows 10): NUL
// is a character device, which _isatty would take for a console.
bool StandardErrorIsTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) &&
           (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

std::size_t TerminalWidth()
{
    CONSOLE_SCREEN_BUFFER_INFO console{};
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &console)) {
        const int columns = console.srWindow.Right - console.srWindow.Left + 1;
        if (columns > 1)
            return static_cast<std::size_t>(columns);
    }
    return 80;
}

// A start from a console: -b publishes there; any other start runs the
// window program beside this one with the same command line and waits for
// it, so that the console gets its exit code, as the replaced process gives
// it on Linux. Explorer and the Start menu start the window program itself,
// which has no console.
std::optional<int> StartWindowProgram(int /*argc*/, char** /*argv*/,
                                      const CTessarineCommandLineInfo& commandLine)
{
    if (commandLine.BatchPublish)
        return std::nullopt;
    const std::string program = ProgramFolder() + "\\" + WindowProgramName + ".exe";
    std::wstring commandText = GetCommandLineW();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(Wide(program).c_str(), commandText.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &started)) {
        const std::error_code why(static_cast<int>(GetLastError()), std::system_category());
        // The path last: a "%2" in it stays as it is.
        std::cerr << WithValue(WithValue(AppTexts::CannotStartWindow, "%2", why.message()), "%1",
                               program);
        return ExitNoDisplay;
    }
    CloseHandle(started.hThread);
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD exitCode = ExitNoDisplay;
    GetExitCodeProcess(started.hProcess, &exitCode);
    CloseHandle(started.hProcess);
    return static_cast<int>(exitCode);
}
