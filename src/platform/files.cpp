#include "platform/files.h"

#include "platform/file_hook.h"
#include "platform/save_names.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>
#else
#include "platform/files_windows.h"
#endif

namespace fs = std::filesystem;

namespace {

#ifndef _WIN32
std::error_code SystemError()
{
    return std::error_code(errno, std::generic_category());
}

// The system's reason for the last call that failed; an I/O error where it
// told none.
std::error_code LastSystemError()
{
    return errno ? SystemError() : std::make_error_code(std::errc::io_error);
}

// Whether the hook makes the call about to be made fail; errno then tells
// why, as after a failed system call.
bool Refused(FileCall call, const std::string& path)
{
    const std::error_code error = HookedFileCall(call, path);
    if (error)
        errno = error.value();
    return static_cast<bool>(error);
}

bool FlushFile(int file, const std::string& path)
{
    return !Refused(FileCall::Flush, path) && fsync(file) == 0;
}

// The folder that holds path, "." for a name alone.
std::string FolderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path().string() : ".";
}

void Rename(const std::string& from, const std::string& to, std::error_code& error)
{
    if (Refused(FileCall::Rename, to))
        error = std::error_code(errno, std::generic_category());
    else
        fs::rename(from, to, error);
}
#endif

#ifndef _WIN32
// What the entry is, from the type the listing gives where it gives one.
void FindEntryType(int folder, const dirent& found, FolderEntry& entry)
{
    struct stat status {};
    unsigned char type = found.d_type;
    if (type == DT_UNKNOWN && fstatat(folder, found.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0)
        type = S_ISLNK(status.st_mode) ? DT_LNK : S_ISDIR(status.st_mode) ? DT_DIR : DT_REG;
    entry.isLink = type == DT_LNK;
    entry.isDirectory = type == DT_DIR;
    if (entry.isLink && fstatat(folder, found.d_name, &status, 0) == 0)
        entry.isDirectory = S_ISDIR(status.st_mode);
}

// Straight from the system, without a path object per entry: indexing and
// the sweep of old pages list every folder of a site.
std::vector<FolderEntry> ListEntries(const std::string& folder, std::error_code& error)
{
    std::vector<FolderEntry> entries;
    DIR* listing = opendir(folder.c_str());
    if (!listing) {
        error = std::error_code(errno, std::generic_category());
        return entries;
    }
    for (;;) {
        errno = 0;
        const dirent* found = readdir(listing);
        if (!found) {
            if (errno)
                error = std::error_code(errno, std::generic_category());
            break;
        }
        const std::string_view name = found->d_name;
        if (name == "." || name == "..")
            continue;
        FolderEntry entry;
        entry.name = name;
        FindEntryType(dirfd(listing), *found, entry);
        entries.push_back(std::move(entry));
    }
    closedir(listing);
    return entries;
}
#endif

} // namespace

std::vector<FolderEntry> ListFolder(const std::string& folder, std::error_code* why)
{
    std::error_code error;
    std::vector<FolderEntry> entries = ListEntries(folder, error);
    if (error && why)
        *why = error;
    // std::string compares its bytes as unsigned characters.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

#ifndef _WIN32
PathKind KindAt(const std::string& path)
{
    std::error_code error;
    switch (fs::symlink_status(path, error).type()) {
    case fs::file_type::none:
    case fs::file_type::not_found:
        return PathKind::Nothing;
    case fs::file_type::regular:
        return PathKind::File;
    case fs::file_type::directory:
        return PathKind::Folder;
    case fs::file_type::symlink:
        return PathKind::Link;
    default:
        return PathKind::Other;
    }
}

std::string LinkText(const std::string& path)
{
    std::error_code error;
    const fs::path text = fs::read_symlink(path, error);
    return error ? "" : text.string();
}

std::string ResolvedPath(const std::string& path)
{
    std::error_code error;
    const fs::path resolved = fs::canonical(path, error);
    return error ? "" : resolved.string();
}

bool RemoveEntry(const std::string& path)
{
    std::error_code error;
    return fs::remove(path, error);
}

ReadStatus ReadRegularFile(const std::string& path, std::string& bytes, std::uintmax_t limit,
                           bool headOnly, std::error_code* why)
{
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status))
        return ReadStatus::NotFound;
    // A device, a pipe or a folder is no file to read: it may never end.
    if (!fs::is_regular_file(status))
        return ReadStatus::Failed;
    if (!headOnly && (fs::file_size(path, error) > limit || error))
        return ReadStatus::Failed;
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (why && errno)
            *why = std::error_code(errno, std::generic_category());
        return errno == EACCES ? ReadStatus::AccessDenied : ReadStatus::Failed;
    }
    if (headOnly) {
        bytes.resize(static_cast<std::size_t>(limit));
        in.read(bytes.data(), static_cast<std::streamsize>(limit));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    } else {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return in.bad() ? ReadStatus::Failed : ReadStatus::Ok;
}

