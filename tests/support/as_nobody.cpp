#include "support/as_nobody.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

#ifdef _WIN32
bool RunningAsRoot()
{
    return false;
}

// Windows has no user to become: a test there keeps to its own rights.
std::optional<std::string> AsNobody(const std::function<std::optional<std::string>()>&)
{
    return std::nullopt;
}
#else
bool RunningAsRoot()
{
    return geteuid() == 0;
}

std::optional<std::string> AsNobody(const std::function<std::optional<std::string>()>& body)
{
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    // What the test has printed so far is printed once, not by both.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(channel[0]);
        const uid_t nobody = 65534;
        if (setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(2);
        std::optional<std::string> text;
        try {
            text = body();
        } catch (...) {
        }
        if (!text)
            _exit(1);
        const bool written =
            write(channel[1], text->data(), text->size()) == static_cast<ssize_t>(text->size());
        // No destructor runs here: what the test owns is the parent's.
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}
#endif

void OpenToEveryone(const std::string& folder)
{
    fs::permissions(folder, fs::perms::all);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms::all);
}
