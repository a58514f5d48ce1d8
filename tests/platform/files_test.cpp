#include "platform/files.h"

#include "support/file_tree.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Names(const std::vector<FolderEntry>& entries)
{
    std::vector<std::string> names;
    for (const FolderEntry& entry : entries)
        names.push_back(entry.name + (entry.isDirectory ? "/" : "") + (entry.isLink ? "@" : ""));
    return names;
}

TEST(ListFolderTest, ListsInByteOrderWithFoldersAndLinksMarked)
{
    TempFolder folder;
    // Created out of order: the listing must not follow creation or the
    // file system's own order.
    for (const char* name : {"b.htm", "\xC3\xA9t\xC3\xA9.htm", "a.htm", "Zebra.htm", "a", "_x"})
        folder.MakeFile(std::string("list/") + name);
    folder.MakeFolder("list/images");
    fs::create_symlink("images", folder / "list/pictures");
    fs::create_symlink("nowhere", folder / "list/dangling");
    EXPECT_EQ(Names(ListFolder(folder / "list")),
              (std::vector<std::string>{"Zebra.htm", "_x", "a", "a.htm", "b.htm", "dangling@",
                                        "images/", "pictures/@", "\xC3\xA9t\xC3\xA9.htm"}));
}

TEST(ListFolderTest, AFolderThatCannotBeListedHasNoEntries)
{
    TempFolder folder;
    folder.MakeFile("file.htm");
    EXPECT_TRUE(ListFolder(folder / "missing").empty());
    EXPECT_TRUE(ListFolder(folder / "file.htm").empty());
    std::error_code why;
    ListFolder(folder / "missing", &why);
    EXPECT_EQ(why, std::errc::no_such_file_or_directory);
    why.clear();
    ListFolder(folder / "file.htm", &why);
    EXPECT_EQ(why, std::errc::not_a_directory);
}

TEST(WriteTextFileTest, StoresEveryLineFeedAsCarriageReturnAndLineFeed)
{
    TempFolder folder;
    folder.MakeFile("page.htm", "an older and much longer page");
    for (WriteMode mode : {WriteMode::Truncate, WriteMode::Replace}) {
        ASSERT_EQ(WriteTextFile(folder / "page.htm", "<HEAD>\r\n</HEAD>\n\nend", mode),
                  WriteOutcome::Written);
        EXPECT_EQ(ReadBytes(folder / "page.htm"), "<HEAD>\r\r\n</HEAD>\r\n\r\nend");
        EXPECT_EQ(WriteTextFile(folder / "missing/page.htm", "text", mode), WriteOutcome::Failed);
    }
    EXPECT_EQ(FileList(folder.Path()), (std::vector<std::string>{"page.htm"}));
}

TEST(WriteTextFileTest, CreateWritesOnlyWhereNothingIs)
{
    TempFolder folder;
    folder.MakeFile("mine.htm", "the user's");
    folder.MakeFolder("folder.htm");
    EXPECT_EQ(WriteTextFile(folder / "mine.htm", "new\n", WriteMode::Create),
              WriteOutcome::AlreadyThere);
    EXPECT_EQ(WriteTextFile(folder / "folder.htm", "new\n", WriteMode::Create),
              WriteOutcome::Failed);
    EXPECT_EQ(WriteTextFile(folder / "new.htm", "new\n", WriteMode::Create), WriteOutcome::Written);
    EXPECT_EQ(ReadBytes(folder / "mine.htm"), "the user's");
    EXPECT_EQ(ReadBytes(folder / "new.htm"), "new\r\n");
    EXPECT_EQ(FileList(folder.Path()),
              (std::vector<std::string>{"folder.htm/", "mine.htm", "new.htm"}));
}

TEST(WriteTextFileTest, AFailedReplaceOrCreateLeavesNoPartOfTheNewFile)
{
    if (!Exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full to fill";
    TempFolder folder;
    folder.MakeFile("index.htm", "the old frameset");
    // A write into a full disk: the temporary file beside the target is a
    // link to /dev/full, where every write fails.
    fs::create_symlink("/dev/full", folder / ".index.htm.writing~");
    EXPECT_EQ(WriteTextFile(folder / "index.htm", "new", WriteMode::Replace), WriteOutcome::Failed);
    EXPECT_EQ(ReadBytes(folder / "index.htm"), "the old frameset");
    fs::create_symlink("/dev/full", folder / ".tnFolder.htm.writing~");
    EXPECT_EQ(WriteTextFile(folder / "tnFolder.htm", "new", WriteMode::Create),
              WriteOutcome::Failed);
    EXPECT_FALSE(Exists(folder / "tnFolder.htm"));
    EXPECT_EQ(FileList(folder.Path()), (std::vector<std::string>{"index.htm"}));
}

TEST(ReplaceFileTest, ReplacesTheFileAndLeavesNothingBeside)
{
    TempFolder folder;
    folder.MakeFile("site.tne", "old");
    ASSERT_TRUE(ReplaceFile(folder / "site.tne", "new bytes"));
    EXPECT_EQ(ReadBytes(folder / "site.tne"), "new bytes");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(ReplaceFileTest, AWriteThatFailsLeavesTheOldFile)
{
    TempFolder folder;
    folder.MakeFile("site.tne", "old");
    // The new file cannot be created where it would be written first.
    folder.MakeFolder("site.tne.saving~");
    EXPECT_FALSE(ReplaceFile(folder / "site.tne", "new"));
    EXPECT_EQ(ReadBytes(folder / "site.tne"), "old");
}

TEST(ReplaceFileTest, ReplacesTheFileALinkNamesAndKeepsItsPermissions)
{
    TempFolder folder;
    folder.MakeFile("projects/site.tne", "old");
    fs::permissions(folder / "projects/site.tne", fs::perms::owner_read | fs::perms::group_read);
    fs::create_symlink("projects/site.tne", folder / "link.tne");
    ASSERT_TRUE(ReplaceFile(folder / "link.tne", "new"));
    EXPECT_TRUE(fs::is_symlink(folder / "link.tne"));
    EXPECT_EQ(ReadBytes(folder / "projects/site.tne"), "new");
    EXPECT_EQ(fs::status(folder / "projects/site.tne").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read);
}

} // namespace
