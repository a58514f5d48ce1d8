// Times `tessarine -b` on a large synthetic site against the floor: writing
// the files it publishes from memory into an empty folder. A first publish
// (no output yet), a re-publish of the unchanged site, and a re-publish
// after one page's title changed are timed in the same run, each with its
// ratio to the floor; the unchanged re-publish also counts the published
// files it touched. With --large the site has 100,000 pages in 2,000
// folders instead of 10,000 in 200.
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
#include <map>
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

// How a run knew its pages, as it says with TESSARINE_PAGE_COUNTS set.
struct PageCounts {
    long composed = -1;
    long compared = -1; // composed, and found unchanged
    long vouched = -1;  // neither composed nor read
};

struct Measure {
    double seconds = 0;
    double processorSeconds = 0; // user and system, of every thread
    long peakKilobytes = 0;
    int exitCode = -1;
    PageCounts pages;
};

constexpr int Rounds = 5;

// best with the times of run where run was faster.
Measure Faster(Measure best, const Measure& run)
{
    best.seconds = std::min(best.seconds, run.seconds);
    best.processorSeconds = std::min(best.processorSeconds, run.processorSeconds);
    return best;
}

double Seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

double ProcessorSeconds(const rusage& usage)
{
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

std::string CountsText(const PageCounts& counts)
{
    return std::to_string(counts.composed) + "/" + std::to_string(counts.compared) + "/" +
           std::to_string(counts.vouched);
}

PageCounts ReadPageCounts(const fs::path& log)
{
    PageCounts counts;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
        std::sscanf(line.c_str(), "Pages composed: %ld, found unchanged: %ld, vouched for: %ld",
                    &counts.composed, &counts.compared, &counts.vouched);
    return counts;
}

// Runs tessarine -b on the content folder; of what it says, only its page
// counts are kept (log is where it says it).
Measure Publish(const std::string& tessarine, const fs::path& content, const fs::path& log)
{
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        const int null = open("/dev/null", O_RDWR);
        const int said = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(said, STDERR_FILENO);
        // The run without a display is the one measured.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("TESSARINE_PAGE_COUNTS", "1", 1);
        execl(tessarine.c_str(), "tessarine", "-b", content.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0)
        throw std::runtime_error("wait4 failed");
    Measure measure;
    measure.seconds = SecondsSince(start);
    measure.processorSeconds = ProcessorSeconds(usage);
    measure.peakKilobytes = usage.ru_maxrss;
    measure.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    measure.pages = ReadPageCounts(log);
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
// an empty folder. Its wall time, and its processor time in processorSeconds.
double WriteOutput(const Output& output, const fs::path& to, double& processorSeconds)
{
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const Clock::time_point start = Clock::now();
    for (const fs::path& folder : output.folders)
        fs::create_directories(to / folder);
    for (const auto& [relative, bytes] : output.files) {
        const int file = open((to / relative).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file < 0 || write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("cannot write " + (to / relative).string());
        close(file);
    }
    const double seconds = SecondsSince(start);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    processorSeconds = ProcessorSeconds(after) - ProcessorSeconds(before);
    return seconds;
}

long CountNodes(const fs::path& content)
{
    long nodes = 1;
    for (auto it = fs::recursive_directory_iterator(content); it != fs::recursive_directory_iterator(); ++it)
        ++nodes;
    return nodes;
}

// Every published file with its modification time.
std::map<fs::path, fs::file_time_type> Stamps(const fs::path& site)
{
    std::map<fs::path, fs::file_time_type> stamps;
    stamps[site / "index.htm"] = fs::last_write_time(site / "index.htm");
    for (const auto& entry : fs::recursive_directory_iterator(site / "tLoom"))
        if (entry.is_regular_file())
            stamps[entry.path()] = entry.last_write_time();
    return stamps;
}

// Files written, made or removed between two stamps.
long Touched(const std::map<fs::path, fs::file_time_type>& before,
             const std::map<fs::path, fs::file_time_type>& after)
{
    long touched = 0;
    for (const auto& [path, time] : after) {
        const auto old = before.find(path);
        touched += old == before.end() || old->second != time;
    }
    for (const auto& entry : before)
        touched += !after.count(entry.first);
    return touched;
}

// One page's title changes: the page is renamed back and forth.
void ChangeOneTitle(const fs::path& content, int round)
{
    const fs::path folder = content / "section_0/part_0/topic_0";
    const fs::path names[] = {folder / "00_page_00.htm", folder / "00_page_00_renamed.htm"};
    fs::rename(names[round % 2], names[(round + 1) % 2]);
}

int RunBench(const std::string& tessarine, int topFolders)
{
    synthetic::ScratchFolder temp;
    // The runs record their pages in a cache folder of the bench's own,
    // which goes with the rest.
    setenv("XDG_CACHE_HOME", (temp.path / "cache").c_str(), 1);
    const fs::path content = temp.path / "site/content";
    const Clock::time_point start = Clock::now();
    const Site site = MakeSite(content, topFolders);
    std::cout << "Generated " << site.pages << " pages in " << site.folders << " folders in "
              << SecondsSince(start) << " s\n";

    // The program's own memory, libraries included: a site of one page.
    const fs::path tiny = temp.path / "tiny/content";
    fs::create_directories(tiny);
    std::ofstream(tiny / "home.htm") << "<HTML></HTML>\n";
    const fs::path log = temp.path / "said.txt";
    const Measure baseline = Publish(tessarine, tiny, log);
    // Rounds of the four, each timed from a clean start: the output removed
    // where the run starts without it, and every write of the step before
    // on disk (sync), so that no step pays for the last one's write-back.
    // The fastest round of each counts: other work on the machine only ever
    // makes a round slower.
    const fs::path published = temp.path / "site";
    const fs::path floorFolder = temp.path / "floor";
    Measure first;
    Measure unchanged;
    Measure oneTitle;
    long touched = 0;
    double floor = 1e9;
    double floorProcessor = 1e9;
    Output output;
    std::printf("Pages composed / found unchanged / vouched for, by round:\n");
    for (int round = 0; round < Rounds; ++round) {
        fs::remove_all(published / "tLoom");
        fs::remove(published / "index.htm");
        sync();
        const Measure firstRun = Publish(tessarine, content, log);
        sync();
        const auto before = Stamps(published);
        const Measure unchangedRun = Publish(tessarine, content, log);
        touched = std::max(touched, Touched(before, Stamps(published)));
        ChangeOneTitle(content, round);
        sync();
        const Measure oneTitleRun = Publish(tessarine, content, log);
        std::printf("  round %d: first %s, unchanged %s, one title changed %s\n", round + 1,
                    CountsText(firstRun.pages).c_str(), CountsText(unchangedRun.pages).c_str(),
                    CountsText(oneTitleRun.pages).c_str());
        for (const Measure& run : {firstRun, unchangedRun, oneTitleRun}) {
            if (run.exitCode != 0) {
                std::cerr << "tessarine -b ended with exit code " << run.exitCode << "\n";
                return 1;
            }
        }
        // Peak memory from the first round only, before this process holds
        // any output: a child counts its parent's memory until it starts
        // the program.
        first = round == 0 ? firstRun : Faster(first, firstRun);
        unchanged = round == 0 ? unchangedRun : Faster(unchanged, unchangedRun);
        oneTitle = round == 0 ? oneTitleRun : Faster(oneTitle, oneTitleRun);
        // Read once the first round is measured: the same every round.
        if (round == 0)
            output = ReadOutput(published);
        fs::remove_all(floorFolder);
        sync();
        double processor = 0;
        floor = std::min(floor, WriteOutput(output, floorFolder, processor));
        floorProcessor = std::min(floorProcessor, processor);
    }
    const long nodes = CountNodes(content);

    std::printf("\nOutput: %zu files, %.1f MiB; %ld nodes\n\n", output.files.size(),
                output.bytes / 1048576.0, nodes);
    std::printf("%-44s %10s %8s %12s %8s %14s %12s\n", "", "wall time", "ratio", "processor",
                "ratio", "peak memory", "per node, above a one-page site");
    const auto row = [&](const char* what, const Measure& run) {
        std::printf("%-44s %8.3f s %7.2f x %10.3f s %7.2f x %10.1f MiB %9.0f B\n", what,
                    run.seconds, run.seconds / floor, run.processorSeconds,
                    run.processorSeconds / floorProcessor, run.peakKilobytes / 1024.0,
                    (run.peakKilobytes - baseline.peakKilobytes) * 1024.0 / nodes);
    };
    row("tessarine -b, first publish", first);
    row("tessarine -b, re-publish, one title changed", oneTitle);
    row("tessarine -b, re-publish, nothing changed", unchanged);
    std::printf("%-44s %8.3f s %19.3f s\n", "writing the output (floor)", floor, floorProcessor);
    std::printf("\nFiles touched by the re-publish of the unchanged site: %ld\n", touched);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    std::string tessarine = TESSARINE_BINARY;
    int topFolders = synthetic::TopFolders;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--large")
            topFolders = 10 * synthetic::TopFolders;
        else
            tessarine = argv[i];
    }
    try {
        return RunBench(tessarine, topFolders);
    } catch (const std::exception& error) {
        std::cerr << "publish_bench: " << error.what() << "\n";
        return 1;
    }
}
