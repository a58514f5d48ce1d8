// The file calls of a run as a test scripts them: every call recorded in the
// order made, and one chosen call failing with a chosen error or ending the
// process there, as a kill or a power cut would, at that call and no other
// whatever the machine's timing.
#pragma once

#include "platform/file_hook.h"

#include <mutex>
#include <string>
#include <system_error>
#include <vector>

// The exit code of a process ended by KillAt.
constexpr int KilledExitCode = 137;

class ScriptedFileCalls : public FileCallHook {
public:
    struct Call {
        FileCall call;
        std::string path;
        bool operator==(const Call& other) const
        {
            return call == other.call && path == other.path;
        }
    };

    // Installs itself for its lifetime.
    ScriptedFileCalls();
    ~ScriptedFileCalls() override;
    ScriptedFileCalls(const ScriptedFileCalls&) = delete;
    ScriptedFileCalls& operator=(const ScriptedFileCalls&) = delete;

    // The count-th call (from 1) of that kind on a path ending with ending
    // fails with error, or ends the process at once: no destructor runs and
    // nothing is flushed, as when the process is killed.
    void FailAt(FileCall call, std::error_code error, const std::string& ending = "", int count = 1);
    void KillAt(FileCall call, const std::string& ending = "", int count = 1);

    // Every call seen so far, in order.
    std::vector<Call> Calls();

    std::error_code Before(FileCall call, const std::string& path) override;

private:
    std::mutex lock;
    std::vector<Call> calls;
    FileCall stopCall = FileCall::Write;
    std::string stopEnding;
    int stopsLeft = 0; // matching calls before the chosen one, plus one
    std::error_code failure;
    bool kill = false;
};

// How a failure reads in a test's name or trace.
const char* FileCallName(FileCall call);
