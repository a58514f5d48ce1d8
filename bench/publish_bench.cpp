// Times `tessarine -b` on a large synthetic site against the floor: writing
// the files it publishes from memory into an empty folder. A first publish
// (no output yet) and a re-publish (the previous run's output in place) are
// timed in the same run, each with its ratio to the floor.
#include "synthetic_site.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using synthetic::MakeSite;
using synthetic::Site;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Measure {
    double seconds = 0;
    long peakKilobytes = 0;
    int exitCode = -1;
};

constexpr int Rounds = 5;

// best with the time of run where run was faster.
Measure Faster(Measure best, const Measure& run)
{
    best.seconds = std::min(best.seconds, run.seconds);
    return best;
}

// Runs tessarine -b on the content folder, its output thrown away.
Measure Publish(const std::string& tessarine, const fs::path& content)
{
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        // The run without a display is the one measured.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        execl(tessarine.c_str(), "tessarine", "-b", content.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0)
        throw std::runtime_error("wait4 failed");
    Measure measure;
    measure.seconds = SecondsSince(start);
    measure.peakKilobytes = usage.ru_maxrss;
    measure.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return measure;
}

// The published files of a site, relative path and bytes, folders first.
struct Output {
    std::vector<fs::path> folders;
    std::vector<std::pair<fs::path, std::string>> files;
    std::uintmax_t bytes = 0;
};

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Output ReadOutput(const fs::path& site)
{
    Output output;
    output.files.emplace_back("index.htm", ReadAll(site / "index.htm"));
    output.folders.push_back("tLoom");
    for (const auto& entry : fs::recursive_directory_iterator(site / "tLoom")) {
        const fs::path relative = fs::relative(entry.path(), site);
        if (entry.is_directory())
            output.folders.push_back(relative);
        else
            output.files.emplace_back(relative, ReadAll(entry.path()));
    }
    for (const auto& file : output.files)
        output.bytes += file.second.size();
    return output;
}

// The floor: every published file written from memory, one call each, into
// an empty folder.
double WriteOutput(const Output& output, const fs::path& to)
{
    const Clock::time_point start = Clock::now();
    for (const fs::path& folder : output.folders)
        fs::create_directories(to / folder);
    for (const auto& [relative, bytes] : output.files) {
        const int file = open((to / relative).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file < 0 || write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("cannot write " + (to / relative).string());
        close(file);
    }
    return SecondsSince(start);
}

long CountNodes(const fs::path& content)
{
    long nodes = 1;
    for (auto it = fs::recursive_directory_iterator(content); it != fs::recursive_directory_iterator(); ++it)
        ++nodes;
    return nodes;
}

int RunBench(const std::string& tessarine)
{
    synthetic::ScratchFolder temp;
    const fs::path content = temp.path / "site/content";
    const Clock::time_point start = Clock::now();
    const Site site = MakeSite(content);
    std::cout << "Generated " << site.pages << " pages in " << site.folders << " folders in "
              << SecondsSince(start) << " s\n";

    // The program's own memory, libraries included: a site of one page.
    const fs::path tiny = temp.path / "tiny/content";
    fs::create_directories(tiny);
    std::ofstream(tiny / "home.htm") << "<HTML></HTML>\n";
    const Measure baseline = Publish(tessarine, tiny);
    // Rounds of the three, each timed from a clean start: the output removed
    // where the run starts without it, and every write of the step before
    // on disk (sync), so that no step pays for the last one's write-back.
    // The fastest round of each counts: other work on the machine only ever
    // makes a round slower.
    const fs::path published = temp.path / "site";
    const fs::path floorFolder = temp.path / "floor";
    Measure first;
    Measure again;
    double floor = 1e9;
    Output output;
    for (int round = 0; round < Rounds; ++round) {
        fs::remove_all(published / "tLoom");
        fs::remove(published / "index.htm");
        sync();
        const Measure firstRun = Publish(tessarine, content);
        sync();
        const Measure againRun = Publish(tessarine, content);
        if (firstRun.exitCode != 0 || againRun.exitCode != 0) {
            std::cerr << "tessarine -b ended with exit code " << firstRun.exitCode << ", "
                      << againRun.exitCode << "\n";
            return 1;
        }
        // Peak memory from the first round only, before this process holds
        // any output: a child counts its parent's memory until it starts
        // the program.
        first = round == 0 ? firstRun : Faster(first, firstRun);
        again = round == 0 ? againRun : Faster(again, againRun);
        // Read once the first round is measured: the same every round.
        if (round == 0)
            output = ReadOutput(published);
        fs::remove_all(floorFolder);
        sync();
        floor = std::min(floor, WriteOutput(output, floorFolder));
    }
    const long nodes = CountNodes(content);

    std::printf("\nOutput: %zu files, %.1f MiB; %ld nodes\n\n", output.files.size(),
                output.bytes / 1048576.0, nodes);
    std::printf("%-30s %10s %8s %14s %12s\n", "", "wall time", "ratio", "peak memory",
                "per node, above a one-page site");
    const auto row = [&](const char* what, const Measure& run) {
        std::printf("%-30s %8.3f s %7.2f x %10.1f MiB %9.0f B\n", what, run.seconds,
                    run.seconds / floor, run.peakKilobytes / 1024.0,
                    (run.peakKilobytes - baseline.peakKilobytes) * 1024.0 / nodes);
    };
    row("tessarine -b, first publish", first);
    row("tessarine -b, re-publish", again);
    std::printf("%-30s %8.3f s\n", "writing the output (floor)", floor);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string tessarine = argc > 1 ? argv[1] : TESSARINE_BINARY;
    try {
        return RunBench(tessarine);
    } catch (const std::exception& error) {
        std::cerr << "publish_bench: " << error.what() << "\n";
        return 1;
    }
}