namespace {

// Writes all of bytes to an open file; false when the system refuses part.
bool WriteAll(int file, std::string_view bytes, const std::string& path)
{
    if (Refused(FileCall::Write, path))
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(file, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// A new file beside target under a name nobody can guess, so that nobody who
// may create files in the folder can have put a link or a file there first:
// O_EXCL with O_NOFOLLOW opens only a file this call creates. The mode is the
// one any new file gets (0666 less the umask). name tells where it is. The
// file is locked while it is open, which tells another save that it is
// being written and not left by a save that was killed.
int CreateUnguessableBeside(const fs::path& target, std::string& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = UnguessableSaveName(target.string());
        const int file =
            open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file >= 0)
            flock(file, LOCK_EX | LOCK_NB);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

// The new file with the bytes and the old file's permissions, complete and
// still open (file), so that it stays locked until it has its final name;
// temporary tells its name.
std::error_code WriteTemporary(const fs::path& target, const std::string& bytes,
                               std::string& temporary, int& file)
{
    file = CreateUnguessableBeside(target, temporary);
    if (file < 0) {
        temporary.clear();
        return SystemError();
    }
    struct stat old {};
    if (!WriteAll(file, bytes, temporary) ||
        (stat(target.c_str(), &old) == 0 && fchmod(file, old.st_mode & 07777) != 0) ||
        !FlushFile(file, temporary))
        return SystemError();
    return {};
}

// Saves of target killed before their move left their files beside it, one
// for each: they go, but a file another save is still writing, which it
// holds locked, and what only looks like such a file.
void RemoveKilledSaves(const fs::path& target)
{
    for (const std::string& path : SaveFilesBeside(target.string())) {
        const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (file < 0)
            continue;
        // Only a file such as a save makes: the user's own, of one name.
        struct stat status {};
        if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
            status.st_uid == geteuid() && flock(file, LOCK_EX | LOCK_NB) == 0)
            unlink(path.c_str());
        close(file);
    }
}

} // namespace

bool ReplaceFile(const std::string& path, const std::string& bytes, std::error_code* why)
{
    // Through a link the file it names is replaced, and the new file keeps
    // the old one's permissions.
    std::error_code error;
    fs::path target = path;
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        const fs::path resolved = fs::canonical(path, error);
        if (!error)
            target = resolved;
    }
    std::string temporary;
    int file = -1;
    error = WriteTemporary(target, bytes, temporary, file);
    if (!error)
        Rename(temporary, target.string(), error);
    if (file >= 0 && close(file) != 0 && !error)
        error = SystemError();
    if (!error)
        FlushFolder(FolderOf(target), error);
    if (!error) {
        RemoveKilledSaves(target);
        return true;
    }
    std::error_code ignored;
    if (!temporary.empty())
        fs::remove(temporary, ignored);
    if (why)
        *why = error;
    return false;
}

