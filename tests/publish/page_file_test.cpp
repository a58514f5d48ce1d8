#include "publish/page_file.h"

#include "platform/recording_ui.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <new>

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

} // namespace
