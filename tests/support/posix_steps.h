// Steps that some tests take which only a POSIX system offers. Where the
// system lacks one, the test is skipped with the reason, said the same way by
// every test that needs the step.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

enum class PosixStep {
    SymbolicLinks,   // made with std::filesystem
    PermissionBits,  // a file or folder its owner may not read, a mode, a umask
    SpecialFiles,    // a FIFO or a device where a file is expected
    FileSizeLimit,   // a write cut short as on a full disk (RLIMIT_FSIZE)
    Terminal,        // a pseudo-terminal for the program's standard error
    BrokenPipe,      // a standard error whose reader is gone (SIGPIPE)
    AnyName,         // names holding control characters, "\\", bytes beyond UTF-8, or
                     // ending in a dot
    DotNamesHidden,  // names beginning with a dot hidden, as POSIX tools hide them
    WindowProgram,   // the window program the program hands a start to
    NoDisplay,       // a start without a display, where the window cannot show
};

// Why this system cannot take step; nullptr where it can.
const char* WhyWithout(PosixStep step);

// Makes a FIFO at path, where the system has them.
bool MakeFifo(const std::string& path);

// While it lives, files may grow to a few bytes only, where the system
// limits them: every longer write fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long saved = 0;
    void (*previousHandler)(int) = nullptr;
};

// Skips the test, saying why, where this system cannot take step.
#define SKIP_WITHOUT(step)                                                                         \
    do {                                                                                           \
        if (const char* why = WhyWithout(step))                                                    \
            GTEST_SKIP() << why;                                                                   \
    } while (false)