bool WriteNewFile(const std::string& path, std::string_view bytes, std::error_code& why)
{
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0) {
        why = SystemError();
        return false;
    }
    const bool written = WriteAll(file, bytes, path) && FlushFile(file, path);
    if (!written)
        why = SystemError();
    if (close(file) != 0 && written)
        why = SystemError();
    if (!why)
        return true;
    unlink(path.c_str());
    return false;
}

bool FlushFolder(const std::string& folder, std::error_code& why)
{
    if (Refused(FileCall::FlushFolder, folder)) {
        why = SystemError();
        return false;
    }
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) {
        why = SystemError();
        return false;
    }
    // Some file systems cannot flush a folder, and say so: their names are
    // as safe as they can make them.
    const bool flushed = fsync(file) == 0 || errno == EINVAL || errno == EROFS;
    if (!flushed)
        why = SystemError();
    close(file);
    return flushed;
}

bool RenameWhereNothingIs(const std::string& from, const std::string& path, std::error_code& why)
{
    if (Refused(FileCall::Rename, path)) {
        why = SystemError();
        return false;
    }
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) {
        why = SystemError();
        return false;
    }
    // A file system that cannot refuse to replace: the look and the move
    // are two steps.
    if (KindAt(path) != PathKind::Nothing) {
        why = std::make_error_code(std::errc::file_exists);
        return false;
    }
    if (rename(from.c_str(), path.c_str()) == 0)
        return true;
    why = SystemError();
    return false;
}

bool CreateFolder(const std::string& path, std::error_code& why)
{
    if (!Refused(FileCall::MakeFolder, path) && mkdir(path.c_str(), 0777) == 0)
        return true;
    why = std::error_code(errno, std::generic_category());
    return false;
}

namespace {

std::int64_t Nanoseconds(const timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

bool ReadFileStamp(const std::string& path, FileStamp& stamp)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1)
        return false;
    stamp = {static_cast<std::uint64_t>(status.st_size), Nanoseconds(status.st_mtim),
             Nanoseconds(status.st_ctim)};
    return true;
}

bool WrittenSinceSystemStart(const std::string& path)
{
    struct stat status {};
    timespec now {};
    timespec sinceStart {};
    if (stat(path.c_str(), &status) != 0 || clock_gettime(CLOCK_REALTIME, &now) != 0 ||
        clock_gettime(CLOCK_BOOTTIME, &sinceStart) != 0)
        return false;
    return Nanoseconds(status.st_mtim) > Nanoseconds(now) - Nanoseconds(sinceStart);
}

std::string UserCacheFolder()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // A relative one is ignored, as the XDG base directory rules have it.
    if (cache && cache[0] == '/')
        return cache;
    const char* home = std::getenv("HOME");
    return home && home[0] ? std::string(home) + "/.cache" : std::string();
}

FolderLock::FolderLock(const std::string& folder, const Busy& busy)
{
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    const auto take = [this](int how) {
        int result;
        while ((result = flock(descriptor, how)) != 0 && errno == EINTR) {
        }
        return result == 0;
    };
    if (take(LOCK_EX | LOCK_NB) || errno != EWOULDBLOCK)
        return;
    if (!busy) {
        take(LOCK_EX);
    } else if (!busy([&take] { return take(LOCK_EX | LOCK_NB); })) {
        gaveUp = true;
        close(descriptor);
        descriptor = -1;
    }
}

FolderLock::~FolderLock()
{
    if (descriptor >= 0)
        close(descriptor);
}
#endif

