// What a process killed at any file call leaves behind, and what the next
// run makes of it: never a partial file under its final name, nothing of the
// program's own in the user's folders for good, and the calls that make a
// file survive a power cut in the order that does.
#include "platform/files.h"

#include "support/file_calls.h"
#include "support/file_tree.h"
#include "support/killed_run.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "platform/files_windows.h"

#include <windows.h>
// The system names a function of its own so.
#undef ReplaceFile
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The call that gives a file created among the user's its name where
// nothing is: a link to the written file on POSIX, its move on Windows.
#ifdef _WIN32
constexpr FileCall NamedWhereNothingIs = FileCall::Rename;
#else
constexpr FileCall NamedWhereNothingIs = FileCall::Link;
#endif

// A file held open as a save holds its file while it writes it, so that
// another save knows it for one still being written.
class HeldAsBeingWritten {
public:
    explicit HeldAsBeingWritten(const std::string& path)
    {
#ifdef _WIN32
        file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        held = file != INVALID_HANDLE_VALUE;
#else
        file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        held = file >= 0 && flock(file, LOCK_EX) == 0;
#endif
    }
    ~HeldAsBeingWritten()
    {
#ifdef _WIN32
        CloseHandle(file);
#else
        close(file);
#endif
    }
    HeldAsBeingWritten(const HeldAsBeingWritten&) = delete;
    HeldAsBeingWritten& operator=(const HeldAsBeingWritten&) = delete;

    bool IsHeld() const { return held; }

private:
#ifdef _WIN32
    HANDLE file;
#else
    int file;
#endif
    bool held = false;
};

TEST(CrashSafetyTest, APageCreatedAmongTheUsersFilesIsWholeOrAbsentAfterAKill)
{
    const std::string page = "<html>\nthe display page\n</html>\n";
    const std::string stored = "<html>\r\nthe display page\r\n</html>\r\n";
    for (const KillPoint kill : {KillPoint{FileCall::Write, 1}, KillPoint{FileCall::Flush, 1},
                                 KillPoint{NamedWhereNothingIs, 1}}) {
        SCOPED_TRACE(Named(kill));
        TempFolder folder;
        folder.MakeFile("News/1_Today.htm", "mine");
        RunKilledAt(kill, folder.Path(), [&](const std::string& in) {
            TextFileWriter().Write(InFolder(in, "News/tnFolder.htm"), page, WriteMode::Create);
        });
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
    TempFolder folder;
    folder.MakeFile("club.tne", "old");
    folder.MakeFile("other.tne", "other");
    // Left by a save killed while its file had no mark for deletion: on
    // Windows, in the instant between the mark's removal and the move.
    folder.MakeFile("club.tne.saving~K1lledSave00", "half");
    // Not the program's: names that only look like a save's, and another
    // project's save, stay.
    const std::vector<std::string> others = {"club.tne.saving~short", "club.tne.saving~abcdefghijk!",
                                             "club.tne.saving~abcdefghijkl.bak",
                                             "other.tne.saving~abcdefghijkl"};
    for (const std::string& name : others)
        folder.MakeFile(name, "kept");
    for (int save = 0; save < 2; ++save) {
        RunKilledAt({FileCall::Rename, 1}, folder.Path(), [](const std::string& in) {
            ReplaceFile(InFolder(in, "club.tne"), "new");
        });
    }
#ifdef _WIN32
    // Each save's file, still marked for deletion, went with its process.
    const std::size_t leftByTheKills = 0;
#else
    const std::size_t leftByTheKills = 2;
#endif
    EXPECT_EQ(FileList(folder.Path()).size(), 3 + others.size() + leftByTheKills);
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
    TempFolder folder;
    folder.MakeFile("club.tne", "old");
    folder.MakeFile("club.tne.saving~abcdefghijkl", "half");
    const std::string writing = folder / "club.tne.saving~abcdefghijkl";
    {
        const HeldAsBeingWritten held(writing);
        ASSERT_TRUE(held.IsHeld());
        ASSERT_TRUE(ReplaceFile(folder / "club.tne", "new"));
        EXPECT_EQ(ReadBytes(writing), "half");
    }
    // Killed, it holds it no more.
    ASSERT_TRUE(ReplaceFile(folder / "club.tne", "newer"));
    EXPECT_EQ(FileList(folder.Path()), std::vector<std::string>{"club.tne"});
}

// Each file reaches the device before its final name, and the name after
// it: file systems that do not flush on rename (XFS, ext4 with
// noauto_da_alloc) may otherwise leave an empty or an old file after a
// power cut.
TEST(CrashSafetyTest, AFileAmongTheUsersIsFlushedBeforeItsNameAndTheNameAfter)
{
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
         {{FileCall::Write, banner}, {FileCall::Flush, banner}, {NamedWhereNothingIs, banner},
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
