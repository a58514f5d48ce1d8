// The commands on the whole site: "Take Titles from Pages" and "Ignore
// Folders Without Pages" on a tree shaped like a documentation generator's.
#include "project/operations.h"

#include "indexer/indexer.h"
#include "model/node.h"
#include "model/page_title.h"
#include "model/rules.h"
#include "platform/shown_names.h"
#include "project/project.h"
#include "project/project_folder_test.h"
#include "project/publish_commands.h"
#include "publish/completeness.h"
#include "support/documentation_tree.h"
#include "support/file_tree.h"

#include "support/posix_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Entries = std::vector<std::pair<std::string, std::string>>;
using Names = std::vector<std::string>;

// What both commands are expected to return after a change, the folder command with
// REFRESH_FOLDER_LISTS added. REFRESH_REINDEX is not part of it, so acting on these flags does not
// ask for a new read of the disk.
constexpr unsigned titlesChanged = REFRESH_TREE | REFRESH_SELECTION;

// Each test starts on its own documentation tree, already indexed, so nodes can be looked up and
// commands run at once. A test that adds files afterwards has to refresh with REFRESH_REINDEX
// before the project knows of them.
class SiteCommandsTest : public ProjectFolderTest {
protected:
    SiteCommandsTest()
    {
        // The files have to be on disk before the refresh below, which builds the tree of nodes
        // from them.
        MakeDocumentationTree(folder);
        project.ShowSettings();
        project.Refresh(REFRESH_REINDEX | REFRESH_TREE);
    }

    // Sorted by key, so a comparison does not depend on the order the map keeps.
    // DocumentationTitles() has to come in the same order.
    Entries Titles() const
    {
        Entries titles = rules.xGetMap(TitleMap)->Ordered();
        std::sort(titles.begin(), titles.end());
        return titles;
    }

    // Left in stored order, unlike Titles(), so a comparison also checks that new names are put
    // after those already there.
    Names Ignored() const
    {
        const tnRuleArray& ignored = *rules.xGetArray(IgnoredFolders);
        return Names(ignored.begin(), ignored.end());
    }

    // The names that the default lists ignore, then names.
    Names IgnoredBesideTheDefaults(const Names& names) const
    {
        // A separate set of rules, reset to the defaults, because the command under test has
        // already added to the project's own list.
        tnMapRules defaults;
        defaults.ResetRules();
        const tnRuleArray& ignored = *defaults.xGetArray(IgnoredFolders);
        Names all(ignored.begin(), ignored.end());
        all.insert(all.end(), names.begin(), names.end());
        return all;
    }
};

// --- Take Titles from Pages ---

TEST_F(SiteCommandsTest, EveryPageAndFolderTakesItsTitleWithoutTheSitesTail)
{
    // Given before the command runs, because the question comes up while the command is still
    // working.
    ui.Answer(BoxAnswer::Yes);

    const TakenTitles taken = TakeTitlesFromPages(project);

    EXPECT_EQ(Titles(), DocumentationTitles());
    EXPECT_EQ(taken.count, DocumentationTitles().size());
    EXPECT_EQ(taken.droppedTail, DocumentationTail);
    EXPECT_EQ(taken.flags, titlesChanged);
    // The tail's name offered, and taken, as the organisation's.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, BoxKind::YesNo);
    EXPECT_NE(ui.messages[0].text.find("\"" + DocumentationSite + "\""), std::string::npos);
    EXPECT_EQ(settings.CompanyName, DocumentationSite);
    // The count is spelled out here, while the check above takes it from DocumentationTitles(). A
    // titled page added to the documentation tree therefore needs this 8 changed as well.
    EXPECT_EQ(TakenTitlesText(taken), "Took 8 titles from the pages. Dropped \"" +
                                          MarkedName(DocumentationTail) + "\" from their end.");
}

// In the first case the name is still the default, so the question comes and No leaves the name
// alone. In the second the user has a name already: Yes is waiting, but no question comes and the
// name stays.
TEST_F(SiteCommandsTest, TheOrganisationNameIsOfferedOnlyWhileItIsTheDefault)
{
    struct Case {
        const char* company;
        BoxAnswer answer;
        const char* kept;
        bool asked;
    };
    const Case cases[] = {
        {"Company Name", BoxAnswer::No, "Company Name", true},
        {"Widget Works", BoxAnswer::Yes, "Widget Works", false},
    };
    for (const Case& c : cases) {
        // A node that has a title is not given another, so titles left by the first case would
        // change what the second run does. The messages are cleared so that each case counts only
        // its own.
        rules.xGetMap(TitleMap)->Clear();
        ui.messages.clear();
        settings.CompanyName = c.company;
        ui.Answer(c.answer);

        TakeTitlesFromPages(project);

        EXPECT_EQ(settings.CompanyName, c.kept);
        EXPECT_EQ(ui.messages.size(), c.asked ? 1u : 0u) << c.company;
    }
}

