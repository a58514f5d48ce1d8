#include "platform/files.h"

#include "support/file_tree.h"
#include "support/posix_steps.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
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
    std::vector<std::string> expected = {"Zebra.htm", "_x", "a", "a.htm", "b.htm", "dangling@",
                                         "images/", "pictures/@", "\xC3\xA9t\xC3\xA9.htm"};
    if (WhyWithout(PosixStep::SymbolicLinks)) {
        // The order of the rest holds all the same.
        expected.erase(std::remove_if(expected.begin(), expected.end(),
                                      [](const std::string& name) { return name.back() == '@'; }),
                       expected.end());
    } else {
        fs::create_symlink("images", folder / "list/pictures");
        fs::create_symlink("nowhere", folder / "list/dangling");
    }
    EXPECT_EQ(Names(ListFolder(folder / "list")), expected);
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

TEST(TextFileWriterTest, StoresEveryLineFeedAsCarriageReturnAndLineFeed)
{
    TempFolder folder;
    for (WriteMode mode : {WriteMode::Truncate, WriteMode::Replace}) {
        folder.MakeFile("page.htm", "an older and much longer page");
        ASSERT_EQ(TextFileWriter().Write(folder / "page.htm", "<HEAD>\r\n</HEAD>\n\nend", mode),
                  WriteOutcome::Written);
        EXPECT_EQ(ReadBytes(folder / "page.htm"), "<HEAD>\r\r\n</HEAD>\r\n\r\nend");
        EXPECT_EQ(TextFileWriter().Write(folder / "missing/page.htm", "text", mode), WriteOutcome::Failed);
    }
    EXPECT_EQ(FileList(folder.Path()), (std::vector<std::string>{"page.htm"}));
}

TEST(TextFileWriterTest, AWriterUsedAgainWritesOnlyTheNewText)
{
    TempFolder folder;
    TextFileWriter writer;
    ASSERT_EQ(writer.Write(folder / "long.htm", "a long page\nof two lines\n"), WriteOutcome::Written);
    ASSERT_EQ(writer.Write(folder / "short.htm", "short\n"), WriteOutcome::Written);
    ASSERT_EQ(writer.Write(folder / "empty.htm", ""), WriteOutcome::Written);
    EXPECT_EQ(ReadBytes(folder / "long.htm"), "a long page\r\nof two lines\r\n");
    EXPECT_EQ(ReadBytes(folder / "short.htm"), "short\r\n");
    EXPECT_EQ(ReadBytes(folder / "empty.htm"), "");
}

TEST(TextFileWriterTest, WritingOverALinkReplacesTheLinkNotWhatItLeadsTo)
{
    TempFolder folder;
    folder.MakeFile("mine.htm", "the user's page");
    std::vector<std::string> pages = {"hard.htm", "longer.htm"};
    if (!WhyWithout(PosixStep::SymbolicLinks)) {
        fs::create_symlink(folder / "mine.htm", folder / "symbolic.htm");
        pages.push_back("symbolic.htm");
    }
    fs::create_hard_link(folder / "mine.htm", folder / "hard.htm");
    folder.MakeFile("longer.htm", "an older and much longer page");
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        ASSERT_EQ(TextFileWriter().Write(folder / page, "new\n"), WriteOutcome::Written);
        EXPECT_EQ(ReadBytes(folder / page), "new\r\n");
        EXPECT_FALSE(fs::is_symlink(folder / page));
    }
    EXPECT_EQ(ReadBytes(folder / "mine.htm"), "the user's page");
}

TEST(TextFileWriterTest, CreateWritesOnlyWhereNothingIs)
{
    TempFolder folder;
    folder.MakeFile("mine.htm", "the user's");
    folder.MakeFolder("folder.htm");
    EXPECT_EQ(TextFileWriter().Write(folder / "mine.htm", "new\n", WriteMode::Create),
              WriteOutcome::AlreadyThere);
    EXPECT_EQ(TextFileWriter().Write(folder / "folder.htm", "new\n", WriteMode::Create),
              WriteOutcome::Failed);
    EXPECT_EQ(TextFileWriter().Write(folder / "new.htm", "new\n", WriteMode::Create), WriteOutcome::Written);
    EXPECT_EQ(ReadBytes(folder / "mine.htm"), "the user's");
    EXPECT_EQ(ReadBytes(folder / "new.htm"), "new\r\n");
    EXPECT_EQ(FileList(folder.Path()),
              (std::vector<std::string>{"folder.htm/", "mine.htm", "new.htm"}));
}

