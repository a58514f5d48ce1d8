#include "support/temp_folder.h"

#include "platform/files.h"
#ifdef _WIN32
#include "platform/files_windows.h"
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    std::string temp = fs::temp_directory_path().u8string();
    // Windows names its temp folder with a separator at the end.
    if (!temp.empty() && temp.back() == PathSeparator)
        temp.pop_back();
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = temp + PathSeparator + "tessarine-test-" +
                                      std::to_string(random());
        std::error_code error;
        if (CreateFolder(candidate, error)) {
            path = candidate;
            return;
        }
        if (error != std::errc::file_exists)
            break;
    }
    throw std::runtime_error("cannot create a temp folder");
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // Tests may have taken write permission away from some folders.
    // An entry the library cannot take ends the walk, never repeats it.
    for (auto it = fs::recursive_directory_iterator(fs::u8path(path), ignored);
         !ignored && it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        if (!it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(fs::u8path(path), ignored);
}

namespace {

// Every publish records its pages in the user's cache folder. A test
// program's runs, and those of the programs it starts, which inherit its
// environment, record them in a scratch folder of its own instead, removed
// when it ends: no test reads or writes the user's real cache.
struct ScratchUserCache {
    TempFolder folder;

    ScratchUserCache()
    {
#ifdef _WIN32
        _wputenv_s(L"LOCALAPPDATA", Wide(folder.Path()).c_str());
#else
        setenv("XDG_CACHE_HOME", folder.Path().c_str(), 1);
#endif
    }
};

const ScratchUserCache scratchUserCache;

} // namespace

std::string TempFolder::operator/(const std::string& relative) const
{
    return InFolder(path, relative);
}

std::string InFolder(const std::string& folder, const std::string& relative)
{
    std::string joined = folder + PathSeparator + relative;
    std::replace(joined.begin() + folder.size(), joined.end(), '/', PathSeparator);
    return joined;
}

void TempFolder::MakeFolder(const std::string& relative) const
{
    fs::create_directories(fs::u8path(*this / relative));
}

void TempFolder::MakeFile(const std::string& relative, const std::string& bytes) const
{
    const fs::path file = fs::u8path(*this / relative);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& path)
{
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

bool Exists(const std::string& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(fs::u8path(path), ignored));
}
