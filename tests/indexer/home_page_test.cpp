/*
 * Checks which node becomes the home page, and which nodes count as home, reachable or containing
 * it. The tests write real files into a scratch content folder, set visibility rules, index the
 * folder and compare the key left in the settings. Keys start with "content" for the root and
 * separate their parts with backslashes, while the file paths use slashes. IndexSite works in the
 * fixture's own folder, and RunCase gives each table row a folder of its own.
 */
#include "indexer/home.h"
#include "indexer/indexer.h"
#include "model/settings.h"
#include "model/site.h"
#include "support/content_folder_test.h"
#include "support/posix_steps.h"
#include "support/recording_ui.h"
#include "support/tree_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

using Items = std::vector<std::string>;

class HomePageTest : public ContentFolderTest {
protected:

    // Builds the content folder from relative file paths, with the given
    // visibility entries, and indexes it with HomePage stored beforehand.
    void IndexSite(const Items& files, const std::string& homePage,
                   const Items& invisibleKeys = {})
    {
        // Files, rules and stored home page must all be in place before Reindex, because indexing
        // already retargets the home page from them.
        for (const std::string& file : files)
            folder.MakeFile("content/" + file);
        for (const std::string& key : invisibleKeys)
            rules.SetRule(VisibilityMap, key, "INVISIBLE");
        settings.HomePage = homePage;
        Reindex(root, ui);
    }

};

// In this site the news folder and its pages are exposed, while the gif files and the images
// folder are not. That gives the tests below nodes of both sorts, at the root and one level down.
const Items newsSite = {"news/tnFolder.htm", "news/tnBanner.htm", "news/logo.gif",
                        "news/today.htm", "top.gif", "images/pic.htm"};

// IsHome follows the setting as it is now, so the cases change it without indexing again. Another
// letter case, a trailing separator or a mere prefix of the key must not match.
TEST_F(HomePageTest, IsHomeComparesTheWholeKeyExactly)
{
    IndexSite(newsSite, "");
    const std::pair<std::string, bool> cases[] = {
        {"content\\news", true},
        {"content\\News", false},
        {"content\\news\\", false},
        {"content\\new", false},
    };
    for (const auto& [homePage, isHome] : cases) {
        SCOPED_TRACE(homePage);
        settings.HomePage = homePage;
        EXPECT_EQ(NodeByKey("content\\news").IsHome(), isHome);
    }
}

// Walks up from the chosen node until something can serve as home. The folder's display page, its
// banner and its logo all give way to the news folder. From top.gif the next step up is the root,
// which is never taken, so the setting stays as it was.
TEST_F(HomePageTest, SetAsHomeTakesTheNearestExposedPageOrFolderBelowTheRoot)
{
    IndexSite(newsSite, "");
    const std::pair<std::string, std::string> cases[] = {
        {"content\\news\\today.htm", "content\\news\\today.htm"},
        {"content\\news\\tnFolder.htm", "content\\news"},
        {"content\\news\\tnBanner.htm", "content\\news"},
        {"content\\news\\logo.gif", "content\\news"},
        {"content\\news", "content\\news"},
        {"content\\top.gif", "unchanged"},
        {"content\\images", "unchanged"},
        {"content", "unchanged"},
        // The form offers the button only for reachable nodes.
        {"content\\images\\pic.htm", "content\\images\\pic.htm"},
    };
    for (const auto& [chosen, homePage] : cases) {
        SCOPED_TRACE(chosen);
        // Written anew for each case, so that a call that stores nothing can be told from one that
        // stores the same key as the case before.
        settings.HomePage = "unchanged";
        NodeByKey(chosen).SetAsHome();
        EXPECT_EQ(settings.HomePage, homePage);
    }
}

TEST_F(HomePageTest, ReachableMeansExposedUpToTheRoot)
{
    IndexSite(newsSite, "");
    // Hiding the root changes nothing: the root itself and the pages under news remain reachable,
    // so the rule on the root is not consulted.
    rules.SetRule(VisibilityMap, "content", "INVISIBLE");
    // The page in images is unreachable because of its folder, although SetAsHome accepts that
    // same page when it is chosen directly.
    const std::pair<std::string, bool> cases[] = {
        {"content", true},
        {"content\\news", true},
        {"content\\news\\today.htm", true},
        {"content\\news\\tnFolder.htm", true},
        {"content\\news\\logo.gif", false},
        {"content\\top.gif", false},
        {"content\\images", false},
        {"content\\images\\pic.htm", false},
    };
    for (const auto& [key, reachable] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(IsReachable(NodeByKey(key)), reachable);
    }
}

