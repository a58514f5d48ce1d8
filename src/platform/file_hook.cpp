#include "platform/file_hook.h"

#include <atomic>

namespace {

std::atomic<FileCallHook*> installed{nullptr};

} // namespace

void SetFileCallHook(FileCallHook* hook)
{
    installed.store(hook, std::memory_order_release);
}

std::error_code HookedFileCall(FileCall call, const std::string& path)
{
    FileCallHook* hook = installed.load(std::memory_order_acquire);
    return hook ? hook->Before(call, path) : std::error_code();
}
