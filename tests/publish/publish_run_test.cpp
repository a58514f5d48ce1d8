#include "publish/publish_run.h"

#include "publish/scripted_store.h"
#include "support/failure_text.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"
#include "support/posix_steps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class PublishRunTest : public ::testing::Test {
protected:
    PublishRunTest() { folder.MakeFolder("tLoom"); }

    std::string Output(const std::string& relative) const { return folder / ("tLoom/" + relative); }

    // Pages named after prefix, numbered from from on.
    void WritePages(PublishRun& run, const std::string& prefix, int from, int count) const
    {
        for (int i = from; i < from + count; ++i)
            run.WriteOutputPage(Output(prefix + std::to_string(i) + ".htm"), "TOC",
                                {}, Composing("page\n"));
    }

    // Finishes the run and sweeps what it did not keep, as the driver does.
    PublishReport FinishAndSweep(PublishRun& run)
    {
        PublishReport report = run.Finish();
        RemoveGeneratedPages(
            folder / "tLoom", [&run](const std::string& path) { return run.Keeps(path); }, ui);
        return report;
    }

    RecordingUi ui;
    TempFolder folder;
};

TEST_F(PublishRunTest, APageWrittenTwiceKeepsItsLaterTextWhateverThreadStoresIt)
{
    // The first text is held on the background thread; the second lands in
    // a batch the caller stores itself. Stored as they come, the first text
    // would be stored last.
    const std::string twice = Output("twice.htm");
    ScriptedStore store;
    store.holdFirst = twice;
    PublishRun run(ui, &store);
    run.WriteInBackground();
    WritePages(run, "a", 0, 31);
    run.WriteOutputPage(twice, "frame", {}, Composing("first\n"));
    store.WaitUntilHeld();
    WritePages(run, "b", 0, 32);
    run.WriteOutputPage(twice, "frame", {}, Composing("second\n"));
    WritePages(run, "c", 0, 31);

    const PublishReport report = FinishAndSweep(run);

    EXPECT_EQ(ReadBytes(twice), "second\r\n");
    EXPECT_TRUE(report.failures.empty());
    EXPECT_EQ(report.pagesInPlace, 95u);
}

TEST_F(PublishRunTest, APathWhoseLastWriteIsStoredIsKeptWhateverFailedBefore)
{
    for (bool background : {false, true}) {
        ui.messages.clear();
        const std::string twice = Output("twice.htm");
        const std::string lost = Output("lost.htm");
        ScriptedStore store;
        store.failures = {{twice, 1}, {lost, 2}};
        PublishRun run(ui, &store);
        if (background)
            run.WriteInBackground();
        run.WriteOutputPage(twice, "frame", {}, Composing("first\n"));
        run.WriteOutputPage(lost, "TOC", {}, Composing("first\n"));
        WritePages(run, "page", 0, 40);
        run.WriteOutputPage(twice, "frame", {}, Composing("second\n"));
        run.WriteOutputPage(lost, "TOC", {}, Composing("second\n"));

        const PublishReport report = FinishAndSweep(run);

        EXPECT_EQ(ReadBytes(twice), "second\r\n") << background;
        EXPECT_FALSE(Exists(lost)) << background;
        EXPECT_EQ(report.outcome, PublishOutcome::PagesFailed);
        EXPECT_EQ(report.pagesInPlace, 41u);
        // Every failed write is told once, in the order written.
        ASSERT_EQ(ui.messages.size(), 3u) << background;
        EXPECT_EQ(ui.messages[0].text, FailureText(twice, "frame"));
        EXPECT_EQ(ui.messages[1].text, FailureText(lost, "TOC"));
        EXPECT_EQ(ui.messages[2].text, FailureText(lost, "TOC"));
    }
}

TEST_F(PublishRunTest, WhatTheSweepWouldDeleteAtAPagesPathMakesWayForThePage)
{
    struct Case {
        const char* name;
        const char* before; // made below the page's path: a folder
        bool written;
    };
    const Case cases[] = {
        {"empty folder", "", true},
        {"folder of old pages", "old/toc1.htm", true},
        {"folder holding a picture", "old/keep.gif", false},
    };
    for (const Case& c : cases) {
        TempFolder site;
        const std::string before = std::string("tLoom/toc1.htm/") + c.before;
        if (fs::path(before).has_extension())
            site.MakeFile(before);
        else
            site.MakeFolder(before);
        PublishRun run{ui};
        run.MakeOutputFolder(site / "tLoom");
        run.WriteInBackground();
        run.WriteOutputPage(site / "tLoom/toc1.htm", "TOC", {}, Composing("page\n"));
        const PublishReport report = run.Finish();
        EXPECT_EQ(report.failures.empty(), c.written) << c.name;
        EXPECT_EQ(ReadBytes(site / "tLoom/toc1.htm"), c.written ? "page\r\n" : "") << c.name;
        if (!c.written) {
            EXPECT_TRUE(Exists(site / "tLoom/toc1.htm/old/keep.gif"));
        }
    }
    ui.messages.clear();
}