// A home page counts as contained only if every step down to it is exposed. The page in images
// exists but lies behind a folder that is not, and gone.htm has no node at all; both give false.
TEST_F(HomePageTest, ContainsHomeLooksOnlyThroughExposedNodes)
{
    IndexSite(newsSite, "");
    const std::pair<std::string, bool> cases[] = {
        {"content\\news\\today.htm", true},
        {"content\\news", true},
        {"content\\images\\pic.htm", false},
        {"content\\top.gif", false},
        {"content\\gone.htm", false},
    };
    for (const auto& [homePage, contained] : cases) {
        SCOPED_TRACE(homePage);
        settings.HomePage = homePage;
        EXPECT_EQ(ContainsHome(root), contained);
    }
}

struct RetargetCase {
    const char* what;
    Items files;
    Items invisibleKeys;
    std::string homePage;
    std::string expected;
};

// Indexes the case's content folder with its home page stored and checks
// where the home page lands.
void RunCase(const RetargetCase& c, tnNode& root)
{
    // Names the table row in a failure's output, since every row fails at the same expectation.
    SCOPED_TRACE(c.what);
    tnSite& site = *root.Site;
    tnSettings& settings = site.Settings;
    TempFolder caseFolder;
    // Points the shared site at this case's folder before the files are made and the rules set;
    // the refresh then has to find both.
    ResetSiteTo(site, caseFolder / "content");
    for (const std::string& file : c.files)
        caseFolder.MakeFile("content/" + file);
    for (const std::string& key : c.invisibleKeys)
        site.Rules.SetRule(VisibilityMap, key, "INVISIBLE");
    // Must precede the refresh, which reads the stored key to decide where the home page lands.
    settings.HomePage = c.homePage;
    RecordingUi ui;
    RefreshModel(root, REFRESH_REINDEX, ui);
    EXPECT_EQ(settings.HomePage, c.expected);
}

TEST_F(HomePageTest, TheDeepestReachableNodeOnTheStoredPathBecomesHome)
{
    const Items site = {"a/b/other.htm", "z.htm"};
    const Items withPage = {"a/b/other.htm", "a/b/page.htm", "z.htm"};
    const std::string stored = "content\\a\\b\\page.htm";
    // The search falls back one level at a time. With page.htm gone, content\a\b is the deepest
    // match; with b hidden too it is content\a; with a hidden nothing on the path is left, and the
    // default choice takes z.htm. An empty setting goes straight to the default, here the folder
    // a. A stored display page is replaced by its folder.
    const RetargetCase cases[] = {
        {"home file present", withPage, {}, stored, stored},
        {"home file ignored", withPage, {stored}, stored, "content\\a\\b"},
        {"home file gone", site, {}, stored, "content\\a\\b"},
        {"its folder ignored", site, {"content\\a\\b"}, stored, "content\\a"},
        {"nothing below the root on the path", site, {"content\\a"}, stored, "content\\z.htm"},
        {"nothing stored", site, {}, "", "content\\a"},
        {"display page stored", {"news/tnFolder.htm", "news/x.htm"}, {},
         "content\\news\\tnFolder.htm", "content\\news"},
    };
    for (const RetargetCase& c : cases)
        RunCase(c, root);
}

TEST_F(HomePageTest, AKeyMatchesOnlyWholePartsOfTheStoredPath)
{
    // Comparing keys as bare prefixes would go wrong here: content\products starts
    // content\products.htm, and content\a.htm starts content\a.html. A match counts only if the
    // stored path ends there or goes on with a backslash, as content\products\gone.htm does after
    // products.
    const RetargetCase cases[] = {
        {"folder beside a page of the same stem", {"products/index.htm", "products.htm"}, {},
         "content\\products.htm", "content\\products.htm"},
        {"folder whose name starts the page's", {"news/today.htm", "newsletter.htm"}, {},
         "content\\newsletter.htm", "content\\newsletter.htm"},
        {"page whose name starts the page's", {"a.htm", "a.html"}, {}, "content\\a.html",
         "content\\a.html"},
        {"folder on the path of a page gone", {"products/index.htm", "products.htm"}, {},
         "content\\products\\gone.htm", "content\\products"},
    };
    for (const RetargetCase& c : cases) {
        RunCase(c, root);
        // A later refresh of the tree alone must leave the choice where indexing put it.
        RefreshModel(root, REFRESH_TREE, ui);
        EXPECT_EQ(settings.HomePage, c.expected);
    }
}

