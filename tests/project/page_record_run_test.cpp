// The record of a site's pages between runs only ever saves work: whatever
// happened to the site, the record or the project since the last run, a
// publish gives exactly the bytes of a clean publish (no record, no output).
#include "publish/page_record.h"

#include "model/rules.h"
#include "model/settings.h"
#include "project/project.h"
#include "project/publish_commands.h"
#include "support/file_tree.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

using Tree = std::map<std::string, std::string>;

// Pages two levels deep, so that a table of contents shows the rows of
// levels above its own, and a folder with a banner.
class PageRecordRunTest : public ::testing::Test {
protected:
    PageRecordRunTest()
    {
        folder.MakeFile("content/home.htm", "<p>home</p>");
        folder.MakeFile("content/news/tnFolder.htm");
        folder.MakeFile("content/news/tnBanner.htm");
        folder.MakeFile("content/news/today.htm");
        folder.MakeFile("content/news/week.htm");
        folder.MakeFile("content/news/older/tnFolder.htm");
        folder.MakeFile("content/news/older/spring.htm");
        folder.MakeFile("content/club/tnFolder.htm");
        folder.MakeFile("content/club/rules.htm");
        folder.MakeFile("content/club/q&amp;a.htm");
        project.OnNewDocument();
        settings.SetContentFolder(folder / "content");
        settings.HomePage = "content\\home.htm";
        project.InitialUpdate();
    }

    PublishReport PublishSite()
    {
        const PublishReport report = Publish(project, false);
        EXPECT_EQ(report.outcome, PublishOutcome::Published);
        return report;
    }

    std::string Record() const { return PageRecordFile(settings); }

    // The site and the record as a publish leaves them, then what a clean
    // publish of the project as it now stands writes.
    Tree PublishedAndClean()
    {
        PublishSite();
        const Tree published = FileTree(folder.Path());
        fs::remove_all(fs::u8path(folder / "tLoom"));
        fs::remove(fs::u8path(folder / "index.htm"));
        fs::remove(fs::u8path(folder / "index.html"));
        fs::remove(fs::u8path(Record()));
        PublishSite();
        EXPECT_EQ(FileTree(folder.Path()), published);
        return published;
    }

    // Writes bytes over a file, keeping or changing its size, and sets its
    // modification time.
    void Overwrite(const std::string& relative, const std::string& bytes,
                   fs::file_time_type time) const
    {
        std::ofstream(fs::u8path(folder / relative), std::ios::binary | std::ios::trunc) << bytes;
        fs::last_write_time(fs::u8path(folder / relative), time);
    }

    fs::file_time_type TimeOf(const std::string& relative) const
    {
        return fs::last_write_time(fs::u8path(folder / relative));
    }

    RecordingUi ui;
    TempFolder folder;
    tnProject project{ui};
    tnSettings& settings = project.Settings;
    tnMapRules& rules = project.Rules;
};

TEST_F(PageRecordRunTest, AnUnchangedSiteIsLeftAsItIs)
{
    PublishSite();
    const Tree first = FileTree(folder.Path());
    const auto stamp = TimeOf("tLoom/news/older/toc2.htm");

    const PublishReport report = PublishSite();

    EXPECT_EQ(report.pagesUnchanged, report.pagesInPlace);
    EXPECT_EQ(FileTree(folder.Path()), first);
    EXPECT_EQ(TimeOf("tLoom/news/older/toc2.htm"), stamp);
}

