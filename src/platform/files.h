// File-system helpers shared by the core: the platform's path separator,
// what stands at a path, a folder listing in a fixed order, whole-file reads
// and writes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
constexpr char PathSeparator = '\\';
#else
constexpr char PathSeparator = '/';
#endif

struct FolderEntry {
    std::string name;
    bool isDirectory = false; // a link to a directory counts as one
    bool isLink = false;
};

// The entries of a folder, "." and ".." left out, in byte-wise order of their
// names (unsigned bytes, a proper prefix first) whatever order the file
// system lists them in. A folder that cannot be read has no entries, and why
// tells the reason when it is wanted.
std::vector<FolderEntry> ListFolder(const std::string& folder, std::error_code* why = nullptr);

// What stands at a path: a link is itself (symbolic, or on Windows a
// junction too), never what it leads to.
enum class PathKind { Nothing, File, Folder, Link, Other };
PathKind KindAt(const std::string& path);

// The path a link holds, as it was made; "" where path is no link that can
// be read.
std::string LinkText(const std::string& path);

// The path with every link along it resolved, absolute; "" where nothing is
// at it or it cannot be resolved.
std::string ResolvedPath(const std::string& path);

// Removes the file, the empty folder or the link (never what it leads to)
// at path; false where it could not.
bool RemoveEntry(const std::string& path);

enum class ReadStatus { Ok, NotFound, AccessDenied, Failed };

// Reads a regular file into bytes: the whole of it, refused when larger than
// limit, or with headOnly its first limit bytes (all of it when shorter). why
// tells the system's reason for a failure when it is wanted.
ReadStatus ReadRegularFile(const std::string& path, std::string& bytes, std::uintmax_t limit,
                           bool headOnly, std::error_code* why);

inline ReadStatus ReadWholeFile(const std::string& path, std::string& bytes,
                                std::uintmax_t limit = UINTMAX_MAX, std::error_code* why = nullptr)
{
    return ReadRegularFile(path, bytes, limit, false, why);
}

inline ReadStatus ReadFileHead(const std::string& path, std::string& bytes, std::size_t length)
{
    return ReadRegularFile(path, bytes, length, true, nullptr);
}

// Writes bytes to a new file beside path and moves it over path only once it
// is complete and flushed to the device, then flushes the folder's names, so
// that neither a failed write nor a power cut destroys the previous file. Files
// that saves of path killed before their move left beside it are removed. On
// failure, why tells the system's reason when it is wanted.
bool ReplaceFile(const std::string& path, const std::string& bytes,
                 std::error_code* why = nullptr);

// Writes bytes to a new file at path, where nothing is, and flushes them to
// the device. A file that could not be written whole is removed again.
bool WriteNewFile(const std::string& path, std::string_view bytes, std::error_code& why);

// Flushes the names in a folder to the device: a file renamed or linked
// into it survives a power cut only once its folder is flushed.
bool FlushFolder(const std::string& folder, std::error_code& why);

// Moves a file or a folder to path only where nothing is: never over what
// appears there meanwhile, an empty folder included.
bool RenameWhereNothingIs(const std::string& from, const std::string& path,
                          std::error_code& why);

// Creates a folder where nothing is. On failure, why tells the system's
// reason: std::errc::file_exists when something is there already.
bool CreateFolder(const std::string& path, std::error_code& why);

// Holds an advisory lock on a folder for its lifetime. A folder that cannot
// be opened is not locked.
class FolderLock {
public:
    // Asked once when another process holds the lock: it waits, calling
    // tryAgain until that takes the lock (true), or gives up (false).
    using Busy = std::function<bool(const std::function<bool()>& tryAgain)>;

    // Without busy, waits as long as another process holds the lock.
    explicit FolderLock(const std::string& folder, const Busy& busy = {});
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // busy gave up: the lock is not held.
    bool GaveUp() const { return gaveUp; }

private:
#ifdef _WIN32
    void* file = nullptr;
#else
    int descriptor = -1;
#endif
    bool gaveUp = false;
};

// How a text file reaches its path.
enum class WriteMode {
    Truncate, // created or truncated, and written in place
    Replace,  // written beside it, then moved over it once complete
    Create,   // written beside it, then moved into place only where nothing is
};

// Unchanged: Truncate or Replace found a file of its own at the path holding
// exactly the bytes to write, and left it untouched, its modification time
// too, so that tools that copy a site by size and time copy only what
// changed. AlreadyThere: Create found a file at the path (a folder there
// fails).
enum class WriteOutcome { Written, Unchanged, AlreadyThere, Failed };

// Writes text files with every "\n" stored as "\r\n", the same bytes on
// every platform. With Replace and Create a failed or interrupted write never
// leaves a partial file at path, and the file reaches the device before it
// gets its name, the name after it: for the files a run writes among the
// user's. Truncate flushes nothing: its pages are compared and written again
// by the next run. A writer keeps its buffer from file to file:
// one serves a whole publish run of thousands of pages.
class TextFileWriter {
public:
    WriteOutcome Write(const std::string& path, const std::string& text,
                       WriteMode mode = WriteMode::Truncate);
    // The system's reason for the last write that failed, where it told one.
    std::error_code LastFailure() const { return lastFailure; }

private:
    std::string_view WithCarriageReturns(const std::string& text);

    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0;
    std::error_code lastFailure;
};
