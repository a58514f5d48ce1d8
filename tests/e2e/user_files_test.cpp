// A publish never harms what it does not own: links that would carry its
// pages elsewhere, folders it cannot read, and a second run at the same time.
#include "e2e/batch_fixture.h"
#include "platform/files.h"
#include "support/posix_steps.h"
#include "support/started_program.h"
#include "support/user_image_sets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <thread>

namespace fs = std::filesystem;

namespace {

using UserFilesTest = BatchRunTest;

TEST_F(UserFilesTest, AFolderMirrorThatIsALinkStopsTheRunBeforeAnythingHappens)
{
    SKIP_WITHOUT(PosixStep::SymbolicLinks);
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

TEST_F(UserFilesTest, ASiteWithoutImagesGetsTheShippedSetByteForByte)
{
    MakeSite();

    const RunResult run = Tessarine({"-b", "content"});

    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(Contains(run.errors, "Created " + (folder / "tnImages") +
                                         " with the images of the tables of contents.\n"))
        << run.errors;
    EXPECT_EQ(FileTree(folder / "tnImages"), FileTree(ShippedImageSet));
}

TEST_F(UserFilesTest, ASiteLeftWithoutItsImagesEndsWithCodeTwo)
{
    MakeSite();
    SKIP_WITHOUT(PosixStep::PermissionBits);
    if (!RunAsAnotherUserWhenRoot())
        GTEST_SKIP() << "setpriv is needed to drop root's rights";
    ASSERT_EQ(Tessarine({"-b", "content"}).exitCode, 0);
    // Every page is up to date, and may be written, but nothing can be made
    // beside the content folder.
    fs::remove_all(folder / "tnImages");
    fs::permissions(folder.Path(), fs::perms::owner_write | fs::perms::group_write |
                                       fs::perms::others_write,
                    fs::perm_options::remove);

    const RunResult run = Tessarine({"-b", "content"});

    fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    EXPECT_TRUE(Contains(run.errors, "Could not create " + (folder / "tnImages") + " (" +
                                         std::make_error_code(std::errc::permission_denied).message() +
                                         "): the tables of contents show no images.\n"))
        << run.errors;
    EXPECT_FALSE(Exists(folder / "tnImages"));
}

TEST_F(UserFilesTest, AnImageFolderOfTheUsersIsLeftAsItWasAndTheRunPublishes)
{
    for (const UserImageSet& set : UserImageSets()) {
        SCOPED_TRACE(set.what);
        fs::remove_all(folder / "tnImages");
        fs::remove_all(folder / "elsewhere");
        fs::remove_all(folder / "tLoom");
        fs::remove(folder / "index.htm");
        MakeSite();
        set.make(folder);
        const auto before = FileTree(folder.Path());

        const RunResult run = Tessarine({"-b", "-q", "content"});

        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
        auto after = FileTree(folder.Path());
        for (const std::string& page : PublishedPages)
            EXPECT_EQ(after.erase(page), 1u) << page;
        EXPECT_EQ(after, before);
    }
}

TEST_F(UserFilesTest, AFolderThatCannotBeReadIsNamedAndEndsWithCodeTwo)
{
    MakeSite();
    folder.MakeFile("content/locked/tnFolder.htm", "the user's display page");
    folder.MakeFile("content/locked/page.htm");
    const std::string locked = folder / "content/locked";
    SKIP_WITHOUT(PosixStep::PermissionBits);
    if (!RunAsAnotherUserWhenRoot())
        GTEST_SKIP() << "setpriv is needed to drop root's rights";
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
    ProgramStart start;
    start.command = {TESSARINE_BINARY, "-b", folder / "content"};
    for (int round = 0; round < 10; ++round) {
        std::vector<std::future<int>> runs;
        for (int run = 0; run < 3; ++run)
            runs.push_back(std::async(std::launch::async, [&] { return RunProgram(start); }));
        for (auto& run : runs)
            EXPECT_EQ(run.get(), 0) << "round " << round;
    }
    EXPECT_EQ(FileTree(folder.Path()), published);
}

// Deterministic where the test above depends on runs meeting: a run that
// finds the site taken says so and writes nothing until it is free.
TEST_F(UserFilesTest, ARunWaitsSayingSoUntilTheSiteIsFreeBeforeItTouchesIt)
{
    MakeSite();
    std::optional<FolderLock> otherRun(std::in_place, folder.Path());
    ProgramStart start;
    start.command = {TESSARINE_BINARY, "-b", folder / "content"};
    start.errors = folder / "errors.txt";
    StartedProgram run(start);
    const std::string waiting =
        "Waiting for another publish of " + (folder / "content") + " to finish.\n";
    // Until it says it waits, or ends without waiting.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ReadBytes(start.errors).find(waiting) == std::string::npos && !run.HasEnded() &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    EXPECT_FALSE(run.HasEnded()) << "the run ended while the site was taken";
    EXPECT_EQ(ReadBytes(start.errors).rfind(waiting, 0), 0u) << ReadBytes(start.errors);
    EXPECT_FALSE(Exists(folder / "tLoom"));
    EXPECT_FALSE(Exists(folder / "index.htm"));

    otherRun.reset();
    EXPECT_EQ(run.Wait(), 0);
    fs::remove(start.errors);
    EXPECT_EQ(Published(folder.Path()), PublishedSite);
}

} // namespace
