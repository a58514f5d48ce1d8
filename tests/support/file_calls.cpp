#include "support/file_calls.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

ScriptedFileCalls::ScriptedFileCalls()
{
    SetFileCallHook(this);
}

ScriptedFileCalls::~ScriptedFileCalls()
{
    SetFileCallHook(nullptr);
}

void ScriptedFileCalls::FailAt(FileCall call, std::error_code error, const std::string& ending,
                               int count)
{
    std::lock_guard<std::mutex> guard(lock);
    stopCall = call;
    stopEnding = ending;
    stopsLeft = count;
    failure = error;
    kill = false;
}

void ScriptedFileCalls::KillAt(FileCall call, const std::string& ending, int count)
{
    FailAt(call, {}, ending, count);
    std::lock_guard<std::mutex> guard(lock);
    kill = true;
}

std::vector<ScriptedFileCalls::Call> ScriptedFileCalls::Calls()
{
    std::lock_guard<std::mutex> guard(lock);
    return calls;
}

std::error_code ScriptedFileCalls::Before(FileCall call, const std::string& path)
{
    std::lock_guard<std::mutex> guard(lock);
    calls.push_back({call, path});
    const bool matches = call == stopCall && path.size() >= stopEnding.size() &&
                         path.compare(path.size() - stopEnding.size(), std::string::npos,
                                      stopEnding) == 0;
    if (stopsLeft == 0 || !matches || --stopsLeft > 0)
        return {};
    if (kill) {
#ifdef _WIN32
        TerminateProcess(GetCurrentProcess(), KilledExitCode);
#else
        _exit(KilledExitCode);
#endif
    }
    return failure;
}

const char* FileCallName(FileCall call)
{
    switch (call) {
    case FileCall::MakeFolder:
        return "MakeFolder";
    case FileCall::Write:
        return "Write";
    case FileCall::Flush:
        return "Flush";
    case FileCall::Rename:
        return "Rename";
    case FileCall::Link:
        return "Link";
    case FileCall::FlushFolder:
        return "FlushFolder";
    }
    return "?";
}
