// What a process killed at any file call leaves behind, and what the next
// run makes of it: never a partial file under its final name, nothing of the
// program's own in the user's folders for good, and the calls that make a
// file survive a power cut in the order that does.
#include "platform/files.h"

#include "support/file_calls.h"
#include "support/file_tree.h"
#include "support/posix_steps.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

struct KillPoint {
    FileCall call;
    int count;
};

std::string Named(const KillPoint& kill)
{
    return std::string(FileCallName(kill.call)) + " " + std::to_string(kill.count);
}

// Runs step in a process of its own, killed at the kill point.
template <typename Step>
void KilledAt(const KillPoint& kill, const Step& step)
{
    EXPECT_EXIT(
        {
            ScriptedFileCalls calls;
            calls.KillAt(kill.call, "", kill.count);
            step();
        },
        ::testing::ExitedWithCode(KilledExitCode), "");
}

TEST(CrashSafetyTest, APageCreatedAmongTheUsersFilesIsWholeOrAbsentAfterAKill)
{
    SKIP_WITHOUT(PosixStep::KillSafeWrites);
    const std::string page = "<html>\nthe display page\n</html>\n";
    const std::string stored = "<html>\r\nthe display page\r\n</html>\r\n";
    for (const KillPoint kill : {KillPoint{FileCall::Write, 1}, KillPoint{FileCall::Flush, 1},
                                 KillPoint{FileCall::Link, 1}}) {
        SCOPED_TRACE(Named(kill));
        TempFolder folder;
        folder.MakeFile("News/1_Today.htm", "mine");
        KilledAt(kill, [&] { TextFileWriter().Write(folder / "News/tnFolder.htm", page, WriteMode::Create); });
        EXPECT_EQ(FileList(folder.Path()), (std::vector<std::string>{"News/", "News/1_Today.htm"}));

        EXPECT_EQ(TextFileWriter().Write(folder / "News/tnFolder.htm", page, WriteMode::Create),
                  WriteOutcome::Written);
        EXPECT_EQ(FileList(folder.Path()),
                  (std::vector<std::string>{"News/", "News/1_Today.htm", "News/tnFolder.htm"}));
        EXPECT_EQ(ReadBytes(folder / "News/tnFolder.htm"), stored);
    }
}

TEST(CrashSafetyTest, TheNextSaveRemovesWhatSavesKilledBeforeTheirMoveLeft)
{
    SKIP_WITHOUT(PosixStep::KillSafeWrites);
    TempFolder folder;
    folder.MakeFile("club.tne", "old");
    folder.MakeFile("other.tne", "other");
    // Not the program's: names that only look like a save's, and another
    // project's save, stay.
    const std::vector<std::string> others = {"club.tne.saving~short", "club.tne.saving~abcdefghijk!",
                                             "club.tne.saving~abcdefghijkl.bak",
                                             "other.tne.saving~abcdefghijkl"};
    for (const std::string& name : others)
        folder.MakeFile(name, "kept");
    for (int save = 0; save < 2; ++save)
        KilledAt({FileCall::Rename, 1}, [&] { ReplaceFile(folder / "club.tne", "new"); });
    EXPECT_EQ(FileList(folder.Path()).size(), 2 + others.size() + 2);
    EXPECT_EQ(ReadBytes(folder / "club.tne"), "old");

    ASSERT_TRUE(ReplaceFile(folder / "club.tne", "newer"));
    std::vector<std::string> left = {"club.tne", "other.tne"};
    left.insert(left.end(), others.begin(), others.end());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(FileList(folder.Path()), left);
    EXPECT_EQ(ReadBytes(folder / "club.tne"), "newer");
}

TEST(CrashSafetyTest, ASaveStillBeingWrittenKeepsItsFileUntilItEnds)
{
    SKIP_WITHOUT(PosixStep::KillSafeWrites);
#ifndef _WIN32
    TempFolder folder;
    folder.MakeFile("club.tne", "old");
    folder.MakeFile("club.tne.saving~abcdefghijkl", "half");
    const std::string writing = folder / "club.tne.saving~abcdefghijkl";
    // Another save holds its file locked while it writes it.
    const int file = open(writing.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(file, LOCK_EX), 0);
    ASSERT_TRUE(ReplaceFile(folder / "club.tne", "new"));
    EXPECT_EQ(ReadBytes(writing), "half");
    // Killed, it holds it no more.
    close(file);
    ASSERT_TRUE(ReplaceFile(folder / "club.tne", "newer"));
    EXPECT_EQ(FileList(folder.Path()), std::vector<std::string>{"club.tne"});
#endif
}

// Each file reaches the device before its final name, and the name after
// it: file systems that do not flush on rename (XFS, ext4 with
// noauto_da_alloc) may otherwise leave an empty or an old file after a
// power cut.
TEST(CrashSafetyTest, AFileAmongTheUsersIsFlushedBeforeItsNameAndTheNameAfter)
{
    SKIP_WITHOUT(PosixStep::KillSafeWrites);
    TempFolder folder;
    folder.MakeFile("club.tne", "old");
    folder.MakeFile("index.htm", "old");
    const std::string project = folder / "club.tne";
    const std::string home = folder / "index.htm";
    const std::string banner = folder / "tnBanner.htm";
    const std::string page = folder / "toc1.htm";
    using Call = ScriptedFileCalls::Call;
    const struct {
        const char* what;
        std::function<void()> write;
        std::vector<Call> calls; // the temporary file's name is left out
    } cases[] = {
        {"save", [&] { ReplaceFile(project, "new"); },
         {{FileCall::Write, ""}, {FileCall::Flush, ""}, {FileCall::Rename, project},
          {FileCall::FlushFolder, folder.Path()}}},
        {"home page", [&] { TextFileWriter().Write(home, "new", WriteMode::Replace); },
         {{FileCall::Write, ""}, {FileCall::Flush, ""}, {FileCall::Rename, home},
          {FileCall::FlushFolder, folder.Path()}}},
        {"banner", [&] { TextFileWriter().Write(banner, "new", WriteMode::Create); },
         {{FileCall::Write, banner}, {FileCall::Flush, banner}, {FileCall::Link, banner},
          {FileCall::FlushFolder, folder.Path()}}},
        {"page of the output folder", [&] { TextFileWriter().Write(page, "new"); },
         {{FileCall::Write, page}}},
    };
    for (const auto& write : cases) {
        SCOPED_TRACE(write.what);
        ScriptedFileCalls calls;
        write.write();
        std::vector<Call> made = calls.Calls();
        for (std::size_t at = 0; at < made.size() && at < write.calls.size(); ++at)
            if (write.calls[at].path.empty())
                made[at].path.clear();
        EXPECT_EQ(made, write.calls);
    }
}

} // namespace
