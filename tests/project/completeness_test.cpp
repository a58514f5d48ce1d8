#include "publish/completeness.h"

#include "model/settings.h"
#include "platform/shown_names.h"
#include "project/project.h"
#include "project/publish_commands.h"
#include "support/failure_text.h"
#include "support/file_tree.h"
#include "support/node_lookup.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"
#include "support/posix_steps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string Congratulations =
    "Congratulations!\nAll folders have an associated display page. (-:";
const std::string Hurray = "Hurray!\nAll folders have an associated banner. (-:";

std::string FolderPagesQuestion(const std::string& list)
{
    return "Generate default folder pages?\n\n"
           "Some folders have no associated display page.\n"
           "Click 'yes' to generate default display pages\n"
           "for these folders, which you can later edit.\n"
           "Click 'no' if you plan to to change the status\n"
           "of these folders from 'recognized' to 'ignored'.\n"
           "\nHere is a list of files that will be generated:\n" +
           list;
}

std::string BannersQuestion(const std::string& list)
{
    return "Generate default banners?\n\n"
           "Some folders have no associated banner.\n"
           "Click 'yes' to generate default banners\n"
           "for these folders, which you can later edit.\n"
           "Click 'no' if you want these folders to appear without\n"
           "banners or if you plan to to change the status\n"
           "of these folders from 'recognized' to 'ignored'.\n"
           "\nHere is a list files that will be generated:\n" +
           list;
}

std::string PublishQuestion(const std::string& list)
{
    return "Generate default folder pages?\n\n"
           "All recognized folders must have an associated display page.\n"
           "Click 'ok' to generate default display pages\n"
           "for these folders, which you can later edit.\n"
           "\nHere is a list of files that will be generated:\n" +
           list;
}

class CompletenessTest : public ::testing::Test {
protected:
    // Both roads to placeholders, each answered so that they are written:
    // the publish question, then Check Completeness.
    void AcceptEveryPlaceholder()
    {
        ui.Answer(BoxAnswer::Ok);
        bool allWritten = true;
        EXPECT_EQ(CheckDisplayPagesForPublish(project.Root, ui, allWritten),
                  DisplayPageCheck::PagesCreated);
        ui.Answer(BoxAnswer::Yes);
        CheckCompleteness(project);
    }

    // A new project on the content folder contentName of site, read the way
    // the form's first update reads it; extension as the project holds it.
    void Open(const TempFolder& site, const std::string& contentName = "content",
              const std::string& extension = ".htm")
    {
        project.OnNewDocument();
        settings.DefaultExtension = extension;
        settings.SetContentFolder(site / contentName);
        project.InitialUpdate();
        ui.messages.clear();
        ui.statuses.clear();
    }

    tnNode* Find(const std::string& key) { return FindNodeByKey(project.Root, key); }

    bool Refreshed() const
    {
        for (const std::string& status : ui.statuses) {
            if (status == "Press F1 for help...")
                return true;
        }
        return false;
    }

    RecordingUi ui;
    TempFolder folder;
    tnProject project{ui};
    tnSettings& settings = project.Settings;
};

// --- the three lists ---

TEST_F(CompletenessTest, ListsStopAtIgnoredFoldersAndTreatTheRootApart)
{
    folder.MakeFile("content/home.htm");
    folder.MakeFile("content/news/today.htm");
    folder.MakeFile("content/news/tnBanner.htm");
    folder.MakeFolder("content/news/deep");
    folder.MakeFile("content/images/sub/page.htm");
    Open(folder);

    std::string folderPages;
    ListMissingFolderPages(project.Root, folderPages);
    EXPECT_EQ(WithNamesAsTheyAre(folderPages), "..\\content\\news\\tnFolder.htm\n"
                           "..\\content\\news\\deep\\tnFolder.htm\n");

    std::string banners;
    ListMissingBanners(project.Root, banners);
    EXPECT_EQ(WithNamesAsTheyAre(banners), "..\\content\\tnBanner.htm\n"
                       "..\\content\\news\\deep\\tnBanner.htm\n");

    std::string appended = "kept\n";
    ListMissingBanners(*Find("content\\news\\deep"), appended);
    EXPECT_EQ(WithNamesAsTheyAre(appended), "kept\n..\\content\\news\\deep\\tnBanner.htm\n");
}

TEST_F(CompletenessTest, ListsNamesWithBlanksOfExposedNodesOnly)
{
    folder.MakeFile("my site/a b.htm");
    folder.MakeFile("my site/new stuff/x.htm");
    folder.MakeFile("my site/images/c d.htm");
    folder.MakeFile("my site/note s.gif");
    Open(folder, "my site");

    std::string list;
    ListNamesWithSpaces(project.Root, list);
    EXPECT_EQ(WithNamesAsTheyAre(list),
              "..\\my site\n..\\my site\\a b.htm\n..\\my site\\new stuff\n");
}

