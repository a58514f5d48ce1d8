// The Windows side of the file calls: names that Windows reserves or would
// change, one lock for a folder however it is named, and junctions, which
// are links as symbolic links are.
#ifdef _WIN32

#include "platform/files.h"

#include "support/file_tree.h"
#include "support/junction.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace {

TEST(WindowsNamesTest, ANameWindowsReservesOrWouldChangeIsNeverWritten)
{
    TempFolder folder;
    for (const char* name :
         {"CON", "con.htm", "Nul.txt", "aux", "PRN.html", "COM1", "lpt9.htm", "page.", "page "}) {
        SCOPED_TRACE(name);
        for (WriteMode mode : {WriteMode::Truncate, WriteMode::Replace, WriteMode::Create})
            EXPECT_EQ(TextFileWriter().Write(folder / name, "page\n", mode), WriteOutcome::Failed);
        EXPECT_FALSE(ReplaceFile(folder / name, "project"));
        std::error_code why;
        EXPECT_FALSE(CreateFolder(folder / name, why));
    }
    // Names that only look like them are names like any other.
    for (const char* name : {"console.htm", "com10.htm", "nul_htm.htm", "lpt0", "a.b.htm"})
        EXPECT_EQ(TextFileWriter().Write(folder / name, "page\n"), WriteOutcome::Written) << name;
    EXPECT_EQ(FileList(folder.Path()), (std::vector<std::string>{"a.b.htm", "com10.htm",
                                                                 "console.htm", "lpt0",
                                                                 "nul_htm.htm"}));
}

TEST(WindowsFolderLockTest, AFolderIsOneLockHoweverItIsNamed)
{
    TempFolder folder;
    folder.MakeFolder("Site");
    const FolderLock first(folder / "Site");
    for (const std::string& other : {folder / "SITE", folder / "site/", folder / "Site/../Site"}) {
        const FolderLock second(other, [](const std::function<bool()>&) { return false; });
        EXPECT_TRUE(second.GaveUp()) << other;
    }
}

TEST(JunctionTest, AJunctionIsALinkReadAndReplacedButNeverWrittenThrough)
{
    TempFolder folder;
    folder.MakeFile("elsewhere/page.htm", "mine");
    if (!MakeJunction(folder / "elsewhere", folder / "linked"))
        GTEST_SKIP() << NoJunctions;
    EXPECT_EQ(KindAt(folder / "linked"), PathKind::Link);
    EXPECT_EQ(LinkText(folder / "linked"), ResolvedPath(folder / "elsewhere"));
    EXPECT_EQ(ResolvedPath(folder / "linked/page.htm"), ResolvedPath(folder / "elsewhere/page.htm"));
    const std::vector<FolderEntry> entries = ListFolder(folder.Path());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].isDirectory && !entries[0].isLink) << entries[0].name;
    EXPECT_TRUE(entries[1].isDirectory && entries[1].isLink) << entries[1].name;

    // A page written where the junction is takes its place.
    EXPECT_EQ(TextFileWriter().Write(folder / "linked", "page\n"), WriteOutcome::Written);
    EXPECT_EQ(KindAt(folder / "linked"), PathKind::File);
    EXPECT_EQ(FileTree(folder / "elsewhere"),
              (std::map<std::string, std::string>{{"page.htm", "mine"}}));
}

} // namespace

#endif
