// Times `tessarine -b` on a large synthetic site against the floor: a plain
// copy of the files it publishes.
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int TopFolders = 8;
constexpr int SecondLevelFolders = 4; // in each top folder
constexpr int ThirdLevelFolders = 5;  // in each second-level folder
constexpr int PagesPerFolder = 50;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string Page(const std::string& title)
{
    std::string text = "<HTML><HEAD><TITLE>" + title + "</TITLE></HEAD><BODY>\n<H1>" + title +
                       "</H1>\n";
    for (int i = 0; i < 12; ++i)
        text += "<P>Some text of a page of the synthetic site, long enough to be a page.</P>\n";
    return text + "</BODY></HTML>\n";
}

// A folder with its display page, banner and pages; returns the pages written.
int MakeFolder(const fs::path& folder, const std::string& name)
{
    fs::create_directories(folder);
    WriteFile(folder / "tnFolder.htm", Page(name + " folder"));
    WriteFile(folder / "tnBanner.htm", Page(name + " banner"));
    for (int i = 0; i < PagesPerFolder; ++i) {
        char file[32];
        std::snprintf(file, sizeof file, "%02d_page_%02d.htm", i, i);
        WriteFile(folder / file, Page(name + " page " + std::to_string(i)));
    }
    return PagesPerFolder;
}

struct Site {
    int folders = 0;
    int pages = 0;
};

Site MakeSite(const fs::path& content)
{
    Site site;
    fs::create_directories(content / "images");
    WriteFile(content / "images/logo.gif", "GIF89a");
    WriteFile(content / "home.htm", Page("Home"));
    WriteFile(content / "tnBanner.htm", Page("Site banner"));
    for (int a = 0; a < TopFolders; ++a) {
        const fs::path top = content / ("section_" + std::to_string(a));
        site.pages += MakeFolder(top, "Section " + std::to_string(a));
        ++site.folders;
        for (int b = 0; b < SecondLevelFolders; ++b) {
            const fs::path second = top / ("part_" + std::to_string(b));
            site.pages += MakeFolder(second, "Part " + std::to_string(b));
            ++site.folders;
            for (int c = 0; c < ThirdLevelFolders; ++c) {
                site.pages += MakeFolder(second / ("topic_" + std::to_string(c)),
                                         "Topic " + std::to_string(c));
                ++site.folders;
            }
        }
    }
    return site;
}

struct Measure {
    double seconds = 0;
    long peakKilobytes = 0;
    int exitCode = -1;
};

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

double CopyOutput(const fs::path& from, const fs::path& to)
{
    const Clock::time_point start = Clock::now();
    fs::create_directories(to);
    fs::copy(from / "tLoom", to / "tLoom", fs::copy_options::recursive);
    fs::copy_file(from / "index.htm", to / "index.htm");
    return SecondsSince(start);
}

void CountOutput(const fs::path& folder, long& files, std::uintmax_t& bytes)
{
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            ++files;
            bytes += entry.file_size();
        }
    }
}

struct TempFolder {
    fs::path path;
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "tessarine-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temp folder");
        path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

int RunBench(const std::string& tessarine)
{
    TempFolder temp;
    const fs::path content = temp.path / "site/content";
    const Clock::time_point start = Clock::now();
    const Site site = MakeSite(content);
    std::cout << "Generated " << site.pages << " pages in " << site.folders << " folders in "
              << SecondsSince(start) << " s\n";

    const Measure publish = Publish(tessarine, content);
    if (publish.exitCode != 0) {
        std::cerr << "tessarine -b ended with exit code " << publish.exitCode << "\n";
        return 1;
    }
    const double copy = CopyOutput(temp.path / "site", temp.path / "copy");
    long files = 0;
    std::uintmax_t bytes = 0;
    CountOutput(temp.path / "copy", files, bytes);

    std::printf("\nOutput: %ld files, %.1f MiB\n\n", files, bytes / 1048576.0);
    std::printf("%-28s %12s %14s\n", "", "wall time", "peak memory");
    std::printf("%-28s %10.3f s %10.1f MiB\n", "tessarine -b", publish.seconds,
                publish.peakKilobytes / 1024.0);
    std::printf("%-28s %10.3f s %14s\n", "plain copy of the output", copy, "-");
    std::printf("%-28s %10.1f x\n", "publish / copy", publish.seconds / copy);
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
