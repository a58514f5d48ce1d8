#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

std::vector<FolderEntry> ListFolder(const std::string& folder, std::error_code* why)
{
    std::vector<FolderEntry> entries;
    std::error_code error;
    fs::directory_iterator it(fs::path(folder), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        FolderEntry entry;
        entry.name = it->path().filename().string();
        std::error_code ignored;
        entry.isLink = it->is_symlink(ignored);
        entry.isDirectory = it->is_directory(ignored);
        entries.push_back(std::move(entry));
    }
    if (error && why)
        *why = error;
    // std::string compares its bytes as unsigned characters.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

ReadStatus ReadWholeFile(const std::string& path, std::string& bytes)
{
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status))
        return ReadStatus::NotFound;
    if (fs::is_directory(status))
        return ReadStatus::Failed;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return errno == EACCES ? ReadStatus::AccessDenied : ReadStatus::Failed;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.bad() ? ReadStatus::Failed : ReadStatus::Ok;
}

bool ReplaceFile(const std::string& path, const std::string& bytes, std::error_code* why)
{
    const auto fail = [why](std::error_code reason, const fs::path& leftover) {
        std::error_code ignored;
        fs::remove(leftover, ignored);
        if (why)
            *why = reason;
        return false;
    };
    // Through a link the file it names is replaced, and the new file keeps
    // the old one's permissions.
    std::error_code error;
    fs::path target = path;
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        const fs::path resolved = fs::canonical(path, error);
        if (!error)
            target = resolved;
    }
    const fs::path temporary = target.string() + ".saving~";
    {
        errno = 0;
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out)
            return fail(std::error_code(errno ? errno : EIO, std::generic_category()), temporary);
    }
    const fs::file_status old = fs::status(target, error);
    if (!error && fs::exists(old))
        fs::permissions(temporary, old.permissions(), error);
    fs::rename(temporary, target, error);
    if (error)
        return fail(error, temporary);
    return true;
}

FolderLock::FolderLock(const std::string& folder)
{
#ifndef _WIN32
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
#else
    (void)folder;
#endif
}

FolderLock::~FolderLock()
{
#ifndef _WIN32
    if (descriptor >= 0)
        close(descriptor);
#endif
}

bool WriteTextFile(const std::string& path, const std::string& text)
{
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}