TEST_F(PageRecordRunTest, WhateverBefellTheSiteOrTheRecordAPublishGivesACleanPublishsBytes)
{
    const std::string page = "tLoom/news/older/toc2.htm";
    const auto later = [](fs::file_time_type time) { return time + std::chrono::seconds(7); };
    const std::vector<std::pair<const char*, std::function<void()>>> mishaps = {
        {"a page edited by hand, its size kept",
         [&] {
             const std::string bytes = ReadBytes(folder / page);
             Overwrite(page, std::string(bytes.size(), 'x'), later(TimeOf(page)));
         }},
        {"a page edited by hand, its time set back",
         [&] { Overwrite(page, "<p>mine</p>", TimeOf(page)); }},
        {"the home frameset edited by hand",
         [&] {
             Overwrite("index.htm", ReadBytes(folder / "index.htm") + "<!-- mine -->",
                       TimeOf("index.htm"));
         }},
        {"a page deleted", [&] { fs::remove(fs::u8path(folder / page)); }},
        {"the record deleted", [&] { fs::remove(fs::u8path(Record())); }},
        {"the record half-written",
         [&] { fs::resize_file(fs::u8path(Record()), fs::file_size(fs::u8path(Record())) / 2); }},
        {"a byte of the record changed",
         [&] {
             std::fstream record(fs::u8path(Record()), std::ios::in | std::ios::out | std::ios::binary);
             record.seekp(-20, std::ios::end);
             record.put('\x7f');
         }},
    };
    for (const auto& [what, befall] : mishaps) {
        SCOPED_TRACE(what);
        PublishSite();
        befall();
        PublishedAndClean();
    }
}

TEST_F(PageRecordRunTest, EveryInputOfAPageChangesItAtTheNextRun)
{
    // Each change in turn, each kept for the changes after it.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the title of a page", [&] { rules.SetRule(TitleMap, "content\\news\\week.htm", "Weekly"); }},
        {"the title of a folder on another branch",
         [&] { rules.SetRule(TitleMap, "content\\club", "The <b>club</b>"); }},
        {"a title that is a derived one, given as an override",
         [&] { rules.SetRule(TitleMap, "content\\club\\q&amp;a.htm", "q&amp;a"); }},
        {"the page head of a page",
         [&] { rules.SetRule(HeaderMap, "content\\news\\today.htm", "<HEAD><TITLE>T</TITLE></HEAD>"); }},
        {"a banner added", [&] { folder.MakeFile("content/club/tnBanner.htm"); }},
        {"a banner removed", [&] { fs::remove(fs::u8path(folder / "content/news/tnBanner.htm")); }},
        {"a setting printed in the pages", [&] { settings.TocBackground = "#000000"; }},
        {"another setting printed in the pages", [&] { settings.OuterFramesetAttributes = "COLS=\"30%,70%\""; }},
        {"the order of siblings", [&] { rules.SetRule(OrderMap, "content\\news\\week.htm", "0"); }},
        {"the order of folders above", [&] { rules.SetRule(OrderMap, "content\\news", "0"); }},
        {"the home page", [&] { settings.HomePage = "content\\news\\today.htm"; }},
        {"the home page, a folder", [&] { settings.HomePage = "content\\news\\older"; }},
        {"the default extension", [&] { settings.DefaultExtension = ".html"; }},
        {"a page added", [&] { folder.MakeFile("content/news/older/autumn.htm"); }},
        {"a page ignored", [&] { rules.SetRule(VisibilityMap, "content\\club\\rules.htm", "INVISIBLE"); }},
    };
    PublishSite();
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const Tree before = FileTree(folder.Path());
        change();
        const Tree after = PublishedAndClean();
        EXPECT_NE(after, before);
    }
}

TEST_F(PageRecordRunTest, AnInterruptedRunLeavesNoRecordThatVouchesForItsPages)
{
    // A run that ends before its record is saved leaves the record of the
    // run before it beside pages it rewrote, whether the change that it
    // published is kept or taken back.
    for (const bool takenBack : {false, true}) {
        SCOPED_TRACE(takenBack ? "taken back" : "kept");
        rules.RemoveRule(TitleMap, "content\\news\\week.htm");
        PublishSite();
        const std::string earlier = ReadBytes(Record());
        rules.SetRule(TitleMap, "content\\news\\week.htm", "Weekly");
        PublishSite();
        std::ofstream(fs::u8path(Record()), std::ios::binary | std::ios::trunc) << earlier;
        if (takenBack)
            rules.RemoveRule(TitleMap, "content\\news\\week.htm");
        PublishedAndClean();
    }
}

} // namespace