namespace {

#ifndef _WIN32
// A file of its own to write over: a link at path, symbolic or hard, is
// replaced by a new file rather than written through to what it shares.
// size tells how long the file is.
int OpenOwnFile(const std::string& path, off_t& size)
{
    int file = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    struct stat status {};
    if (file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1) {
        size = status.st_size;
        return file;
    }
    size = 0;
    if (file < 0 && errno != ELOOP)
        return -1;
    if (file >= 0)
        close(file);
    unlink(path.c_str());
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// Whether the open file, size bytes long, holds exactly bytes.
bool HoldsExactly(int file, off_t size, std::string_view bytes)
{
    if (size != static_cast<off_t>(bytes.size()))
        return false;
    char chunk[32 * 1024];
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t want = std::min(sizeof chunk, bytes.size() - done);
        const ssize_t got = pread(file, chunk, want, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || std::memcmp(chunk, bytes.data() + done, static_cast<std::size_t>(got)) != 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// Whether path is a regular file of its own (no link to it, symbolic or
// hard) that holds exactly bytes.
bool FileHoldsExactly(const std::string& path, std::string_view bytes)
{
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat status {};
    const bool same = fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
                      status.st_nlink == 1 && HoldsExactly(file, status.st_size, bytes);
    close(file);
    return same;
}

// One call for the whole file where the system takes it: a site writes
// thousands of pages. An existing file is written over and then cut to its
// new length, never truncated to nothing first: file systems such as ext4
// flush a file emptied and rewritten at once when it is closed, which costs
// more than all the rest of the write. A file that could not be written
// completely is removed, as it would be missing had it been created anew.
// flush: the bytes reach the device before the file is closed, written or
// found there.
WriteOutcome WriteBytes(const std::string& path, std::string_view bytes, bool flush = false)
{
    off_t oldSize = 0;
    const int file = OpenOwnFile(path, oldSize);
    if (file < 0)
        return WriteOutcome::Failed;
    // An empty text is never compared: the open may have just made the file.
    if (!bytes.empty() && HoldsExactly(file, oldSize, bytes)) {
        const bool flushed = !flush || FlushFile(file, path);
        close(file);
        return flushed ? WriteOutcome::Unchanged : WriteOutcome::Failed;
    }
    const off_t size = static_cast<off_t>(bytes.size());
    const bool complete = WriteAll(file, bytes, path) &&
                          (oldSize <= size || ftruncate(file, size) == 0) &&
                          (!flush || FlushFile(file, path));
    const int reason = errno;
    if (close(file) == 0 && complete)
        return WriteOutcome::Written;
    unlink(path.c_str());
    errno = complete ? errno : reason;
    return WriteOutcome::Failed;
}

// A name beside path that no page of the site has, for a file being written.
std::string TemporaryBeside(const std::string& path)
{
    const fs::path target(path);
    return (target.parent_path() / ("." + target.filename().string() + ".writing~")).string();
}

// What stands at path already: a file is there, a folder is in the way.
WriteOutcome Occupied(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error) ? WriteOutcome::Failed : WriteOutcome::AlreadyThere;
}

// Moves temporary to path unless something is there already; the move
// cannot replace a file that appears meanwhile.
WriteOutcome MoveIntoPlace(const std::string& temporary, const std::string& path)
{
    if (!Refused(FileCall::Link, path) && link(temporary.c_str(), path.c_str()) == 0)
        return WriteOutcome::Written;
    if (errno == EEXIST)
        return Occupied(path);
    if (errno != EPERM && errno != EOPNOTSUPP)
        return WriteOutcome::Failed;
    // A file system without hard links: the check and the move are two steps.
    std::error_code error;
    if (fs::exists(fs::symlink_status(path, error)))
        return Occupied(path);
    Rename(temporary, path, error);
    return error ? WriteOutcome::Failed : WriteOutcome::Written;
}

// Written whole to a file of no name in path's folder, flushed, then linked
// to path where nothing is: a run killed at any step leaves nothing in the
// folder but, once linked, the whole file. False where the system has no
// such files, and nothing was done.
bool CreateNameless(const std::string& path, std::string_view bytes, WriteOutcome& outcome)
{
#ifdef O_TMPFILE
    const fs::path folder = fs::path(path).parent_path();
    const int file =
        open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (file < 0)
        return false;
    // Linked through its descriptor's name in /proc, which any user may do.
    const std::string self = "/proc/self/fd/" + std::to_string(file);
    bool done = true;
    outcome = WriteOutcome::Failed;
    if (WriteAll(file, bytes, path) && FlushFile(file, path) && !Refused(FileCall::Link, path)) {
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
            outcome = WriteOutcome::Written;
        else if (errno == EEXIST)
            outcome = Occupied(path);
        else
            done = errno != ENOENT; // no /proc
    }
    close(file);
    return done;
#else
    return false;
#endif
}

// Written to a name of its own beside path, flushed, then moved to path.
WriteOutcome WriteBesideAndMove(const std::string& path, std::string_view bytes, WriteMode mode)
{
    const std::string temporary = TemporaryBeside(path);
    WriteOutcome outcome = WriteOutcome::Failed;
    std::error_code error;
    if (WriteBytes(temporary, bytes, true) != WriteOutcome::Failed) {
        if (mode == WriteMode::Create) {
            outcome = MoveIntoPlace(temporary, path);
        } else {
            Rename(temporary, path, error);
            outcome = error ? WriteOutcome::Failed : WriteOutcome::Written;
        }
    }
    // The reason of a failure stays what it was: the file may be gone.
    const int reason = errno;
    fs::remove(temporary, error);
    errno = reason;
    return outcome;
}

WriteOutcome WriteAsModeSays(const std::string& path, std::string_view bytes, WriteMode mode)
{
    if (mode == WriteMode::Truncate)
        return WriteBytes(path, bytes);
    if (mode == WriteMode::Replace && FileHoldsExactly(path, bytes))
        return WriteOutcome::Unchanged;
    WriteOutcome outcome = WriteOutcome::Failed;
    if (mode != WriteMode::Create || !CreateNameless(path, bytes, outcome))
        outcome = WriteBesideAndMove(path, bytes, mode);
    std::error_code error;
    if (outcome == WriteOutcome::Written && !FlushFolder(FolderOf(path), error))
        return WriteOutcome::Failed;
    return outcome;
}

WriteOutcome WriteFileBytes(const std::string& path, std::string_view bytes, WriteMode mode,
                            std::error_code& why)
{
    errno = 0;
    const WriteOutcome outcome = WriteAsModeSays(path, bytes, mode);
    if (outcome == WriteOutcome::Failed)
        why = LastSystemError();
    return outcome;
}
#endif

// The next line feed from at, or end.
const char* NextLineFeed(const char* at, const char* end)
{
    const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
    return found ? static_cast<const char*>(found) : end;
}

} // namespace

// Room for the worst case, every byte a line feed, so that one pass converts
// a page: memchr finds line feeds many bytes at a time, and a site's pages
// hold tens of megabytes.
std::string_view TextFileWriter::WithCarriageReturns(const std::string& text)
{
    if (capacity < 2 * text.size()) {
        capacity = 2 * text.size();
        bytes = std::make_unique<char[]>(capacity);
    }
    char* out = bytes.get();
    const char* const end = text.data() + text.size();
    for (const char* line = text.data();;) {
        const char* const lineEnd = NextLineFeed(line, end);
        out = std::copy(line, lineEnd, out);
        if (lineEnd == end)
            break;
        *out++ = '\r';
        *out++ = '\n';
        line = lineEnd + 1;
    }
    return std::string_view(bytes.get(), static_cast<std::size_t>(out - bytes.get()));
}

WriteOutcome TextFileWriter::Write(const std::string& path, const std::string& text,
                                   WriteMode mode, std::optional<FileStamp>* stamp)
{
    std::error_code why;
    const WriteOutcome outcome = WriteFileBytes(path, WithCarriageReturns(text), mode, why);
    if (outcome == WriteOutcome::Failed)
        lastFailure = why;
    // Looked at once the file is closed: some systems set its time as late
    // as that.
    FileStamp found;
    if (stamp && (outcome == WriteOutcome::Written || outcome == WriteOutcome::Unchanged) &&
        ReadFileStamp(path, found))
        *stamp = found;
    return outcome;
}