TEST_F(HomePageTest, TheRootIsNeverChosen)
{
    // Neither the gif nor the images folder is exposed, so there is no candidate below the root
    // and the setting stays empty.
    IndexSite({"logo.gif", "images/pic.htm"}, "");
    EXPECT_EQ(settings.HomePage, "");

    // Before the first sort the root's display page is its first exposed
    // child, and choosing it would choose the root: nothing is chosen until
    // the sorted children put zeta.htm first.
    TempFolder other;
    ResetSiteTo(site, other / "content");
    other.MakeFile("content/tnFolder.htm");
    other.MakeFile("content/zeta.htm");
    RefreshModel(root, REFRESH_REINDEX, ui);
    EXPECT_EQ(settings.HomePage, "");
    RefreshModel(root, REFRESH_TREE, ui);
    EXPECT_EQ(settings.HomePage, "content\\zeta.htm");
}

TEST_F(HomePageTest, ChooseDefaultHomeActsOnlyOnTheRoot)
{
    // The stored page does not exist and only the root lies on its path, so indexing has already
    // replaced it with the default, the news folder.
    IndexSite(newsSite, "content\\elsewhere.htm");
    EXPECT_EQ(settings.HomePage, "content\\news");
    settings.HomePage = "kept";
    // Called on a node other than the root it must do nothing, while the same call on the root
    // below overwrites the setting, even though it is not empty.
    ChooseDefaultHome(NodeByKey("content\\news"));
    EXPECT_EQ(settings.HomePage, "kept");
    ChooseDefaultHome(root);
    EXPECT_EQ(settings.HomePage, "content\\news");
}

// --- a new project's index page ---

TEST_F(HomePageTest, ANewProjectTakesTheIndexPageOfItsContentFolderAsHome)
{
    // Set once for all the cases, so it has to survive the ResetSiteTo in RunCase. Without it the
    // first case would end at the news folder instead of index.html.
    site.IndexPageIsDefaultHome = true;
    // The names are tried as index.html, index.htm, default.html, default.htm, and the key keeps
    // the spelling on disk, as in INDEX.htm. A candidate that is ignored, is a folder or lies
    // deeper gives way to the next name, and then to the usual default. A stored page that still
    // exists wins over them all.
    const RetargetCase cases[] = {
        {"index page beside a folder that comes first", {"news/today.htm", "about.htm",
         "index.html"}, {}, "", "content\\index.html"},
        {"its names in order, letter case ignored", {"Default.html", "INDEX.htm", "a.htm"}, {},
         "", "content\\INDEX.htm"},
        {"an extension the rules ignore", {"INDEX.HTML", "default.htm"}, {}, "",
         "content\\default.htm"},
        {"default.html before default.htm", {"default.htm", "default.html"}, {}, "",
         "content\\default.html"},
        {"an ignored index page is passed over", {"index.html", "index.htm"},
         {"content\\index.html"}, "", "content\\index.htm"},
        {"a folder of that name is no page", {"index.html/page.htm", "default.htm"}, {}, "",
         "content\\default.htm"},
        {"only directly in the content folder", {"news/index.html", "about.htm"}, {}, "",
         "content\\news"},
        {"no index page", {"news/today.htm", "index.txt", "myindex.html"}, {}, "",
         "content\\news"},
        {"a home page found is kept", {"index.html", "page.htm"}, {}, "content\\page.htm",
         "content\\page.htm"},
        {"a home page gone falls back on the index page", {"news/a.htm", "index.html"}, {},
         "content\\gone.htm", "content\\index.html"},
    };
    for (const RetargetCase& c : cases)
        RunCase(c, root);
}

TEST_F(HomePageTest, AnIndexPageThatIsNoRegularFileIsPassedOver)
{
    SKIP_WITHOUT(PosixStep::SymbolicLinks);
    SKIP_WITHOUT(PosixStep::SpecialFiles);
    site.IndexPageIsDefaultHome = true;
    folder.MakeFile("content/default.htm");
    // The link's target is never created, so index.html is a name in the folder without a file
    // behind it.
    fs::create_symlink("nowhere.html", folder / "content/index.html");
    // A FIFO has a matching name too, but opening it for reading would normally block until a
    // writer came. Both names rank before default.htm, so accepting either would show in the
    // result.
    ASSERT_TRUE(MakeFifo(folder / "content/index.htm"));
    RefreshModel(root, REFRESH_REINDEX, ui);
    EXPECT_EQ(settings.HomePage, "content\\default.htm");
}

} // namespace
