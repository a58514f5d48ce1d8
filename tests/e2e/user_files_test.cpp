// A publish never harms what it does not own: links that would carry its
// pages elsewhere, folders it cannot read, and a second run at the same time.
#include "e2e/batch_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <future>

namespace fs = std::filesystem;

namespace {

using UserFilesTest = BatchRunTest;

TEST_F(UserFilesTest, AFolderMirrorThatIsALinkStopsTheRunBeforeAnythingHappens)
{
    MakeSite();
    ASSERT_EQ(Tessarine({"-b", "content"}).exitCode, 0);
    folder.MakeFile("userdocs/toc1.htm", "mine");
    fs::remove_all(folder / "tLoom/news");
    fs::create_directory_symlink("../userdocs", folder / "tLoom/news");
    const auto before = FileTree(folder.Path());

    const RunResult run = Tessarine({"-b", "content"});

    EXPECT_EQ(run.exitCode, 4) << run.errors;
    EXPECT_TRUE(Contains(run.errors, (folder / "tLoom/news") + "\nof the output folder is a link to\n"
                                         "../userdocs\n"));
    EXPECT_EQ(FileTree(folder.Path()), before);
}

TEST_F(UserFilesTest, AFolderThatCannotBeReadIsNamedAndEndsWithCodeTwo)
{
    MakeSite();
    folder.MakeFile("content/locked/tnFolder.htm", "the user's display page");
    folder.MakeFile("content/locked/page.htm");
    const std::string locked = folder / "content/locked";
    if (geteuid() == 0) {
        // Permissions bind root only through another user.
        if (std::system("command -v setpriv >/dev/null") != 0)
            GTEST_SKIP() << "setpriv is needed to drop root's rights";
        launcher = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        fs::permissions(folder.Path(), fs::perms::all);
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
            fs::permissions(entry.path(), fs::perms::all);
    }
    fs::permissions(locked, fs::perms::none);

    const RunResult run = Tessarine({"-b", "content"}, "ok\n");

    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    EXPECT_TRUE(Contains(run.errors, "These folders cannot be read, so the web site leaves out "
                                     "what they hold:\n\n" +
                                         locked + " (Permission denied)\n"));
    EXPECT_FALSE(Contains(run.errors, "[ok/cancel]"));
    EXPECT_EQ(ReadBytes(locked + "/tnFolder.htm"), "the user's display page");
    EXPECT_TRUE(Exists(folder / "index.htm"));
}

TEST_F(UserFilesTest, RunsOnTheSameSiteAtOnceWaitForEachOther)
{
    MakeSite();
    ASSERT_EQ(Tessarine({"-b", "content"}).exitCode, 0);
    const auto published = FileTree(folder.Path());
    const std::string command = Quoted(TESSARINE_BINARY) + " -b " + Quoted(folder / "content") +
                                " </dev/null 2>/dev/null";
    for (int round = 0; round < 10; ++round) {
        std::vector<std::future<int>> runs;
        for (int run = 0; run < 3; ++run)
            runs.push_back(std::async(std::launch::async, [&] { return std::system(command.c_str()); }));
        for (auto& run : runs)
            EXPECT_EQ(run.get(), 0) << "round " << round;
    }
    EXPECT_EQ(FileTree(folder.Path()), published);
}

} // namespace
