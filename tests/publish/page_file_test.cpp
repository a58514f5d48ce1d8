#include "publish/page_file.h"

#include "publish/scripted_store.h"
#include "support/file_calls.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

// The paths of failures, in the order given.
std::vector<std::string> PathsOf(const std::vector<PageFailure>& failures)
{
    std::vector<std::string> paths;
    for (const PageFailure& failure : failures)
        paths.push_back(failure.path);
    return paths;
}

TEST(PageWriterTest, StoresEveryLineFeedAsCarriageReturnLineFeed)
{
    struct Case {
        std::string text;
        std::string stored;
    };
    const Case cases[] = {
        {"<HTML>\n</HTML>\n", "<HTML>\r\n</HTML>\r\n"},
        {"no line break", "no line break"},
        {"<HEAD>\r\n</HEAD>", "<HEAD>\r\r\n</HEAD>"},
        {"\n\n", "\r\n\r\n"},
        {std::string("\0\xe9\t\r", 4), std::string("\0\xe9\t\r", 4)},
        {"", ""},
    };
    TempFolder folder;
    // One writer for every case, as in a run: nothing of a page stays for
    // the next.
    PageWriter writer;
    for (const Case& c : cases) {
        writer.Write(folder / "page.htm", "frame", Composing(c.text));
        EXPECT_EQ(ReadBytes(folder / "page.htm"), c.stored);
    }
    EXPECT_TRUE(writer.Finish().empty());
}

TEST(PageWriterTest, TruncatesAnOlderLongerPage)
{
    TempFolder folder;
    folder.MakeFile("page.htm", "an older page, much longer than the new one\r\n");
    PageWriter writer;
    writer.Write(folder / "page.htm", "TOC", Composing("new\n"));
    EXPECT_EQ(ReadBytes(folder / "page.htm"), "new\r\n");
    EXPECT_TRUE(writer.Finish().empty());
}

TEST(PageWriterTest, KeepsEveryPageThatCannotBeStoredWithItsPlaceAndKind)
{
    struct Case {
        const char* what;
        const char* setUp; // a folder made first, "" for none
        const char* target;
        std::errc why;
    };
    const Case cases[] = {
        {"frame", "", "missing/page.htm", std::errc::no_such_file_or_directory},
        {"TOC", "tLoom/toc1.htm", "tLoom/toc1.htm", std::errc::is_a_directory},
        {"default", "", "no/such/folder/tnFolder.htm", std::errc::no_such_file_or_directory},
    };
    TempFolder folder;
    PageWriter writer;
    writer.Write(folder / "first.htm", "TOC", Composing("text\n"));
    for (const Case& c : cases) {
        if (*c.setUp)
            folder.MakeFolder(c.setUp);
        writer.Write(folder / c.target, c.what, Composing("text\n"));
    }
    const std::vector<PageFailure> failures = writer.Finish();
    ASSERT_EQ(failures.size(), std::size(cases));
    for (std::size_t i = 0; i < failures.size(); ++i) {
        EXPECT_EQ(failures[i].number, i + 1);
        EXPECT_EQ(failures[i].path, folder / cases[i].target);
        EXPECT_EQ(failures[i].what, cases[i].what);
        // The system's reason, in Windows' own words there.
        EXPECT_TRUE(failures[i].why);
#ifndef _WIN32
        EXPECT_EQ(failures[i].why, std::make_error_code(cases[i].why));
#endif
    }
    EXPECT_TRUE(writer.Finish().empty()) << "each failure is told once";
}

TEST(PageWriterTest, APageLostOnEitherThreadKeepsTheSystemsReason)
{
    TempFolder folder;
    ScriptedFileCalls calls;
    calls.FailAt(FileCall::Write, std::make_error_code(std::errc::no_space_on_device), "b.htm");
    PageWriter writer;
    writer.WriteInBackground();
    for (const char* name : {"a.htm", "b.htm", "c.htm"})
        writer.Write(folder / name, "frame", Composing("text\n"));
    const std::vector<PageFailure> failures = writer.Finish();
    ASSERT_EQ(PathsOf(failures), std::vector<std::string>{folder / "b.htm"});
    EXPECT_EQ(failures[0].why, std::make_error_code(std::errc::no_space_on_device));
}

