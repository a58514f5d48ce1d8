// A test's way into the calls that change files: it sees each one before it
// is made, in the order made, and can make it fail as a full disk or a
// failing device would, or end the process there as a kill or a power cut
// would. Nothing installs one in the shipped program, where each call then
// costs the load of one pointer.
#pragma once

#include <string>
#include <system_error>

enum class FileCall {
    MakeFolder,
    Write,       // bytes into a file being written
    Flush,       // a file's bytes to the device
    Rename,      // to its final name; also a folder moved into place
    Link,        // a second name for a file, its final one
    FlushFolder, // a folder's names to the device
};

class FileCallHook {
public:
    virtual ~FileCallHook() = default;
    // Before call on path (for Rename and Link, the name the file gets).
    // An error makes the call fail with it.
    virtual std::error_code Before(FileCall call, const std::string& path) = 0;
};

// Installs the hook that sees every call from now on; nullptr removes it.
// Install before any thread of the run that is watched starts.
void SetFileCallHook(FileCallHook* hook);

// For the platform's file calls: the hook's answer for a call about to be
// made, no error where none is installed.
std::error_code HookedFileCall(FileCall call, const std::string& path);