TEST_F(PublishRunTest, APageAndAFolderAtOnePathGoTheWayTheWalkMetThem)
{
    // A page first: the folder is not made, and its pages fail.
    PublishRun run{ui};
    run.WriteInBackground();
    run.WriteOutputPage(Output("toc2.htm"), "TOC", {}, Composing("root\n"));
    run.MakeOutputFolder(Output("toc2.htm"));
    run.WriteOutputPage(Output("toc2.htm/toc2.htm"), "TOC", {}, Composing("folder\n"));
    // A folder first: it keeps its pages, and the page at its path fails.
    run.MakeOutputFolder(Output("a_htm.htm"));
    run.WriteOutputPage(Output("a_htm.htm/toc2.htm"), "TOC", {}, Composing("folder\n"));
    run.WriteOutputPage(Output("a_htm.htm"), "frame", {}, Composing("page\n"));

    const PublishReport report = FinishAndSweep(run);

    EXPECT_EQ(ReadBytes(Output("toc2.htm")), "root\r\n");
    EXPECT_EQ(ReadBytes(Output("a_htm.htm/toc2.htm")), "folder\r\n");
    ASSERT_EQ(report.failures.size(), 2u);
    EXPECT_EQ(report.failures[0].path, Output("toc2.htm/toc2.htm"));
    EXPECT_EQ(report.failures[1].path, Output("a_htm.htm"));
}

TEST_F(PublishRunTest, AStaleFolderAtAPageGoesBeforeTheFolderMetLaterIsRefused)
{
    // An earlier run left a folder where the root's table of contents goes;
    // a content folder of that name comes later in the walk. The page is
    // held on the background thread while the caller stores the folder's
    // pages itself: stored as they come, they would land in the old folder
    // and be swept away with it once the page is stored.
    folder.MakeFolder("tLoom/toc2.htm");
    ScriptedStore store;
    store.holdFirst = Output("toc2.htm");
    PublishRun run(ui, &store);
    run.WriteInBackground();
    run.MakeOutputFolder(folder / "tLoom");
    run.WriteOutputPage(Output("toc2.htm"), "TOC", {}, Composing("root\n"));
    WritePages(run, "a", 0, 31);
    store.WaitUntilHeld();
    WritePages(run, "b", 0, 32);
    run.MakeOutputFolder(Output("toc2.htm"));
    const std::vector<std::string> refused = {Output("toc2.htm/toc2.htm"),
                                              Output("toc2.htm/toc1.htm"),
                                              Output("toc2.htm/dir.htm")};
    for (const std::string& page : refused)
        run.WriteOutputPage(page, page == refused[2] ? "frame" : "TOC", {}, Composing("folder\n"));
    WritePages(run, "c", 0, 40);

    const PublishReport report = FinishAndSweep(run);

    EXPECT_EQ(ReadBytes(Output("toc2.htm")), "root\r\n");
    ASSERT_EQ(report.failures.size(), refused.size());
    for (std::size_t i = 0; i < refused.size(); ++i)
        EXPECT_EQ(report.failures[i].path, refused[i]);
    EXPECT_EQ(report.pagesInPlace, 1u + 31 + 32 + 40);
    ASSERT_EQ(ui.messages.size(), refused.size());
    EXPECT_EQ(ui.messages[2].text, FailureText(refused[2], "frame"));
}

TEST_F(PublishRunTest, ALinkAtAPagesPathIsReplacedNeverWrittenThrough)
{
    SKIP_WITHOUT(PosixStep::SymbolicLinks);
    folder.MakeFile("elsewhere/notes.htm", "mine");
    fs::create_directory_symlink(folder / "elsewhere", Output("toc2.htm"));
    fs::create_symlink(folder / "elsewhere/notes.htm", Output("dir.htm"));
    PublishRun run{ui};
    run.WriteOutputPage(Output("toc2.htm"), "TOC", {}, Composing("page\n"));
    run.WriteOutputPage(Output("dir.htm"), "frame", {}, Composing("page\n"));

    EXPECT_TRUE(run.Finish().failures.empty());

    for (const char* page : {"toc2.htm", "dir.htm"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Output(page)))) << page;
        EXPECT_EQ(ReadBytes(Output(page)), "page\r\n");
    }
    EXPECT_EQ(ReadBytes(folder / "elsewhere/notes.htm"), "mine");
    EXPECT_FALSE(Exists(folder / "elsewhere/toc2.htm"));
}

TEST_F(PublishRunTest, ARunThatEndsEarlyStoresWhatItComposedAndReportsWhatFailed)
{
    {
        PublishRun run{ui};
        run.WriteInBackground();
        WritePages(run, "page", 0, 40);
        run.WriteOutputPage(folder / "missing/lost.htm", "frame", {}, Composing("page\n"));
    }
    EXPECT_EQ(ReadBytes(Output("page39.htm")), "page\r\n");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, FailureText(folder / "missing/lost.htm", "frame"));
}

} // namespace
