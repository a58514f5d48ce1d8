#include "support/started_program.h"

#ifdef _WIN32
#include "platform/files_windows.h"

#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#endif

#include <cstring>

namespace {

// Whether an environment entry sets DISPLAY or WAYLAND_DISPLAY.
template <typename Char>
bool NamesADisplay(const Char* entry)
{
    for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY="}) {
        std::size_t at = 0;
        while (name[at] && entry[at] == static_cast<Char>(name[at]))
            ++at;
        if (!name[at])
            return true;
    }
    return false;
}

} // namespace

int RunProgram(const ProgramStart& start)
{
    return StartedProgram(start).Wait();
}

StartedProgram::~StartedProgram()
{
    Wait();
}

#ifdef _WIN32

const char* const NullFile = "NUL";

namespace {

// One argument as the C runtime's parser splits a command line back: in
// quotes, a quote escaped, and the backslashes before a quote doubled.
std::wstring QuotedArgument(const std::wstring& argument)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

// The test's environment without a display named, with the variables added:
// a block of entries, each ended by a null character, and one more at the
// end.
std::wstring EnvironmentBlock(const std::vector<std::string>& variables)
{
    std::wstring block;
    wchar_t* const inherited = GetEnvironmentStringsW();
    for (const wchar_t* entry = inherited; *entry; entry += std::wcslen(entry) + 1) {
        if (!NamesADisplay(entry))
            block.append(entry, std::wcslen(entry) + 1);
    }
    FreeEnvironmentStringsW(inherited);
    for (const std::string& variable : variables)
        block += Wide(variable) + L'\0';
    return block + L'\0';
}

HANDLE OpenStandardFile(const std::string& path, bool forWriting)
{
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return CreateFileW(Wide(path).c_str(), forWriting ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
                       forWriting ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

StartedProgram::StartedProgram(const ProgramStart& start)
{
    std::wstring commandLine;
    for (const std::string& word : start.command)
        commandLine += (commandLine.empty() ? L"" : L" ") + QuotedArgument(Wide(word));
    std::wstring environment = EnvironmentBlock(start.variables);
    const HANDLE streams[] = {OpenStandardFile(start.input, false),
                              OpenStandardFile(start.output, true),
                              OpenStandardFile(start.errors, true)};
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = streams[0];
    startup.hStdOutput = streams[1];
    startup.hStdError = streams[2];
    PROCESS_INFORMATION started{};
    const std::wstring folder = Wide(start.workingFolder);
    if (CreateProcessW(Wide(start.command.front()).c_str(), commandLine.data(), nullptr, nullptr,
                       TRUE, CREATE_UNICODE_ENVIRONMENT, environment.data(),
                       folder.empty() ? nullptr : folder.c_str(), &startup, &started)) {
        CloseHandle(started.hThread);
        process = started.hProcess;
    } else {
        ended = true;
    }
    for (HANDLE stream : streams) {
        if (stream != INVALID_HANDLE_VALUE)
            CloseHandle(stream);
    }
}

bool StartedProgram::HasEnded()
{
    if (!ended && WaitForSingleObject(process, 0) == WAIT_OBJECT_0)
        Wait();
    return ended;
}

int StartedProgram::Wait()
{
    if (ended)
        return exitCode;
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(process, &code))
        exitCode = static_cast<int>(code);
    CloseHandle(process);
    ended = true;
    return exitCode;
}

#else

const char* const NullFile = "/dev/null";

extern char** environ;

StartedProgram::StartedProgram(const ProgramStart& start)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        if (!NamesADisplay(*entry))
            environment.push_back(*entry);
    }
    environment.insert(environment.end(), start.variables.begin(), start.variables.end());
    const auto pointers = [](std::vector<std::string>& words) {
        std::vector<char*> list;
        for (std::string& word : words)
            list.push_back(word.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<std::string> command = start.command;
    const std::vector<char*> arguments = pointers(command);
    const std::vector<char*> variables = pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, start.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, start.output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0666);
    posix_spawn_file_actions_addopen(&actions, 2, start.errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (!start.workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, start.workingFolder.c_str());
    pid_t child = -1;
    if (posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(),
                     variables.data()) == 0)
        id = child;
    else
        ended = true;
    posix_spawn_file_actions_destroy(&actions);
}

bool StartedProgram::HasEnded()
{
    int status = 0;
    if (!ended && waitpid(id, &status, WNOHANG) == id) {
        ended = true;
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return ended;
}

int StartedProgram::Wait()
{
    int status = 0;
    if (!ended && waitpid(id, &status, 0) == id)
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ended = true;
    return exitCode;
}

#endif