TEST_F(SiteCommandsTest, ATitleOfTheUsersOwnStaysAndTheCommandCanRunAgain)
{
    // Keys begin with the content folder's name and use backslashes, while the paths given to the
    // file helpers use forward slashes.
    OverrideTitle(NodeByKey("content\\intro.html"), "Start here");
    OverrideTitle(NodeByKey("content\\guide"), "Guide");

    const TakenTitles first = TakeTitlesFromPages(project);
    const TakenTitles again = TakeTitlesFromPages(project);

    Entries expected = DocumentationTitles();
    // Only the titles are replaced, never the keys, so the list stays in the sorted order that
    // Titles() returns.
    for (auto& [key, title] : expected) {
        if (key == "content\\intro.html")
            title = "Start here";
        if (key == "content\\guide")
            title = "Guide";
    }
    EXPECT_EQ(Titles(), expected);
    // Of the 8 titles of the tree, 2 were set by hand, which leaves 6 for the first run. The
    // second run finds a title everywhere, takes 0 and returns no flags, so its caller has nothing
    // to refresh.
    EXPECT_EQ(first.count, expected.size() - 2);
    EXPECT_EQ(again.count, 0u);
    EXPECT_EQ(again.flags, 0u);
    EXPECT_EQ(TakenTitlesText(again), "Took 0 titles from the pages.");
}

TEST_F(SiteCommandsTest, PagesOutsideTheExposedTreeAndFilesThatCannotBeReadAreSkipped)
{
    // Both files carry a title, so reading either would add an entry that the comparison at the
    // end catches.
    folder.MakeFile("content/images/photo.html", "<title>In an ignored folder</title>");
    folder.MakeFile("content/notes.txt", "<title>An ignored file</title>");
    // Neither may stop the command: a pipe would never end, a dangling link
    // has nothing to read.
    if (!WhyWithout(PosixStep::SpecialFiles)) {
        // The pipe and the link are made only where the system allows it. Elsewhere the test still
        // checks the two ignored files.
        ASSERT_TRUE(MakeFifo(folder / "content/pipe.html"));
    }
    if (!WhyWithout(PosixStep::SymbolicLinks))
        fs::create_symlink("nowhere.html", fs::u8path(folder / "content/dangling.html"));
    project.Refresh(REFRESH_REINDEX | REFRESH_TREE);

    TakeTitlesFromPages(project);

    EXPECT_EQ(Titles(), DocumentationTitles());
}

// The title of long.html starts after 6 + 8 + 10000 + 9 = 10023 bytes and must still be found. In
// huge.html the 6 bytes of the head tag and the padding put the title 6 bytes past
// PageTitleReadLimit, wholly out of reach.
TEST_F(SiteCommandsTest, ATitleIsLookedForUpToTheReadLimit)
{
    const std::string scripts = "<head><script>" + std::string(10000, ' ') + "</script>";
    folder.MakeFile("content/long.html", scripts + "<title>Long head</title>");
    folder.MakeFile("content/huge.html",
                    "<head>" + std::string(PageTitleReadLimit, ' ') + "<title>Too far</title>");
    project.Refresh(REFRESH_REINDEX | REFRESH_TREE);

    TakeTitlesFromPages(project);

    const tnRuleMap& titles = *rules.xGetMap(TitleMap);
    ASSERT_NE(titles.Find("content\\long.html"), nullptr);
    EXPECT_EQ(*titles.Find("content\\long.html"), "Long head");
    // A page without a title in reach gets no entry at all, not an empty one.
    EXPECT_EQ(titles.Find("content\\huge.html"), nullptr);
}

TEST_F(SiteCommandsTest, TakenTitlesGoIntoThePagesAsTheirOwnPagesShowThem)
{
    TakeTitles(project, BoxKind::Information);
    ui.Answer(BoxAnswer::Ok); // the display page of guide
    const PublishReport report = Publish(project, false);
    ASSERT_EQ(report.outcome, PublishOutcome::Published);

    const std::string toc = ReadBytes(folder / "tLoom/toc2.htm");
    // Of the special characters only the opening angle bracket is escaped: the closing one and the
    // ampersand stand in the contents page as they are.
    for (const char* row : {">Getting started<", ">The &lt;widget> API<", ">Q&A<", ">User guide<"})
        EXPECT_NE(toc.find(row), std::string::npos) << row;
    EXPECT_EQ(toc.find(DocumentationTail), std::string::npos) << "the tail is dropped";
    EXPECT_NE(ReadBytes(folder / "tLoom/guide/install_html.htm").find("<TITLE>Company Name -- Installing</TITLE>"),
              std::string::npos);
}

