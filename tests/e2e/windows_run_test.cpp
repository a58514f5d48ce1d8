// tessarine.exe on what only Windows has: names the system reserves or would
// change, and junctions in the output folder.
#ifdef _WIN32

#include "app/batch_run.h"
#include "e2e/batch_fixture.h"
#include "platform/files.h"
#include "platform/files_windows.h"
#include "support/junction.h"

#include <gtest/gtest.h>

#include <windows.h>
// The system names a function of its own so; this test calls the program's.
#undef ReplaceFile

#include <filesystem>
#include <string>
#include <utility>

namespace fs = std::filesystem;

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

TEST_F(WindowsRunTest, AJunctionInTheOutputFolderIsNeverEnteredNorWrittenThrough)
{
    MakeSite();
    ASSERT_EQ(Tessarine({"-b", "content"}).exitCode, ExitPublished);
    folder.MakeFile("userdocs/toc1.htm", "mine");
    folder.MakeFile("userdocs/old.htm", "mine too");
    fs::remove_all(folder / "tLoom/news");
    if (!MakeJunction(folder / "userdocs", folder / "tLoom/news"))
        GTEST_SKIP() << NoJunctions;
    const auto userdocs = FileTree(folder / "userdocs");

    // A folder mirror that is a junction stops the run.
    const RunResult refused = Tessarine({"-b", "content"});
    EXPECT_EQ(refused.exitCode, ExitRefused) << refused.errors;
    EXPECT_TRUE(Contains(refused.errors, (folder / "tLoom/news") +
                                             "\nof the output folder is a link to\n"))
        << refused.errors;

    // Any other junction in the output folder is left as it is, never swept.
    fs::remove(folder / "tLoom/news");
    ASSERT_TRUE(MakeJunction(folder / "userdocs", folder / "tLoom/linked"));
    const RunResult published = Tessarine({"-b", "content"});
    EXPECT_EQ(published.exitCode, ExitPublished) << published.errors;
    EXPECT_EQ(KindAt(folder / "tLoom/linked"), PathKind::Link);
    EXPECT_EQ(FileTree(folder / "userdocs"), userdocs);
}

} // namespace

#endif