TEST(PageWriterTest, AnExceptionWhileComposingLosesThePageAndKeepsTheOldFile)
{
    TempFolder folder;
    folder.MakeFile("dir.htm", "old");
    const std::string target = folder / "dir.htm";
    PageWriter writer;
    writer.Write(target, "frame", [](std::string& out) {
        out += "half a page\n";
        throw std::bad_alloc();
    });
    EXPECT_EQ(PathsOf(writer.Finish()), std::vector<std::string>{target});
    EXPECT_EQ(ReadBytes(target), "old");
}

TEST(PageWriterTest, InTheBackgroundStoresEveryPageAndKeepsTheLostOnesInOrder)
{
    TempFolder folder;
    folder.MakeFolder("tLoom");
    // Pages of many sizes, so that batches are handed over full and part
    // full, and buffers come back to be used again by longer and shorter
    // pages.
    std::vector<std::pair<std::string, std::string>> pages;
    for (int i = 0; i < 300; ++i) {
        std::string text(static_cast<std::size_t>((i * 7919) % 20000), 'a' + i % 26);
        text += "\n";
        pages.emplace_back(folder / ("tLoom/page" + std::to_string(i) + ".htm"), text);
    }
    const std::string lost[] = {folder / "missing/first.htm", folder / "missing/second.htm"};
    PageWriter writer;
    writer.WriteInBackground();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        writer.Write(pages[i].first, "TOC", Composing(pages[i].second));
        if (i == 100 || i == 200)
            writer.Write(lost[i / 100 - 1], "frame", Composing("text\n"));
    }
    EXPECT_EQ(PathsOf(writer.Finish()), std::vector<std::string>(std::begin(lost), std::end(lost)));
    for (const auto& [path, text] : pages)
        EXPECT_EQ(ReadBytes(path), text.substr(0, text.size() - 1) + "\r\n") << path;
    // After Finish, pages are written at once again.
    writer.Write(folder / "missing/third.htm", "TOC", Composing("text\n"));
    EXPECT_EQ(PathsOf(writer.Finish()), std::vector<std::string>{folder / "missing/third.htm"});
}

TEST(PageWriterTest, AfterFlushEveryPageWrittenSoFarIsOnDisk)
{
    TempFolder folder;
    PageWriter writer;
    writer.WriteInBackground();
    // More than a batch, and a part batch at the end.
    for (int i = 0; i < 100; ++i)
        writer.Write(folder / ("page" + std::to_string(i) + ".htm"), "frame", Composing("text\n"));
    writer.Flush();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(ReadBytes(folder / ("page" + std::to_string(i) + ".htm")), "text\r\n") << i;
    EXPECT_TRUE(writer.Finish().empty());
}


// Writes pages named after prefix numbered from to from + count - 1.
void WritePages(PageWriter& writer, const std::string& prefix, int from, int count)
{
    for (int i = from; i < from + count; ++i)
        writer.Write(prefix + std::to_string(i) + ".htm", "TOC", Composing("page\n"));
}

TEST(PageWriterTest, LostPagesOfBothThreadsAreKeptInTheOrderWritten)
{
    TempFolder folder;
    const std::string first = folder / "first.htm";
    const std::string later = folder / "later.htm";
    ScriptedStore store;
    // The first batch goes to the background thread, which is held at its
    // last page; the second waits for it, and the third is stored by the
    // caller, before the first.
    store.holdFirst = first;
    store.failures = {{first, 1}, {later, 1}};
    PageWriter writer(&store);
    writer.WriteInBackground();
    WritePages(writer, folder / "a", 0, 31);
    writer.Write(first, "frame", Composing("text\n"));
    store.WaitUntilHeld();
    WritePages(writer, folder / "b", 0, 32);
    writer.Write(later, "TOC", Composing("text\n"));
    WritePages(writer, folder / "c", 0, 31);

    const std::vector<PageFailure> failures = writer.Finish();
    EXPECT_EQ(PathsOf(failures), (std::vector<std::string>{first, later}));
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].number, 31u);
    EXPECT_EQ(failures[1].number, 64u);
}