// --- the command "Check Completeness" ---

TEST_F(CompletenessTest, CompleteSiteGetsExactlyTheTwoPlainMessages)
{
    folder.MakeFile("content/home.htm");
    folder.MakeFile("content/tnBanner.htm");
    folder.MakeFile("content/news/today.htm");
    folder.MakeFile("content/news/tnFolder.htm");
    folder.MakeFile("content/news/tnBanner.htm");
    folder.MakeFile("content/images/a b.htm");
    Open(folder);

    CheckCompleteness(project);

    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, Congratulations);
    EXPECT_EQ(ui.messages[0].kind, BoxKind::Plain);
    EXPECT_EQ(ui.messages[1].text, Hurray);
    EXPECT_EQ(ui.messages[1].kind, BoxKind::Plain);
    EXPECT_FALSE(Refreshed());
}

TEST_F(CompletenessTest, NamesWithBlanksComeFirstAsInformationRootIncluded)
{
    folder.MakeFile("my site/a b.htm");
    folder.MakeFile("my site/tnBanner.htm");
    folder.MakeFile("my site/images/c d.htm");
    Open(folder, "my site");

    CheckCompleteness(project);

    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[0].text,
              "Including space-characters in your file names may\n"
              "inhibit the function of your web site in some browsers.\n"
              "Please consider changing the names of these files:\n\n"
              "..\\my site\n..\\my site\\a b.htm\n");
    EXPECT_EQ(ui.messages[0].kind, BoxKind::Information);
    EXPECT_EQ(ui.messages[1].text, Congratulations);
    EXPECT_EQ(ui.messages[2].text, Hurray);
}

TEST_F(CompletenessTest, EachAnswerCreatesOnlyWhatItAccepts)
{
    struct Case {
        const char* ext;
        BoxAnswer folderAnswer;
        BoxAnswer bannerAnswer;
    };
    const Case cases[] = {
        {".htm", BoxAnswer::No, BoxAnswer::Yes},
        {".html", BoxAnswer::Yes, BoxAnswer::No},
        {".htm", BoxAnswer::No, BoxAnswer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ext) + (c.folderAnswer == BoxAnswer::Yes ? " yes" : " no") +
                     (c.bannerAnswer == BoxAnswer::Yes ? " yes" : " no"));
        TempFolder site;
        site.MakeFile("content/home.htm");
        site.MakeFile("content/news/today.htm");
        site.MakeFolder("content/news/deep");
        site.MakeFolder("content/images/sub");
        Open(site, "content", c.ext);
        ui.Answer(c.folderAnswer);
        ui.Answer(c.bannerAnswer);

        CheckCompleteness(project);

        const std::string ext = c.ext;
        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages[0].text,
                  FolderPagesQuestion("..\\content\\news\\tnFolder" + ext + "\n" +
                                      "..\\content\\news\\deep\\tnFolder" + ext + "\n"));
        EXPECT_EQ(ui.messages[0].kind, BoxKind::YesNo);
        EXPECT_EQ(ui.messages[1].text,
                  BannersQuestion("..\\content\\tnBanner" + ext + "\n" +
                                  "..\\content\\news\\tnBanner" + ext + "\n" +
                                  "..\\content\\news\\deep\\tnBanner" + ext + "\n"));
        EXPECT_EQ(ui.messages[1].kind, BoxKind::YesNo);

        const bool folders = c.folderAnswer == BoxAnswer::Yes;
        const bool banners = c.bannerAnswer == BoxAnswer::Yes;
        EXPECT_EQ(Exists(site / ("content/news/tnFolder" + ext)), folders);
        EXPECT_EQ(Exists(site / ("content/news/deep/tnFolder" + ext)), folders);
        EXPECT_FALSE(Exists(site / ("content/tnFolder" + ext)));
        EXPECT_EQ(Exists(site / ("content/tnBanner" + ext)), banners);
        EXPECT_EQ(Exists(site / ("content/news/tnBanner" + ext)), banners);
        EXPECT_TRUE(std::filesystem::is_empty(site / "content/images/sub"));

        // The refresh reads the new files back as the folders' own pages.
        EXPECT_EQ(Refreshed(), folders || banners);
        tnNode* banner = Find("content\\news\\tnBanner" + ext);
        EXPECT_EQ(banner != nullptr, banners);
        if (banner) {
            EXPECT_EQ(banner->GetKind(), Kind::Banner);
        }
        tnNode* display = Find("content\\news\\tnFolder" + ext);
        EXPECT_EQ(display != nullptr, folders);
        if (display) {
            EXPECT_EQ(display->GetKind(), Kind::DisplayPage);
        }
    }
}

