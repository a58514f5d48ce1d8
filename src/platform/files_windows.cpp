#include "platform/files_windows.h"

#include "platform/ascii.h"
#include "platform/file_hook.h"
#include "platform/save_names.h"

#include <windows.h>
#include <winioctl.h>
// The system names a function of its own so; this file defines ours.
#undef ReplaceFile

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <vector>

namespace {

// The system's own description of its error codes, in UTF-8.
class WindowsCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "windows"; }
    std::string message(int code) const override
    {
        wchar_t* text = nullptr;
        const DWORD length = FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        std::string described = Utf8(text, static_cast<int>(length));
        LocalFree(text);
        // The descriptions end in a full stop and a line end, which the
        // messages that quote them add themselves.
        while (!described.empty() && std::strchr(".\r\n ", described.back()))
            described.pop_back();
        return described.empty() ? "error " + std::to_string(code) : described;
    }
    std::error_condition default_error_condition(int code) const noexcept override
    {
        switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return std::errc::no_such_file_or_directory;
        case ERROR_ACCESS_DENIED:
            return std::errc::permission_denied;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return std::errc::file_exists;
        default:
            return std::error_condition(code, *this);
        }
    }
};

std::error_code LastError(DWORD code = GetLastError())
{
    static const WindowsCategory category;
    return std::error_code(static_cast<int>(code), category);
}