TEST(PageWriterTest, AnExceptionWhileStoringInTheBackgroundLosesOnlyThatPage)
{
    TempFolder folder;
    ScriptedStore store;
    store.throwAt = folder / "p40.htm";
    PageWriter writer(&store);
    writer.WriteInBackground();
    WritePages(writer, folder / "p", 0, 100);

    EXPECT_EQ(PathsOf(writer.Finish()), std::vector<std::string>{folder / "p40.htm"});
    EXPECT_EQ(ReadBytes(folder / "p39.htm"), "page\r\n");
    EXPECT_EQ(ReadBytes(folder / "p99.htm"), "page\r\n");
    EXPECT_FALSE(Exists(folder / "p40.htm"));
}

TEST(PageWriterTest, WhenTheBackgroundThreadItselfFailsTheCallerStoresWhatItLeft)
{
    // The thread ends as it takes up its first batch: while the caller
    // waits for it at the end, or while the caller goes on writing.
    for (const bool writeOn : {false, true}) {
        SCOPED_TRACE(writeOn);
        TempFolder folder;
        ScriptedStore store;
        store.endBackgroundThread = true;
        const std::string lost[] = {folder / "missing/first.htm", folder / "missing/later.htm"};
        PageWriter writer(&store);
        writer.WriteInBackground();
        WritePages(writer, folder / "p", 0, 10);
        writer.Write(lost[0], "frame", Composing("text\n"));
        WritePages(writer, folder / "p", 10, 21);
        int pages = 31;
        if (writeOn) {
            store.WaitUntilEnded();
            WritePages(writer, folder / "p", 31, 50);
            writer.Write(lost[1], "TOC", Composing("text\n"));
            WritePages(writer, folder / "p", 81, 50);
            pages = 131;
        }

        EXPECT_EQ(PathsOf(writer.Finish()),
                  std::vector<std::string>(std::begin(lost), std::begin(lost) + (writeOn ? 2 : 1)));
        for (int i = 0; i < pages; ++i)
            EXPECT_EQ(ReadBytes(folder / ("p" + std::to_string(i) + ".htm")), "page\r\n") << i;
    }
}

TEST(PageWriterTest, APageWithExactlyTheBytesToWriteIsLeftUntouched)
{
    namespace fs = std::filesystem;
    // In whole seconds, which every file system keeps.
    const auto lastYear = std::chrono::floor<std::chrono::seconds>(
        fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));
    struct Case {
        const char* name;
        std::string before;
        bool linked; // another name shares the file
        bool untouched;
    };
    const Case cases[] = {
        {"same", "page\r\n", false, true},
        {"other bytes", "pagE\r\n", false, false},
        {"shorter", "page", false, false},
        {"longer", "page\r\nmore", false, false},
        {"only line feeds", "page\n", false, false},
        {"hard link", "page\r\n", true, false},
    };
    for (bool background : {false, true}) {
        TempFolder folder;
        PageWriter writer;
        if (background)
            writer.WriteInBackground();
        for (const Case& c : cases) {
            const std::string path = folder / c.name;
            folder.MakeFile(c.name, c.before);
            fs::last_write_time(path, lastYear);
            if (c.linked)
                fs::create_hard_link(path, folder / "the other name");
            writer.Write(path, "TOC", Composing("page\n"));
        }
        EXPECT_TRUE(writer.Finish().empty());
        std::size_t untouched = 0;
        for (const Case& c : cases) {
            const std::string path = folder / c.name;
            EXPECT_EQ(ReadBytes(path), "page\r\n") << c.name;
            EXPECT_EQ(fs::last_write_time(path) == lastYear, c.untouched) << c.name;
            untouched += c.untouched;
        }
        EXPECT_EQ(writer.UnchangedPages(), untouched);
        // What the other name shares is never written through.
        EXPECT_EQ(ReadBytes(folder / "the other name"), "page\r\n");
        EXPECT_EQ(fs::hard_link_count(folder / "hard link"), 1u);
    }
}

} // namespace
