#include "support/posix_steps.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#endif

const char* WhyWithout(PosixStep step)
{
#ifdef _WIN32
    switch (step) {
    case PosixStep::SymbolicLinks:
        return "MinGW's std::filesystem makes no symbolic links on Windows, and Wine none at all";
    case PosixStep::PermissionBits:
        return "Windows has no permission bits: a file or folder stays readable to its owner";
    case PosixStep::SpecialFiles:
        return "Windows has no FIFO or device to put where a file is expected";
    case PosixStep::FileSizeLimit:
        return "Windows has no limit of the file size to cut a write short";
    case PosixStep::Terminal:
        return "Windows has no pseudo-terminal (script) to show the program's progress on";
    case PosixStep::BrokenPipe:
        return "Windows has no SIGPIPE: a write to a pipe without a reader only fails";
    case PosixStep::AnyName:
        return "Windows names hold no control characters, no \"\\\", only UTF-8, and never "
               "end in a dot";
    case PosixStep::DotNamesHidden:
        return "Windows hides no names that begin with a dot: such folders are published";
    case PosixStep::WindowProgram:
        return "tessarine.exe runs -b on its console and never hands it to the window program";
    case PosixStep::NoDisplay:
        return "Windows always has its desktop: a start without -b shows the window";
    }
    return "a POSIX step";
#else
    (void)step;
    return nullptr;
#endif
}

bool MakeFifo(const std::string& path)
{
#ifdef _WIN32
    (void)path;
    return false;
#else
    return mkfifo(path.c_str(), 0600) == 0;
#endif
}

#ifdef _WIN32
FileSizeLimit::FileSizeLimit(unsigned long long) {}
FileSizeLimit::~FileSizeLimit() {}
#else
FileSizeLimit::FileSizeLimit(unsigned long long bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    saved = limit.rlim_cur;
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = saved;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
}
#endif