TEST_F(SiteCommandsTest, AProjectSavedWithTakenTitlesOpensToTheSamePages)
{
    TakeTitles(project, BoxKind::Information);
    ui.Answer(BoxAnswer::Ok);
    ASSERT_EQ(Publish(project, false).outcome, PublishOutcome::Published);
    // Taken before the project is saved and opened again, so the second publish is compared with
    // the files the first one left.
    const auto published = FileTree(folder / "tLoom");
    ASSERT_EQ(SaveProject(project, folder / "site.tne"), SaveResult::Saved);

    tnProject opened{ui};
    ASSERT_EQ(OpenProject(opened, folder / "site.tne"), OpenResult::Opened);
    opened.InitialUpdate();
    const PublishReport again = Publish(opened, false);

    EXPECT_EQ(again.outcome, PublishOutcome::Published);
    // Each page in place was also counted as unchanged, so the second run found nothing that
    // differed from the first.
    EXPECT_EQ(again.pagesUnchanged, again.pagesInPlace);
    EXPECT_EQ(FileTree(folder / "tLoom"), published);
    Entries titles = opened.Rules.xGetMap(TitleMap)->Ordered();
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, DocumentationTitles());
}

// --- Ignore Folders Without Pages ---

TEST_F(SiteCommandsTest, FoldersWithoutPagesAreIgnoredByName)
{
    // The command returns flags and the caller does the refresh. The node kinds below are read
    // only after it.
    const IgnoredNames ignored = IgnoreFoldersWithoutPages(project);
    project.Refresh(ignored.flags);

    EXPECT_EQ(ignored.names, DocumentationFoldersWithoutPages);
    EXPECT_EQ(ignored.flags, titlesChanged | REFRESH_FOLDER_LISTS);
    EXPECT_EQ(Ignored(), IgnoredBesideTheDefaults(DocumentationFoldersWithoutPages));
    // Below an ignored folder, a name shared with a folder of pages is left.
    EXPECT_EQ(NodeByKey("content\\guide").GetKind(), Kind::ExposedFolder);
    EXPECT_EQ(NodeByKey("content\\_sources").GetKind(), Kind::Hidden);
    EXPECT_EQ(IgnoredNamesText(ignored), "Ignored these folders, which hold no page:\n" +
                                             MarkedName("_images") + "\n" +
                                             MarkedName("_sources") + "\n" +
                                             MarkedName("_static"));
    // No display page is asked for them.
    std::string lacking;
    ListMissingFolderPages(root, lacking);
    // Only guide still lacks a display page; the three ignored folders would otherwise be listed
    // here too.
    EXPECT_EQ(WithNamesAsTheyAre(lacking), "..\\content\\guide\\tnFolder.htm\n");

    // Folders ignored already are not named again, so a second run has nothing to report.
    const IgnoredNames again = IgnoreFoldersWithoutPages(project);
    EXPECT_TRUE(again.names.empty());
    EXPECT_EQ(IgnoredNamesText(again), "Every folder holds a page.");
}

TEST_F(SiteCommandsTest, ANameThatAFolderWithPagesSharesIsLeftAlone)
{
    // "img" holds pages in one place and none in the other; "shelf" holds
    // nothing but a folder without pages.
    folder.MakeFile("content/shelf/img/logo.png");
    folder.MakeFile("content/guide/img/diagram.html");
    // A file that is no page does not count, so this folder is as good as empty.
    folder.MakeFile("content/empty/.keep");
    project.Refresh(REFRESH_REINDEX | REFRESH_TREE);

    const IgnoredNames ignored = IgnoreFoldersWithoutPages(project);

    // shelf is named because nothing below it is a page. The img inside it is not: names are
    // ignored wherever they occur, and that would also hide guide/img with its diagram.html.
    EXPECT_EQ(ignored.names, (Names{"_images", "_sources", "_static", "empty", "shelf"}));
    const Names ignoredNow = Ignored();
    EXPECT_EQ(std::count(ignoredNow.begin(), ignoredNow.end(), "img"), 0);
}

} // namespace
