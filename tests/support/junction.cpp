#include "support/junction.h"

#ifdef _WIN32

#include "platform/files.h"
#include "platform/files_windows.h"

#include <windows.h>
#include <winioctl.h>

#include <cstring>
#include <vector>

namespace {

// The reparse data of a junction: its header, then the path it resolves
// and the path it shows, each ended by a null character.
std::vector<char> MountPointData(const std::wstring& target)
{
    const std::wstring resolved = L"\\??\\" + target;
    const WORD resolvedBytes = static_cast<WORD>(resolved.size() * sizeof(wchar_t));
    const WORD shownBytes = static_cast<WORD>(target.size() * sizeof(wchar_t));
    const WORD names[4] = {0, resolvedBytes, static_cast<WORD>(resolvedBytes + sizeof(wchar_t)),
                           shownBytes};
    const WORD dataBytes = static_cast<WORD>(sizeof names + resolvedBytes + shownBytes +
                                             2 * sizeof(wchar_t));
    std::vector<char> data(8 + dataBytes, 0);
    const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
    std::memcpy(data.data(), &tag, sizeof tag);
    std::memcpy(data.data() + 4, &dataBytes, sizeof dataBytes);
    std::memcpy(data.data() + 8, names, sizeof names);
    char* const paths = data.data() + 8 + sizeof names;
    std::memcpy(paths, resolved.data(), resolvedBytes);
    std::memcpy(paths + resolvedBytes + sizeof(wchar_t), target.data(), shownBytes);
    return data;
}

} // namespace

bool MakeJunction(const std::string& target, const std::string& link)
{
    const std::wstring folder = Wide(link);
    if (!CreateDirectoryW(folder.c_str(), nullptr))
        return false;
    std::vector<char> data = MountPointData(Wide(ResolvedPath(target)));
    const HANDLE opened = CreateFileW(folder.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                                      nullptr);
    DWORD returned = 0;
    const bool made = opened != INVALID_HANDLE_VALUE &&
                      DeviceIoControl(opened, FSCTL_SET_REPARSE_POINT, data.data(),
                                      static_cast<DWORD>(data.size()), nullptr, 0, &returned,
                                      nullptr);
    if (opened != INVALID_HANDLE_VALUE)
        CloseHandle(opened);
    if (!made)
        RemoveDirectoryW(folder.c_str());
    return made;
}

#endif
