// The scratch folder and the large synthetic site of the benchmarks: 10,000 pages in 200 folders
// (8 sections of 4 parts of 5 topics, 50 pages, a display page and a banner
// in each folder), a home page, a site banner and an images folder.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace synthetic {

namespace fs = std::filesystem;

// A folder of the system's temp folder for one run of a bench, removed with
// everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "tessarine-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temp folder");
        path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    fs::path path;
};

constexpr int TopFolders = 8;
constexpr int SecondLevelFolders = 4; // in each top folder
constexpr int ThirdLevelFolders = 5;  // in each second-level folder
constexpr int PagesPerFolder = 50;

inline void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

inline std::string Page(const std::string& title)
{
    std::string text = "<HTML><HEAD><TITLE>" + title + "</TITLE></HEAD><BODY>\n<H1>" + title +
                       "</H1>\n";
    for (int i = 0; i < 12; ++i)
        text += "<P>Some text of a page of the synthetic site, long enough to be a page.</P>\n";
    return text + "</BODY></HTML>\n";
}

// A folder with its display page, banner and pages; returns the pages written.
inline int MakeFolder(const fs::path& folder, const std::string& name)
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

// topFolders: 8 for the usual 10,000 pages, 80 for 100,000 in 2,000 folders.
inline Site MakeSite(const fs::path& content, int topFolders = TopFolders)
{
    Site site;
    fs::create_directories(content / "images");
    WriteFile(content / "images/logo.gif", "GIF89a");
    WriteFile(content / "home.htm", Page("Home"));
    WriteFile(content / "tnBanner.htm", Page("Site banner"));
    for (int a = 0; a < topFolders; ++a) {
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

} // namespace synthetic
