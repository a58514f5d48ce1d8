#include "support/killed_run.h"

#include "support/file_calls.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "platform/files_windows.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <cwchar>
#endif

namespace {

#ifdef _WIN32
// Names the test's folder to the process started for a kill.
constexpr wchar_t FolderVariable[] = L"TESSARINE_KILLED_IN";

// A variable of the environment, which processes started meanwhile inherit,
// set for the object's lifetime.
class SetVariable {
public:
    SetVariable(const wchar_t* name, const std::string& value) : name(name)
    {
        const wchar_t* old = _wgetenv(name);
        hadValue = old != nullptr;
        if (old)
            saved = old;
        _wputenv_s(name, Wide(value).c_str());
    }
    ~SetVariable() { _wputenv_s(name, hadValue ? saved.c_str() : L""); }
    SetVariable(const SetVariable&) = delete;
    SetVariable& operator=(const SetVariable&) = delete;

private:
    const wchar_t* name;
    std::wstring saved;
    bool hadValue = false;
};
#endif

} // namespace

std::string Named(const KillPoint& kill)
{
    return std::string(FileCallName(kill.call)) + " " + std::to_string(kill.count);
}

void RunKilledAt(const KillPoint& kill, const std::string& folder,
                 const std::function<void(const std::string& folder)>& step)
{
#ifdef _WIN32
    // The process started for the kill runs this call as well: there the
    // test's folder is the one named already.
    const wchar_t* named = _wgetenv(FolderVariable);
    const std::string testFolder =
        named ? Utf8(named, static_cast<int>(std::wcslen(named))) : folder;
    TempFolder scratch;
    const SetVariable folderNamed(FolderVariable, testFolder);
    const SetVariable temp(L"TMP", scratch.Path());
#else
    const std::string& testFolder = folder;
#endif
    EXPECT_EXIT(
        {
            ScriptedFileCalls calls;
            calls.KillAt(kill.call, "", kill.count);
            step(testFolder);
        },
        ::testing::ExitedWithCode(KilledExitCode), "");
}