// --- the check before a publish ---

TEST_F(CompletenessTest, PublishCheckHasThreeOutcomes)
{
    struct Case {
        const char* name;
        bool complete;
        BoxAnswer answer; // when asked
        DisplayPageCheck outcome;
    };
    const Case cases[] = {
        {"nothing missing", true, BoxAnswer::Ok, DisplayPageCheck::NothingMissing},
        {"cancelled", false, BoxAnswer::Cancel, DisplayPageCheck::Cancelled},
        {"created", false, BoxAnswer::Ok, DisplayPageCheck::PagesCreated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder site;
        site.MakeFile("content/news/today.htm");
        if (c.complete)
            site.MakeFile("content/news/tnFolder.htm");
        Open(site);
        if (!c.complete)
            ui.Answer(c.answer);

        bool allWritten = true;
        EXPECT_EQ(CheckDisplayPagesForPublish(project.Root, ui, allWritten), c.outcome);

        EXPECT_TRUE(allWritten);
        if (c.complete) {
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, PublishQuestion("..\\content\\news\\tnFolder.htm\n"));
        EXPECT_EQ(ui.messages[0].kind, BoxKind::OkCancel);
        const bool created = c.outcome == DisplayPageCheck::PagesCreated;
        EXPECT_EQ(Exists(site / "content/news/tnFolder.htm"), created);
        EXPECT_EQ(Find("content\\news")->DisplayPageName, created ? "tnFolder.htm" : "");
        EXPECT_FALSE(Exists(site / "content/news/tnBanner.htm"));
    }
}

TEST_F(CompletenessTest, PublishCheckReportsAPlaceholderThatCouldNotBeWritten)
{
    folder.MakeFile("content/news/today.htm");
    Open(folder);
    // The folder vanishes after it was read.
    std::filesystem::remove_all(folder / "content/news");
    ui.Answer(BoxAnswer::Ok);

    bool allWritten = true;
    EXPECT_EQ(CheckDisplayPagesForPublish(project.Root, ui, allWritten),
              DisplayPageCheck::PagesCreated);

    EXPECT_FALSE(allWritten);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, FailureText(folder / "content/news/tnFolder.htm", "default"));
}

TEST_F(CompletenessTest, PlaceholdersGoOnlyWhereTheQuestionListedThem)
{
    // A folder that could not be listed may hold its pages: it is neither
    // listed nor written into, whichever question is answered.
    folder.MakeFile("content/open/p.htm");
    folder.MakeFile("content/locked/p.htm");
    Open(folder);
    Find("content\\locked")->ListError = std::make_error_code(std::errc::permission_denied);
    AcceptEveryPlaceholder();

    ASSERT_GE(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, PublishQuestion("..\\content\\open\\tnFolder.htm\n"));
    EXPECT_TRUE(Exists(folder / "content/open/tnFolder.htm"));
    EXPECT_TRUE(Exists(folder / "content/open/tnBanner.htm"));
    EXPECT_FALSE(Exists(folder / "content/locked/tnFolder.htm"));
    EXPECT_FALSE(Exists(folder / "content/locked/tnBanner.htm"));
}

TEST_F(CompletenessTest, PlaceholdersGoOnlyIntoFoldersThatLieInsideTheContentFolder)
{
    SKIP_WITHOUT(PosixStep::SymbolicLinks);
    // Links inside the content folder: to a folder elsewhere (its own
    // sub-folder is elsewhere too) and to a folder of the site itself.
    TempFolder elsewhere;
    elsewhere.MakeFile("outside/page.htm");
    elsewhere.MakeFile("outside/deeper/page.htm");
    folder.MakeFile("content/inside/page.htm");
    std::filesystem::create_directory_symlink(elsewhere / "outside", folder / "content/linked");
    std::filesystem::create_directory_symlink(folder / "content/inside", folder / "content/alias");
    Open(folder);
    AcceptEveryPlaceholder();

    ASSERT_GE(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              PublishQuestion("..\\content\\alias\\tnFolder.htm\n"
                              "..\\content\\inside\\tnFolder.htm\n"));
    EXPECT_TRUE(Exists(folder / "content/inside/tnFolder.htm"));
    EXPECT_TRUE(Exists(folder / "content/inside/tnBanner.htm"));
    EXPECT_EQ(FileList(elsewhere.Path()),
              (std::vector<std::string>{"outside/", "outside/deeper/", "outside/deeper/page.htm",
                                        "outside/page.htm"}));
}

} // namespace