// What the system makes of the start of a path that is not absolute: the
// working folder, the working folder of the drive named, or the root of the
// working folder's drive.
std::wstring FullPath(const std::wstring& start)
{
    const DWORD size = GetFullPathNameW(start.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    full.resize(size == 0 ? 0 : GetFullPathNameW(start.c_str(), size, full.data(), nullptr));
    return full;
}

// How long the root of an absolute path is: "C:\" or "\\server\share\".
std::size_t RootLength(const std::wstring& path)
{
    if (path.rfind(L"\\\\", 0) != 0)
        return std::min<std::size_t>(3, path.size());
    const std::size_t server = path.find(L'\\', 2);
    const std::size_t share = server == std::wstring::npos ? server : path.find(L'\\', server + 1);
    return share == std::wstring::npos ? path.size() : share + 1;
}

// The path made absolute, with backslashes, "." and ".." taken away name by
// name and every other name kept exactly as written: the system's own
// GetFullPathNameW would take "aux" for a device and drop the dot that ends
// "news.".
std::wstring AbsolutePath(std::wstring path)
{
    std::replace(path.begin(), path.end(), L'/', L'\\');
    const bool drive = path.size() >= 2 && path[1] == L':';
    const bool absolute = (drive && path.size() >= 3 && path[2] == L'\\') ||
                          path.rfind(L"\\\\", 0) == 0;
    if (!absolute) {
        const std::size_t start = drive ? 2 : path[0] == L'\\' ? 1 : 0;
        path = FullPath(start == 0 ? L"." : path.substr(0, start)) + L"\\" + path.substr(start);
    }
    const std::size_t rootLength = RootLength(path);
    std::vector<std::wstring> names;
    for (std::size_t at = rootLength; at < path.size();) {
        const std::size_t end = std::min(path.find(L'\\', at), path.size());
        const std::wstring name = path.substr(at, end - at);
        if (name == L"..") {
            if (!names.empty())
                names.pop_back();
        } else if (!name.empty() && name != L".") {
            names.push_back(name);
        }
        at = end + 1;
    }
    std::wstring full = path.substr(0, rootLength);
    for (std::size_t n = 0; n < names.size(); ++n)
        full += (n == 0 ? L"" : L"\\") + names[n];
    return full;
}

// The path as the system's wide calls take it: absolute, and with the
// prefix \\?\ that lifts the limit of 260 characters, so that a deep site
// publishes, and has every name taken as it is written.
std::wstring SystemPath(const std::string& path)
{
    if (path.empty())
        return L"";
    const std::wstring wide = Wide(path);
    // Already prefixed, or a device's path (\\.\NUL), which the prefix
    // would turn into a share's.
    if (wide.rfind(L"\\\\?\\", 0) == 0 || wide.rfind(L"\\\\.\\", 0) == 0)
        return wide;
    const std::wstring full = AbsolutePath(wide);
    if (full.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// The last name of path.
std::string_view LastName(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The folder that holds path, "." for a name alone.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Closes a handle when it goes.
struct Handle {
    HANDLE value;
    explicit Handle(HANDLE opened) : value(opened) {}
    ~Handle()
    {
        if (value != INVALID_HANDLE_VALUE)
            CloseHandle(value);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool IsOpen() const { return value != INVALID_HANDLE_VALUE; }
};

bool IsLinkAttribute(DWORD attributes, DWORD tag)
{
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           (tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT);
}

bool WriteAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), want, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool ReadAll(HANDLE file, std::string& bytes, std::size_t size)
{
    bytes.resize(size);
    std::size_t done = 0;
    while (done < size) {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(file, bytes.data() + done, want, &got, nullptr) || got == 0)
            return false;
        done += got;
    }
    return true;
}

// A file of its own at path: a regular file with no other name, never a link
// written through.
bool IsOwnFile(HANDLE file, std::uint64_t& size)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file, &information) ||
        (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
        information.nNumberOfLinks != 1)
        return false;
    size = (std::uint64_t(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    return true;
}

bool HoldsExactly(HANDLE file, std::uint64_t size, std::string_view bytes)
{
    std::string held;
    return size == bytes.size() && ReadAll(file, held, bytes.size()) && held == bytes;
}

// What stands at path, a link itself rather than what it leads to, open to
// be asked about.
HANDLE OpenItself(const std::wstring& path)
{
    return CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
                       nullptr);
}

// The kind of reparse point at path, itself never followed; 0 for none.
DWORD ReparseTag(const std::wstring& path)
{
    Handle file(OpenItself(path));
    FILE_ATTRIBUTE_TAG_INFO information{};
    if (!file.IsOpen() || !GetFileInformationByHandleEx(file.value, FileAttributeTagInfo,
                                                        &information, sizeof information))
        return 0;
    return information.ReparseTag;
}

// Whether what has these attributes at path is a link.
bool IsLinkAt(const std::wstring& path, DWORD attributes)
{
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           IsLinkAttribute(attributes, ReparseTag(path));
}

// Takes a link at path away, never what it leads to; false where no link is
// there.
bool RemoveLink(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (!IsLinkAt(path, attributes))
        return false;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(path.c_str())
                                                   : DeleteFileW(path.c_str());
}

HANDLE OpenOwn(const std::wstring& path, DWORD access, DWORD disposition)
{
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                       disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// The system's reason for a call that failed: ok false.
std::error_code Failing(bool ok)
{
    return ok ? std::error_code() : LastError();
}

// Writes over the file at path, or a new one where there is none or a link:
// the same steps as the POSIX side, through the wide calls. shown: path as
// the program holds it; why tells the reason of a failure.
WriteOutcome WriteBytes(const std::wstring& path, std::string_view bytes, const std::string& shown,
                        std::error_code& why)
{
    std::uint64_t oldSize = 0;
    Handle file(OpenOwn(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS));
    // A link to a folder opens as no file at all.
    if (file.IsOpen() ? !IsOwnFile(file.value, oldSize) : RemoveLink(path)) {
        if (file.IsOpen()) {
            CloseHandle(file.value);
            DeleteFileW(path.c_str());
        }
        file.value = OpenOwn(path, GENERIC_WRITE, CREATE_NEW);
        oldSize = 0;
    }
    if (!file.IsOpen()) {
        why = LastError();
        return WriteOutcome::Failed;
    }
    if (!bytes.empty() && HoldsExactly(file.value, oldSize, bytes))
        return WriteOutcome::Unchanged;
    if (!(why = HookedFileCall(FileCall::Write, shown)) &&
        !(why = Failing(SetFilePointer(file.value, 0, nullptr, FILE_BEGIN) == 0 &&
                        WriteAll(file.value, bytes) && SetEndOfFile(file.value))))
        return WriteOutcome::Written;
    CloseHandle(file.value);
    file.value = INVALID_HANDLE_VALUE;
    DeleteFileW(path.c_str());
    return WriteOutcome::Failed;
}

bool FileHoldsExactly(const std::wstring& path, std::string_view bytes)
{
    std::uint64_t size = 0;
    Handle file(OpenOwn(path, GENERIC_READ, OPEN_EXISTING));
    return file.IsOpen() && IsOwnFile(file.value, size) && HoldsExactly(file.value, size, bytes);
}

// A name beside path that no page of the site has, for a file being written.
std::wstring TemporaryBeside(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L'\\');
    return path.substr(0, slash + 1) + L"." + path.substr(slash + 1) + L".writing~";
}

bool IsFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Marks an open file to be removed when its last handle closes, or takes
// the mark away.
bool MarkForDeletion(HANDLE file, bool marked)
{
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = marked;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                      sizeof disposition);
}

// A new file at path, created by this call only (CREATE_NEW) and marked for
// deletion at once: until it has its final name the system removes it when
// its handle closes, however the process ends, so that a kill leaves nothing
// in the user's folders. Nobody else may remove or move it meanwhile (no
// FILE_SHARE_DELETE). Written through: its bytes and its move reach the
// device before the calls return, as MOVEFILE_WRITE_THROUGH has a move do.
HANDLE CreateMarked(const std::wstring& path)
{
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
    if (file == INVALID_HANDLE_VALUE || MarkForDeletion(file, true))
        return file;
    const DWORD code = GetLastError();
    CloseHandle(file);
    DeleteFileW(path.c_str());
    SetLastError(code);
    return INVALID_HANDLE_VALUE;
}

// Gives the open file the name path (in the system's form), over a file
// there only with replace.
bool RenameOpen(HANDLE file, const std::wstring& path, bool replace)
{
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + path.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = replace;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(path.size() * sizeof(wchar_t));
    std::memcpy(rename->FileName, path.data(), rename->FileNameLength);
    return SetFileInformationByHandle(file, FileRenameInfo, rename,
                                      static_cast<DWORD>(buffer.size()));
}

// Writes bytes to a file that CreateMarked made, flushes them and moves the
// file to path, replacing a file there only with replace: path gets the
// whole file, or the file goes with its handle. A run killed between the
// mark's removal and the move leaves the file under its own name, for the
// next write of path or save of it to remove. shown: path as the program holds it.
std::error_code WriteMarkedAndMove(HANDLE file, std::string_view bytes, const std::wstring& path,
                                   bool replace, const std::string& shown)
{
    std::error_code why;
    if ((why = HookedFileCall(FileCall::Write, shown)) || (why = Failing(WriteAll(file, bytes))) ||
        (why = HookedFileCall(FileCall::Flush, shown)) ||
        (why = Failing(FlushFileBuffers(file))) || (why = HookedFileCall(FileCall::Rename, shown)))
        return why;
    if (MarkForDeletion(file, false) && RenameOpen(file, path, replace))
        return {};
    why = LastError();
    MarkForDeletion(file, true);
    return why;
}

// A new file beside target under a name nobody can guess, marked for
// deletion.
HANDLE CreateUnguessableBeside(const std::wstring& target)
{
    const std::string shown = Utf8(target.data(), static_cast<int>(target.size()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const HANDLE file = CreateMarked(Wide(UnguessableSaveName(shown)));
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

// Files that saves of target left beside it (before theirs were marked for
// deletion, or killed between the mark's removal and the move) go, but a
// file another save is still writing, which it holds open without letting
// it be removed, and what only looks like such a file.
void RemoveKilledSaves(const std::wstring& target)
{
    for (const std::string& path :
         SaveFilesBeside(Utf8(target.data(), static_cast<int>(target.size())))) {
        std::uint64_t size = 0;
        Handle file(CreateFileW(Wide(path).c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (file.IsOpen() && IsOwnFile(file.value, size))
            MarkForDeletion(file.value, true);
    }
}

// The path of what stands at path with every link on the way followed, in
// the system's form (\\?\C:\...); "" where nothing is there.
std::wstring FinalPath(const std::wstring& path)
{
    Handle file(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    std::wstring final(32768, L'\0');
    const DWORD length = file.IsOpen() ? GetFinalPathNameByHandleW(file.value, final.data(),
                                                                   32768, FILE_NAME_NORMALIZED)
                                       : 0;
    if (length == 0 || length >= 32768)
        return L"";
    final.resize(length);
    return final;
}

// Through a link, the path of the file it names.
std::wstring LinkTarget(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    const std::wstring target = FinalPath(path);
    return target.empty() ? path : target;
}

// The reparse data of a symbolic link or a junction, as the system keeps it:
// the two kinds differ in a field of flags before the names.
struct ReparseData {
    DWORD tag;
    WORD dataLength;
    WORD reserved;
    WORD substituteOffset;
    WORD substituteLength;
    WORD printOffset;
    WORD printLength;
};

// The path a link holds as the system keeps it for display, or else the one
// it resolves (without its \??\ prefix).
std::wstring ReparseText(HANDLE link)
{
    std::vector<char> buffer(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD got = 0;
    if (!DeviceIoControl(link, FSCTL_GET_REPARSE_POINT, nullptr, 0, buffer.data(),
                         static_cast<DWORD>(buffer.size()), &got, nullptr) ||
        got < sizeof(ReparseData))
        return L"";
    ReparseData data;
    std::memcpy(&data, buffer.data(), sizeof data);
    std::size_t names = sizeof data;
    if (data.tag == IO_REPARSE_TAG_SYMLINK)
        names += sizeof(ULONG);
    else if (data.tag != IO_REPARSE_TAG_MOUNT_POINT)
        return L"";
    const bool printed = data.printLength != 0;
    const std::size_t offset = names + (printed ? data.printOffset : data.substituteOffset);
    const std::size_t length = printed ? data.printLength : data.substituteLength;
    if (offset + length > got)
        return L"";
    std::wstring text(length / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), buffer.data() + offset, length);
    if (!printed && text.rfind(L"\\??\\", 0) == 0)
        text.erase(0, 4);
    return text;
}

// A path of the system's form as the program shows it: without \\?\, and a
// share's as \\server\share.
std::wstring WithoutPrefix(const std::wstring& path)
{
    if (path.rfind(L"\\\\?\\UNC\\", 0) == 0)
        return L"\\" + path.substr(7);
    if (path.rfind(L"\\\\?\\", 0) == 0)
        return path.substr(4);
    return path;
}

// A short, stable name for a folder's full path in any letter case: the
// same folder is named the same in every run.
std::wstring FolderKey(std::wstring path)
{
    CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
    std::uint64_t hash = 14695981039346656037u; // FNV-1a
    for (wchar_t c : path) {
        hash ^= static_cast<std::uint16_t>(c);
        hash *= 1099511628211u;
    }
    wchar_t key[17];
    swprintf(key, 17, L"%016llx", static_cast<unsigned long long>(hash));
    return key;
}

} // namespace

std::string Utf8(const wchar_t* text, int length)
{
    if (length == 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

std::wstring Wide(std::string_view text)
{
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

bool IsReservedWindowsName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    if (name.back() == '.' || name.back() == ' ')
        return true;
    const std::string stem = AsciiLowerCase(std::string(name.substr(0, name.find('.'))));
    static const std::array<const char*, 4> devices = {"con", "prn", "aux", "nul"};
    if (std::find(devices.begin(), devices.end(), stem) != devices.end())
        return true;
    return stem.size() == 4 && (stem.rfind("com", 0) == 0 || stem.rfind("lpt", 0) == 0) &&
           stem[3] >= '1' && stem[3] <= '9';
}

std::vector<FolderEntry> ListEntries(const std::string& folder, std::error_code& error)
{
    std::vector<FolderEntry> entries;
    // "" + "\\*" would list the root of the current drive.
    if (folder.empty()) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return entries;
    }
    WIN32_FIND_DATAW found{};
    const HANDLE listing =
        FindFirstFileExW((SystemPath(folder) + L"\\*").c_str(), FindExInfoBasic, &found,
                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (listing == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        const DWORD attributes = GetFileAttributesW(SystemPath(folder).c_str());
        // The system says no more than that the name is wrong.
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            error = std::make_error_code(std::errc::not_a_directory);
        else if (code != ERROR_FILE_NOT_FOUND)
            error = LastError(code);
        return entries;
    }
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        FolderEntry entry;
        entry.name = Utf8(found.cFileName, static_cast<int>(name.size()));
        entry.isLink = IsLinkAttribute(found.dwFileAttributes, found.dwReserved0);
        entry.isDirectory = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        // A link counts as a folder where it leads to one, as on POSIX: the
        // system marks every link made for folders so, dangling or not.
        if (entry.isLink && entry.isDirectory) {
            const std::wstring target = FinalPath(SystemPath(folder) + L"\\" + found.cFileName);
            entry.isDirectory = !target.empty() && IsFolder(target);
        }
        entries.push_back(std::move(entry));
    } while (FindNextFileW(listing, &found));
    if (GetLastError() != ERROR_NO_MORE_FILES)
        error = LastError();
    FindClose(listing);
    return entries;
}

PathKind KindAt(const std::string& path)
{
    const std::wstring wide = SystemPath(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return PathKind::Nothing;
    if (IsLinkAt(wide, attributes))
        return PathKind::Link;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Folder : PathKind::File;
}

std::string LinkText(const std::string& path)
{
    Handle link(OpenItself(SystemPath(path)));
    if (!link.IsOpen())
        return "";
    const std::wstring text = ReparseText(link.value);
    return Utf8(text.data(), static_cast<int>(text.size()));
}

std::string ResolvedPath(const std::string& path)
{
    const std::wstring resolved = WithoutPrefix(FinalPath(SystemPath(path)));
    return Utf8(resolved.data(), static_cast<int>(resolved.size()));
}

bool RemoveEntry(const std::string& path)
{
    const std::wstring wide = SystemPath(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    // A link to a folder is removed as a folder is, which leaves what it
    // leads to as it is.
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(wide.c_str())
                                                   : DeleteFileW(wide.c_str());
}

ReadStatus ReadRegularFile(const std::string& path, std::string& bytes, std::uintmax_t limit,
                           bool headOnly, std::error_code* why)
{
    // A device (CON, NUL, ...) is no file to read: it may never end.
    if (IsReservedWindowsName(LastName(path)))
        return ReadStatus::Failed;
    const std::wstring wide = SystemPath(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return ReadStatus::NotFound;
    // A device or a folder is no file to read.
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return ReadStatus::Failed;
    Handle file(CreateFileW(wide.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) {
        const DWORD code = GetLastError();
        if (why)
            *why = LastError(code);
        return code == ERROR_ACCESS_DENIED ? ReadStatus::AccessDenied : ReadStatus::Failed;
    }
    LARGE_INTEGER size{};
    if (GetFileType(file.value) != FILE_TYPE_DISK || !GetFileSizeEx(file.value, &size))
        return ReadStatus::Failed;
    std::uintmax_t length = static_cast<std::uintmax_t>(size.QuadPart);
    if (length > limit && !headOnly)
        return ReadStatus::Failed;
    length = std::min(length, limit);
    return ReadAll(file.value, bytes, static_cast<std::size_t>(length)) ? ReadStatus::Ok
                                                                        : ReadStatus::Failed;
}

bool ReplaceFile(const std::string& path, const std::string& bytes, std::error_code* why)
{
    std::error_code error;
    if (IsReservedWindowsName(LastName(path)))
        error = LastError(ERROR_INVALID_NAME);
    // Through a link the file it names is replaced.
    const std::wstring target = LinkTarget(SystemPath(path));
    const std::wstring shownTarget = WithoutPrefix(target);
    const std::string shown = Utf8(shownTarget.data(), static_cast<int>(shownTarget.size()));
    if (!error) {
        Handle file(CreateUnguessableBeside(target));
        error = file.IsOpen() ? WriteMarkedAndMove(file.value, bytes, target, true, shown)
                              : LastError();
    }
    if (!error)
        FlushFolder(FolderOf(shown), error);
    if (!error) {
        RemoveKilledSaves(target);
        return true;
    }
    if (why)
        *why = error;
    return false;
}

bool WriteNewFile(const std::string& path, std::string_view bytes, std::error_code& why)
{
    if (IsReservedWindowsName(LastName(path))) {
        why = LastError(ERROR_INVALID_NAME);
        return false;
    }
    const std::wstring wide = SystemPath(path);
    {
        Handle file(OpenOwn(wide, GENERIC_WRITE, CREATE_NEW));
        if (!file.IsOpen()) {
            why = LastError();
            return false;
        }
        if ((why = HookedFileCall(FileCall::Write, path)) || !WriteAll(file.value, bytes) ||
            (why = HookedFileCall(FileCall::Flush, path)) || !FlushFileBuffers(file.value)) {
            if (!why)
                why = LastError();
        }
    }
    if (!why)
        return true;
    DeleteFileW(wide.c_str());
    return false;
}

// The moves that name a file write through: NTFS journals its folders, so
// a folder has nothing left to flush.
bool FlushFolder(const std::string& folder, std::error_code& why)
{
    why = HookedFileCall(FileCall::FlushFolder, folder);
    return !why;
}

bool RenameWhereNothingIs(const std::string& from, const std::string& path, std::error_code& why)
{
    if ((why = HookedFileCall(FileCall::Rename, path)))
        return false;
    if (MoveFileExW(SystemPath(from).c_str(), SystemPath(path).c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    why = LastError();
    return false;
}

bool CreateFolder(const std::string& path, std::error_code& why)
{
    if ((why = HookedFileCall(FileCall::MakeFolder, path)))
        return false;
    if (IsReservedWindowsName(LastName(path))) {
        why = LastError(ERROR_INVALID_NAME);
        return false;
    }
    if (CreateDirectoryW(SystemPath(path).c_str(), nullptr))
        return true;
    why = LastError();
    return false;
}

namespace {

// Written to a file marked for deletion at temporary, flushed, then moved to
// path: over what is there with Replace, only where nothing is with Create.
// shown: path as the program holds it.
WriteOutcome WriteBesideAndMove(const std::wstring& temporary, const std::wstring& path,
                                std::string_view bytes, WriteMode mode, const std::string& shown,
                                std::error_code& why)
{
    Handle file(CreateMarked(temporary));
    why = file.IsOpen() ? WriteMarkedAndMove(file.value, bytes, path, mode == WriteMode::Replace,
                                             shown)
                        : LastError();
    if (!why)
        return WriteOutcome::Written;
    if (mode != WriteMode::Create || why != std::errc::file_exists || IsFolder(path))
        return WriteOutcome::Failed;
    why.clear();
    return WriteOutcome::AlreadyThere;
}

} // namespace

// A folder has no bytes to lock, nor may a run leave a file of its own in
// the user's folders: the lock is LockFileEx's on a file in the system's
// temp folder named after the folder's full path, links resolved, in any
// letter case. The file stays for the next run; the lock goes with the
// handle, however the process ends, and a second handle, in this process or
// another, finds it taken.
FolderLock::FolderLock(const std::string& folder, const Busy& busy)
{
    const std::wstring resolved = FinalPath(SystemPath(folder));
    if (resolved.empty() || !IsFolder(resolved))
        return;
    std::wstring temp(MAX_PATH + 1, L'\0');
    temp.resize(GetTempPathW(static_cast<DWORD>(temp.size()), temp.data()));
    const std::wstring name = temp + L"tessarine-" + FolderKey(resolved) + L".lock";
    file = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        file = nullptr;
        return;
    }
    const auto take = [this](DWORD how) {
        OVERLAPPED start{};
        return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | how, 0, 1, 0, &start) != 0;
    };
    if (take(LOCKFILE_FAIL_IMMEDIATELY) || GetLastError() != ERROR_LOCK_VIOLATION)
        return;
    if (!busy) {
        take(0);
    } else if (!busy([&take] { return take(LOCKFILE_FAIL_IMMEDIATELY); })) {
        gaveUp = true;
        CloseHandle(file);
        file = nullptr;
    }
}

FolderLock::~FolderLock()
{
    if (file) {
        OVERLAPPED start{};
        UnlockFileEx(file, 0, 1, 0, &start);
        CloseHandle(file);
    }
}

WriteOutcome WriteFileBytes(const std::string& path, std::string_view bytes, WriteMode mode,
                            std::error_code& why)
{
    if (IsReservedWindowsName(LastName(path))) {
        why = LastError(ERROR_INVALID_NAME);
        return WriteOutcome::Failed;
    }
    const std::wstring wide = SystemPath(path);
    if (mode == WriteMode::Truncate)
        return WriteBytes(wide, bytes, path, why);
    // What a run killed between the mark's removal and the move left.
    const std::wstring temporary = TemporaryBeside(wide);
    DeleteFileW(temporary.c_str());
    if (mode == WriteMode::Replace && FileHoldsExactly(wide, bytes))
        return WriteOutcome::Unchanged;
    const WriteOutcome outcome = WriteBesideAndMove(temporary, wide, bytes, mode, path, why);
    if (outcome == WriteOutcome::Written && !FlushFolder(FolderOf(path), why))
        return WriteOutcome::Failed;
    return outcome;
}

bool ReadFileStamp(const std::string& path, FileStamp& stamp)
{
    Handle file(OpenItself(SystemPath(path)));
    FILE_BASIC_INFO times{};
    FILE_STANDARD_INFO standard{};
    if (!file.IsOpen() ||
        !GetFileInformationByHandleEx(file.value, FileBasicInfo, &times, sizeof times) ||
        !GetFileInformationByHandleEx(file.value, FileStandardInfo, &standard, sizeof standard) ||
        (times.FileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
        standard.NumberOfLinks != 1)
        return false;
    stamp.size = static_cast<std::uint64_t>(standard.EndOfFile.QuadPart);
    stamp.modified = times.LastWriteTime.QuadPart;
    stamp.changed = times.ChangeTime.QuadPart;
    return true;
}

bool WrittenSinceSystemStart(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(SystemPath(path).c_str(), GetFileExInfoStandard, &data))
        return false;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& time) {
        return (std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    // GetTickCount64 counts milliseconds, file times 100 nanoseconds.
    return ticks(data.ftLastWriteTime) > ticks(now) - GetTickCount64() * 10000;
}

std::string UserCacheFolder()
{
    const wchar_t* folder = _wgetenv(L"LOCALAPPDATA");
    return folder ? Utf8(folder, static_cast<int>(wcslen(folder))) : std::string();
}
