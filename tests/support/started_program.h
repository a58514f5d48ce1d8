// A program started as a user starts it from a shell, without a display
// named in its environment: in a working folder, its standard streams from
// and to files.
#pragma once

#include <string>
#include <vector>

// The system's empty file: reading it ends at once, writing to it keeps
// nothing.
extern const char* const NullFile;

struct ProgramStart {
    // The program and its arguments; on POSIX, words may come first that
    // run it, such as a change of user.
    std::vector<std::string> command;
    // Where it runs; the test's own working folder when "".
    std::string workingFolder;
    std::string input = NullFile;
    std::string output = NullFile;
    std::string errors = NullFile;
    // Variables added to its environment, each "NAME=value".
    std::vector<std::string> variables;
};

class StartedProgram {
public:
    explicit StartedProgram(const ProgramStart& start);
    // Waits for it to end.
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Whether it has ended (or never started); never waits.
    bool HasEnded();
    // Waits for its end: its exit code, or -1 when it did not exit by itself
    // or could not be started.
    int Wait();

private:
#ifdef _WIN32
    void* process = nullptr;
#else
    int id = -1;
#endif
    bool ended = false;
    int exitCode = -1;
};

// Runs the program to its end: its exit code, as Wait gives it.
int RunProgram(const ProgramStart& start);
