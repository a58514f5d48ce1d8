// tessarine.exe on what only Windows has: names the system reserves or would
// change.
#ifdef _WIN32

#include "app/batch_run.h"
#include "e2e/batch_fixture.h"
#include "platform/files.h"
#include "platform/files_windows.h"

#include <gtest/gtest.h>

#include <windows.h>
// The system names a function of its own so; this test calls the program's.
#undef ReplaceFile

#include <string>
#include <utility>

namespace {

using WindowsRunTest = BatchRunTest;

// A folder with a page, under a name that the system takes as it is only
// through the prefix of long paths, as tools other than Explorer may leave.
// It goes with the test, pages and all: the standard library could not
// remove it.
class FolderAsNamed {
public:
    explicit FolderAsNamed(std::string path) : path(std::move(path))
    {
        made = CreateDirectoryW(Prefixed("").c_str(), nullptr) &&
               ReplaceFile(this->path + "\\page.htm", "<p>page</p>");
    }
    ~FolderAsNamed()
    {
        for (const FolderEntry& entry : ListFolder(path))
            DeleteFileW(Prefixed("\\" + entry.name).c_str());
        RemoveDirectoryW(Prefixed("").c_str());
    }
    FolderAsNamed(const FolderAsNamed&) = delete;
    FolderAsNamed& operator=(const FolderAsNamed&) = delete;

    bool made = false;

private:
    std::wstring Prefixed(const std::string& below) const { return L"\\\\?\\" + Wide(path + below); }

    std::string path;
};

TEST_F(WindowsRunTest, AFolderWindowsReservesOrWouldRenameFailsItsPagesWithTheUsualMessage)
{
    for (const char* name : {"aux", "news."}) {
        SCOPED_TRACE(name);
        TempFolder site;
        site.MakeFile("content/home.htm");
        const FolderAsNamed folder(site / ("content/" + std::string(name)));
        ASSERT_TRUE(folder.made);

        const RunResult run = Tessarine({"-b", "--yes", "content"}, "", site.Path());

        EXPECT_EQ(run.exitCode, ExitPagesFailed) << run.errors;
        const std::string page = site / ("tLoom/" + std::string(name) + "/page_htm.htm");
        EXPECT_TRUE(Contains(run.errors, "Generation of frame content for \n" + page +
                                             "\nhas failed.\n"))
            << run.errors;
        EXPECT_EQ(KindAt(site / ("tLoom/" + std::string(name))), PathKind::Nothing);
        EXPECT_EQ(ReadBytes(site / "tLoom/home_htm.htm").rfind("<HTML>", 0), 0u);
    }
}

} // namespace

#endif
