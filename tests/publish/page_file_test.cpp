#include "publish/page_file.h"
#include "publish/publish_state.h"

#include "platform/recording_ui.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

std::function<void(std::string&)> Composing(const std::string& text)
{
    return [text](std::string& out) { out += text; };
}

std::string FailureText(const std::string& what, const std::string& path)
{
    return "Generation of " + what + " content for \r\n" + path + "\r\nhas failed.";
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
    RecordingUi ui;
    TempFolder folder;
    // One writer for every case, as in a run: nothing of a page stays for
    // the next.
    PageWriter writer;
    for (const Case& c : cases) {
        EXPECT_TRUE(writer.Write(folder / "page.htm", "frame", Composing(c.text)));
        EXPECT_EQ(ReadBytes(folder / "page.htm"), c.stored);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST(PageWriterTest, TruncatesAnOlderLongerPage)
{
    RecordingUi ui;
    TempFolder folder;
    folder.MakeFile("page.htm", "an older page, much longer than the new one\r\n");
    EXPECT_TRUE(PageWriter().Write(folder / "page.htm", "TOC", Composing("new\n")));
    EXPECT_EQ(ReadBytes(folder / "page.htm"), "new\r\n");
}

TEST(PageWriterTest, ReportsAPageThatCannotBeStored)
{
    struct Case {
        const char* what;
        const char* setUp; // a folder made first, "" for none
        const char* target;
    };
    const Case cases[] = {
        {"frame", "", "missing/page.htm"},
        {"TOC", "tLoom/toc1.htm", "tLoom/toc1.htm"},
        {"default", "", "no/such/folder/tnFolder.htm"},
    };
    for (const Case& c : cases) {
        RecordingUi ui;
        TempFolder folder;
        if (*c.setUp)
            folder.MakeFolder(c.setUp);
        const std::string target = folder / c.target;
        EXPECT_FALSE(PageWriter().Write(target, c.what, Composing("text\n"))) << c.target;
        ASSERT_EQ(ui.messages.size(), 1u) << c.target;
        EXPECT_EQ(ui.messages[0].text, FailureText(c.what, target));
        EXPECT_EQ(ui.messages[0].kind, BoxKind::Plain);
    }
}

TEST(PageWriterTest, ReportsAnExceptionWhileComposingAndKeepsTheOldFile)
{
    RecordingUi ui;
    TempFolder folder;
    folder.MakeFile("dir.htm", "old");
    const std::string target = folder / "dir.htm";
    const bool written = PageWriter().Write(target, "frame", [](std::string& out) {
        out += "half a page\n";
        throw std::bad_alloc();
    });
    EXPECT_FALSE(written);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, FailureText("frame", target));
    EXPECT_EQ(ui.messages[0].kind, BoxKind::Plain);
    EXPECT_EQ(ReadBytes(target), "old");
}

TEST(PageWriterTest, InTheBackgroundStoresEveryPageAndReportsTheLostOnesInOrder)
{
    RecordingUi ui;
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
        EXPECT_TRUE(writer.Write(pages[i].first, "TOC", Composing(pages[i].second)));
        if (i == 100 || i == 200) {
            EXPECT_TRUE(writer.Write(lost[i / 100 - 1], "frame", Composing("text\n")));
        }
    }
    // Nothing is reported before Finish, which reports in the order written.
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(writer.Finish(), std::vector<std::string>(std::begin(lost), std::end(lost)));

    for (const auto& [path, text] : pages)
        EXPECT_EQ(ReadBytes(path), text.substr(0, text.size() - 1) + "\r\n") << path;
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, FailureText("frame", lost[0]));
    EXPECT_EQ(ui.messages[1].text, FailureText("frame", lost[1]));
    // After Finish, pages are written at once again.
    EXPECT_FALSE(writer.Write(folder / "missing/third.htm", "TOC", Composing("text\n")));
    EXPECT_EQ(ui.messages.size(), 3u);
    EXPECT_TRUE(writer.Finish().empty());
}

TEST(PageWriterTest, AfterFlushEveryPageWrittenSoFarIsOnDisk)
{
    RecordingUi ui;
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

// A page to write: its path, what it is, and its text.
struct Page {
    std::string path;
    const char* what;
    std::string text;
};
using WritePage = std::function<void(const Page&)>;

// Writes first last in a batch that is slow to store, and second first in
// the batch after the next, which the caller stores itself while the
// background thread is still at the first: stored as they come, second would
// be stored before first. Ordinary pages around them, named after round,
// make the batches. Whether the threads meet so depends on when the
// background thread wakes, so a test takes several rounds.
void WriteSecondBeforeTheFirstIsStored(const std::string& round, const WritePage& write,
                                       const Page& first, const Page& second)
{
    const auto writePages = [&](int from, int count, std::size_t size) {
        for (int i = from; i < from + count; ++i)
            write({round + "-page" + std::to_string(i) + ".htm", "TOC",
                   std::string(size, 'a') + "\n"});
    };
    writePages(0, 31, 30000);
    write(first);
    writePages(31, 32, 10);
    write(second);
    writePages(63, 31, 10);
}

constexpr int Rounds = 5;

TEST(PageWriterTest, LostPagesOfBothThreadsAreReportedInTheOrderWritten)
{
    RecordingUi ui;
    TempFolder folder;
    PageWriter writer;
    writer.WriteInBackground();
    const WritePage write = [&](const Page& page) {
        writer.Write(page.path, page.what, Composing(page.text));
    };
    std::vector<std::string> lost;
    for (int round = 0; round < Rounds; ++round) {
        const std::string name = std::to_string(round);
        lost.push_back(folder / ("missing/" + name + "-first.htm"));
        lost.push_back(folder / ("missing/" + name + "-second.htm"));
        WriteSecondBeforeTheFirstIsStored(folder / name, write, {lost[lost.size() - 2], "frame", "text\n"},
                                          {lost.back(), "frame", "text\n"});
    }
    EXPECT_EQ(writer.Finish(), lost);
    ASSERT_EQ(ui.messages.size(), lost.size());
    for (std::size_t i = 0; i < lost.size(); ++i)
        EXPECT_EQ(ui.messages[i].text, FailureText("frame", lost[i]));
}

TEST(PublishStateTest, APageWrittenTwiceInARunKeepsItsLaterText)
{
    RecordingUi ui;
    TempFolder folder;
    tnPublishState state;
    state.Pages.WriteInBackground();
    const WritePage write = [&](const Page& page) {
        state.WriteOutputPage(page.path, page.what, Composing(page.text));
    };
    for (int round = 0; round < Rounds; ++round) {
        const std::string twice = folder / (std::to_string(round) + "-twice.htm");
        WriteSecondBeforeTheFirstIsStored(folder / std::to_string(round), write,
                                          {twice, "frame", "first\n"},
                                          {twice, "frame", "second\n"});
    }
    EXPECT_TRUE(state.Pages.Finish().empty());
    for (int round = 0; round < Rounds; ++round)
        EXPECT_EQ(ReadBytes(folder / (std::to_string(round) + "-twice.htm")), "second\r\n");
    EXPECT_EQ(state.WrittenPages.size(), Rounds * 95u);
}

} // namespace