TEST(TextFileWriterTest, AFailedWriteLeavesNoPartOfTheNewFile)
{
    SKIP_WITHOUT(PosixStep::FileSizeLimit);
    TempFolder folder;
    folder.MakeFile("index.htm", "old");
    folder.MakeFile("toc1.htm", "old");
    {
        const FileSizeLimit full(4);
        EXPECT_EQ(TextFileWriter().Write(folder / "index.htm", "the new frameset", WriteMode::Replace),
                  WriteOutcome::Failed);
        EXPECT_EQ(TextFileWriter().Write(folder / "tnFolder.htm", "the new page", WriteMode::Create),
                  WriteOutcome::Failed);
        EXPECT_EQ(TextFileWriter().Write(folder / "toc1.htm", "the new table", WriteMode::Truncate),
                  WriteOutcome::Failed);
    }
    // The old frameset stays whole, no placeholder is half there, and a page
    // of the output folder is missing as if it had been written anew.
    EXPECT_EQ(ReadBytes(folder / "index.htm"), "old");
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

TEST(ReplaceFileTest, AWriteThatFailsLeavesTheOldFileAndNothingBeside)
{
    SKIP_WITHOUT(PosixStep::FileSizeLimit);
    TempFolder folder;
    folder.MakeFile("site.tne", "old");
    std::error_code why;
    {
        const FileSizeLimit full(4);
        EXPECT_FALSE(ReplaceFile(folder / "site.tne", "the new project", &why));
    }
    EXPECT_EQ(why, std::errc::file_too_large);
    EXPECT_EQ(ReadBytes(folder / "site.tne"), "old");
    EXPECT_EQ(FileList(folder.Path()), (std::vector<std::string>{"site.tne"}));
}

// Whoever may create files in the project's folder (a shared folder, /tmp)
// plants links at the names a save might write to first.
TEST(ReplaceFileTest, NeverWritesThroughALinkPlantedBesideTheFile)
{
    const std::vector<std::string> plantedNames = {
        "site.tne.saving~", ".site.tne.saving~", "site.tne~", ".site.tne.writing~",
        "site.tne.tmp", "site.tne.saving~000000000000"};
    struct Plant {
        const char* what;
        void (*make)(const std::string& planted, const std::string& victim);
        bool symbolic;
    };
    const Plant plants[] = {
        {"symbolic link", [](const std::string& planted, const std::string& victim) {
             fs::create_symlink(victim, planted);
         }, true},
        {"hard link", [](const std::string& planted, const std::string& victim) {
             fs::create_hard_link(victim, planted);
         }, false},
        {"dangling link", [](const std::string& planted, const std::string& victim) {
             fs::create_symlink(victim + ".new", planted);
         }, true},
    };
    for (const Plant& plant : plants) {
        if (plant.symbolic && WhyWithout(PosixStep::SymbolicLinks))
            continue;
        SCOPED_TRACE(plant.what);
        TempFolder folder;
        folder.MakeFile("site.tne", "old");
        folder.MakeFile("notes.txt", "my notes");
        for (const std::string& name : plantedNames)
            plant.make(folder / name, folder / "notes.txt");
        // Only the project changes: the notes, the planted names and what
        // they lead to stay as they were, and nothing is left beside.
        std::map<std::string, std::string> expected = FileTree(folder.Path());
        expected["site.tne"] = "new bytes";
        ASSERT_TRUE(ReplaceFile(folder / "site.tne", "new bytes"));
        EXPECT_EQ(FileTree(folder.Path()), expected);
        EXPECT_EQ(fs::hard_link_count(folder / "site.tne"), 1u);
    }
}

TEST(ReplaceFileTest, ANewFileGetsTheModeEveryNewFileGets)
{
    SKIP_WITHOUT(PosixStep::PermissionBits);
    TempFolder folder;
    const mode_t previous = umask(022);
    const bool saved = ReplaceFile(folder / "site.tne", "new bytes");
    umask(previous);
    ASSERT_TRUE(saved);
    EXPECT_EQ(fs::status(folder / "site.tne").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    EXPECT_EQ(FileList(folder.Path()), (std::vector<std::string>{"site.tne"}));
}

TEST(ReplaceFileTest, ReplacesTheFileALinkNamesAndKeepsItsPermissions)
{
    SKIP_WITHOUT(PosixStep::SymbolicLinks);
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

TEST(TextFileWriterTest, AFileHoldingExactlyTheTextIsLeftUntouchedInEitherMode)
{
    namespace fs = std::filesystem;
    TempFolder folder;
    // In whole seconds, which every file system keeps.
    const auto lastYear = std::chrono::floor<std::chrono::seconds>(
        fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));
    for (WriteMode mode : {WriteMode::Truncate, WriteMode::Replace}) {
        folder.MakeFile("page.htm", "line\r\n");
        fs::last_write_time(folder / "page.htm", lastYear);
        EXPECT_EQ(TextFileWriter().Write(folder / "page.htm", "line\n", mode),
                  WriteOutcome::Unchanged);
        EXPECT_EQ(fs::last_write_time(folder / "page.htm"), lastYear);
        EXPECT_EQ(TextFileWriter().Write(folder / "page.htm", "other\n", mode),
                  WriteOutcome::Written);
        EXPECT_EQ(ReadBytes(folder / "page.htm"), "other\r\n");
    }
    EXPECT_EQ(FileList(folder.Path()), (std::vector<std::string>{"page.htm"}));
}

// Deeper than the 260 characters that Windows' calls take without the
// prefix \\?\ of long paths.
TEST(ReadFileHeadTest, ReadsTheFirstBytesOfARegularFileOnly)
{
    TempFolder folder;
    folder.MakeFile("page.htm", "<title>Page</title>");
    folder.MakeFolder("folder");
    struct Case {
        std::string path;
        std::size_t length;
        ReadStatus status;
        std::string bytes;
    };
    const Case cases[] = {
        {folder / "page.htm", 7, ReadStatus::Ok, "<title>"},
        {folder / "page.htm", 100, ReadStatus::Ok, "<title>Page</title>"},
        {folder / "missing.htm", 7, ReadStatus::NotFound, ""},
        {folder / "folder", 7, ReadStatus::Failed, ""},
    };
    for (const Case& c : cases) {
        std::string bytes;
        EXPECT_EQ(ReadFileHead(c.path, bytes, c.length), c.status) << c.path;
        EXPECT_EQ(bytes, c.bytes) << c.path;
    }
    // A pipe might never end, and no one may be writing to it.
    if (!WhyWithout(PosixStep::SpecialFiles)) {
        ASSERT_TRUE(MakeFifo(folder / "pipe.htm"));
        std::string bytes;
        EXPECT_EQ(ReadFileHead(folder / "pipe.htm", bytes, 7), ReadStatus::Failed);
    }
}

TEST(LongPathTest, AFileFarDownIsWrittenReadListedAndReplaced)
{
    TempFolder folder;
    std::string deep = folder.Path();
    for (char letter = 'a'; letter <= 'g'; ++letter) {
        deep += PathSeparator + std::string(60, letter);
        std::error_code why;
        ASSERT_TRUE(CreateFolder(deep, why)) << why.message();
    }
    const std::string page = deep + PathSeparator + "page.htm";
    EXPECT_EQ(TextFileWriter().Write(page, "old\n", WriteMode::Create), WriteOutcome::Written);
    EXPECT_EQ(TextFileWriter().Write(page, "new\n", WriteMode::Replace), WriteOutcome::Written);
    EXPECT_EQ(TextFileWriter().Write(page, "newer\n"), WriteOutcome::Written);
    EXPECT_TRUE(ReplaceFile(deep + PathSeparator + "site.tne", "project"));
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(page, bytes), ReadStatus::Ok);
    EXPECT_EQ(bytes, "newer\r\n");
    EXPECT_EQ(KindAt(page), PathKind::File);
    EXPECT_EQ(Names(ListFolder(deep)), (std::vector<std::string>{"page.htm", "site.tne"}));
}

TEST(FolderLockTest, ASecondHolderIsToldAndWaitsOrGivesUp)
{
    TempFolder folder;
    auto first = std::make_unique<FolderLock>(folder.Path());
    int asked = 0;
    // Gives up at once: nothing is held.
    const FolderLock givenUp(folder.Path(), [&](const std::function<bool()>& tryAgain) {
        ++asked;
        EXPECT_FALSE(tryAgain());
        return false;
    });
    EXPECT_TRUE(givenUp.GaveUp());
    // Waits until the first lets go, then holds it.
    const FolderLock second(folder.Path(), [&](const std::function<bool()>& tryAgain) {
        ++asked;
        first.reset();
        return tryAgain();
    });
    EXPECT_FALSE(second.GaveUp());
    EXPECT_EQ(asked, 2);
    // A free lock asks nobody.
    const FolderLock other(folder / "missing", [&](const std::function<bool()>&) {
        ++asked;
        return false;
    });
    EXPECT_FALSE(other.GaveUp());
    EXPECT_EQ(asked, 2);
}
