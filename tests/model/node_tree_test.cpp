/*
 * Checks how nodes derive keys, paths and kinds from their place in the tree, and how they read
 * and write rules under their key. The nodes share one site, so a change made through the
 * fixture's settings or rules is seen by the next call on a node. Reading a kind leaves the rules
 * alone; NoteNames is the separate step that enters new extensions and folder names into the
 * lists. Tests that reuse the rules therefore reset them between cases.
 */
#include "model/node.h"
#include "model/rules.h"
#include "model/site.h"
#include "platform/files.h"
#include "support/site_reset.h"
#include "support/stored_rules.h"
#include "support/temp_folder.h"
#include "support/tree_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Items = std::vector<std::string>;

// A disk path written with "/", in the platform's separators.
std::string Disk(std::string path)
{
    // The path is a copy, so the caller's text stays as it was. Where the platform's separator is
    // "/" the replacement changes nothing.
    std::replace(path.begin(), path.end(), '/', PathSeparator);
    return path;
}

// The references settings and rules point into the same site that root was built with, so site has
// to be declared first.
class NodeTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSiteTo(site, Disk("/srv/web/content"));
        MakePresentRoot(root);
    }

    tnSite site;
    tnSettings& settings = site.Settings;
    tnMapRules& rules = site.Rules;
    tnNode root{site};
};

// --- construction ---

TEST_F(NodeTreeTest, ConstructionGivesTheDocumentedInitialValues)
{
    // This node has no tree around it. The flags IsFolder and Present are numbers, and a new node
    // counts as a folder until IsFolder is cleared.
    tnNode node;
    EXPECT_EQ(node.Parent, nullptr);
    EXPECT_EQ(node.IsFolder, 1);
    EXPECT_EQ(node.Name, "empty");
    EXPECT_EQ(node.Extension, ".txt");
    EXPECT_EQ(node.Depth, 0);
    EXPECT_EQ(node.Title, "name");
    EXPECT_EQ(node.Present, 0);
    EXPECT_EQ(node.DisplayPageName, "");
    EXPECT_EQ(node.BannerName, "");
}

TEST_F(NodeTreeTest, ChildrenReadTheirTreesSite)
{
    tnNode& news = AddNode(root, "news", "", 1);
    tnNode& page = AddNode(news, "today", ".htm", 0);
    // Addresses are compared, not contents: a child has to use the very site of its tree, or later
    // rule changes would miss it.
    EXPECT_EQ(news.Site, &site);
    EXPECT_EQ(page.Site, &site);
    EXPECT_EQ(page.Depth, 2);
}

// --- keys and paths ---

struct PathExpectation {
    // Keys use a backslash on every platform because rules are stored under them. The disk and
    // output paths use the platform's separator, the remaining paths "/".
    const tnNode* node;
    std::string key;
    std::string slashPath;
    std::string diskPath;
    std::string outputPath;
    std::string webPath;
    std::string upPath;
    std::string framePage;
    std::string frameLink;
};

void ExpectPaths(const std::vector<PathExpectation>& cases)
{
    for (const PathExpectation& expected : cases) {
        // The key identifies the row in a failure message, as eight values are compared for one
        // node.
        SCOPED_TRACE(expected.key);
        const tnNode& node = *expected.node;
        EXPECT_EQ(node.GetKey(), expected.key);
        EXPECT_EQ(node.GetRelativePath("/"), expected.slashPath);
        EXPECT_EQ(node.GetDiskPath(), expected.diskPath);
        EXPECT_EQ(node.GetOutputPath(), expected.outputPath);
        EXPECT_EQ(node.GetWebPath(), expected.webPath);
        EXPECT_EQ(node.GetUpPath(), expected.upPath);
        EXPECT_EQ(node.GetFramePageName(), expected.framePage);
        EXPECT_EQ(node.GetFramePageLink(), expected.frameLink);
    }
}

TEST_F(NodeTreeTest, KeysAndPathsFollowTheTree)
{
    tnNode& news = AddNode(root, "news", "", 1);
    const tnNode& about = AddNode(root, "about", ".htm", 0);
    const tnNode& today = AddNode(news, "default", ".htm", 0);
    const tnNode& index = AddNode(news, "index", ".html", 0);
    const tnNode& readme = AddNode(news, "readme", "", 0);
    EXPECT_EQ(today.Depth, 2);

    // The output tree lies beside the content folder, with "tLoom" in place of "content". The up
    // path has one "../" per level, so today at depth 2 gets "../../". A file's frame page turns
    // the dot into "_" and adds the default extension: "index.html" gives "index_html.htm", and
    // "readme" without extension gives "readme_.htm". A folder's frame page is "dir.htm" inside
    // the folder itself.
    ExpectPaths({
        {&root, "content", "content", Disk("/srv/web/content"), Disk("/srv/web/tLoom"), "tLoom",
         "", "dir.htm", "tLoom/dir.htm"},
        {&news, "content\\news", "content/news", Disk("/srv/web/content/news"),
         Disk("/srv/web/tLoom/news"), "tLoom/news", "../", "dir.htm", "tLoom/news/dir.htm"},
        {&about, "content\\about.htm", "content/about.htm", Disk("/srv/web/content/about.htm"),
         Disk("/srv/web/tLoom/about.htm"), "tLoom/about.htm", "../", "about_htm.htm",
         "tLoom/about_htm.htm"},
        {&today, "content\\news\\default.htm", "content/news/default.htm",
         Disk("/srv/web/content/news/default.htm"), Disk("/srv/web/tLoom/news/default.htm"),
         "tLoom/news/default.htm", "../../", "default_htm.htm", "tLoom/news/default_htm.htm"},
        {&index, "content\\news\\index.html", "content/news/index.html",
         Disk("/srv/web/content/news/index.html"), Disk("/srv/web/tLoom/news/index.html"),
         "tLoom/news/index.html", "../../", "index_html.htm", "tLoom/news/index_html.htm"},
        {&readme, "content\\news\\readme", "content/news/readme",
         Disk("/srv/web/content/news/readme"), Disk("/srv/web/tLoom/news/readme"),
         "tLoom/news/readme", "../../", "readme_.htm", "tLoom/news/readme_.htm"},
    });

    // The setting is read at the time of the call, so existing nodes follow it. It replaces just
    // the added ending: "index_html" keeps the file's own extension.
    settings.DefaultExtension = ".html";
    EXPECT_EQ(news.GetFramePageName(), "dir.html");
    EXPECT_EQ(news.GetFramePageLink(), "tLoom/news/dir.html");
    EXPECT_EQ(index.GetFramePageName(), "index_html.html");
    EXPECT_EQ(readme.GetFramePageName(), "readme_.html");
    EXPECT_EQ(readme.GetFramePageLink(), "tLoom/news/readme_.html");
}

TEST_F(NodeTreeTest, AFileWithoutParentHasNoFramePageLink)
{
    tnNode file;
    // A new node starts as a folder, so the flag must be cleared to reach the file case. The
    // missing parent matters for files; the root, also without a parent, does have a link.
    file.IsFolder = 0;
    file.SetName("lonely");
    file.SetExtension(".htm");
    EXPECT_EQ(file.GetFramePageLink(), "");
}

// --- kinds ---

struct KindCase {
    // The four lists at the end are the expected contents after NoteNames has run, not the state
    // before it.
    const char* what;
    std::string name;
    std::string extension;
    int isFolder;
    int present;
    std::string visibility; // "" for no entry
    int kind;
    Items ignoredExtensions;
    Items recognizedFolders;
    Items seenExtensions;
    Items seenFolders;
};

TEST_F(NodeTreeTest, KindsAndTheNamesTheyAddToTheLists)
{
    // The rows fix an order of precedence. A node that is not present is hidden whatever its entry
    // says; then the display page and banner names win, even over INVISIBLE; then a VISIBLE or
    // INVISIBLE entry; and last the lists. Nodes settled before the lists add no names to them.
    // Unlisted names fall in opposite ways: a new extension is ignored, a new folder is
    // recognized. Names are compared with their letter case, so ".HTM" is not ".htm".
    const KindCase cases[] = {
        {"file without extension", "README", "", 0, 1, "", Kind::IgnoredFile, {""}, {}, {""}, {}},
        {"upper-case picture", "photo", ".JPG", 0, 1, "", Kind::IgnoredFile, {".JPG"}, {},
         {".JPG"}, {}},
        {"upper-case page", "page", ".HTM", 0, 1, "", Kind::IgnoredFile, {".HTM"}, {}, {".HTM"},
         {}},
        {"recognized page", "about", ".htm", 0, 1, "", Kind::ExposedFile, {}, {}, {".htm"}, {}},
        {"ignored folder", "images", "", 1, 1, "", Kind::Hidden, {}, {}, {}, {"images"}},
        {"folder met first", "Images", "", 1, 1, "", Kind::ExposedFolder, {}, {"Images"}, {},
         {"Images"}},
        {"visible folder of an ignored name", "images", "", 1, 1, "VISIBLE", Kind::ExposedFolder,
         {}, {}, {}, {}},
        {"invisible page", "about", ".htm", 0, 1, "INVISIBLE", Kind::IgnoredFile, {}, {}, {}, {}},
        {"invisible folder", "news", "", 1, 1, "INVISIBLE", Kind::Hidden, {}, {}, {}, {}},
        {"display page made invisible", "tnFolder", ".htm", 0, 1, "INVISIBLE", Kind::DisplayPage,
         {}, {}, {}, {}},
        {"banner", "tnBanner", ".html", 0, 1, "", Kind::Banner, {}, {}, {}, {}},
        {"display page name in other letters", "TNFOLDER", ".htm", 0, 1, "", Kind::ExposedFile,
         {}, {}, {".htm"}, {}},
        {"folder named like the display page", "tnFolder.htm", "", 1, 1, "",
         Kind::ExposedFolder, {}, {"tnFolder.htm"}, {}, {"tnFolder.htm"}},
        {"not present", "photo", ".JPG", 0, 0, "", Kind::Hidden, {}, {}, {}, {}},
        {"not present though visible", "about", ".htm", 0, 0, "VISIBLE", Kind::Hidden, {}, {},
         {}, {}},
        {"unknown visibility value", "about", ".htm", 0, 1, "SHOWN", Kind::ExposedFile, {}, {},
         {".htm"}, {}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset and the removal of the old children, names noted for one row would
        // appear in the lists expected for the next.
        rules.ResetRules();
        root.DeleteChildren();
        // Here root is the node's direct parent, so its names decide which file is the display
        // page or banner.
        root.DisplayPageName = "tnFolder.htm";
        root.BannerName = "tnBanner.html";
        const tnNode& node = AddNode(root, c.name, c.extension, c.isFolder, c.present);
        if (!c.visibility.empty())
            rules.SetRule(VisibilityMap, node.GetKey(), c.visibility);

        // GetKind is compared with a snapshot on both sides, because classifying a node must not
        // enter its name into a list.
        const std::string before = rules.RulesSnapshot();
        EXPECT_EQ(node.GetKind(), c.kind);
        EXPECT_EQ(node.IsExposed(), c.kind != Kind::IgnoredFile && c.kind != Kind::Hidden);
        EXPECT_EQ(rules.RulesSnapshot(), before) << "reading the kind changed the rules";

        NoteNames(node, rules);
        // Noting the names must not change the answer: ".JPG" is ignored both while it is unlisted
        // and once it is in the ignored list.
        EXPECT_EQ(node.GetKind(), c.kind);
        EXPECT_EQ(ArrayItems(rules, IgnoredExtensions), c.ignoredExtensions);
        EXPECT_EQ(ArrayItems(rules, RecognizedFolders), c.recognizedFolders);
        EXPECT_EQ(ArrayItems(rules, SeenExtensions), c.seenExtensions);
        EXPECT_EQ(ArrayItems(rules, SeenFolders), c.seenFolders);
        // These two lists keep their defaults in every row, since new extensions go to the ignored
        // list and new folders to the recognized one.
        EXPECT_EQ(ArrayItems(rules, IgnoredFolders), Items{"images"});
        EXPECT_EQ(ArrayItems(rules, RecognizedExtensions), (Items{".htm", ".html"}));
    }
}

TEST_F(NodeTreeTest, VisibleBeatsAnIgnoredExtension)
{
    // The list is empty after the reset, so this toggle adds the extension. The entry written by
    // SetVisible is then consulted before the list.
    rules.ArrayToggle(IgnoredExtensions, ".JPG");
    tnNode& photo = AddNode(root, "photo", ".JPG", 0);
    EXPECT_EQ(photo.GetKind(), Kind::IgnoredFile);
    photo.SetVisible(true);
    EXPECT_EQ(photo.GetKind(), Kind::ExposedFile);
}

TEST_F(NodeTreeTest, TheRootIsClassifiedLikeAnyFolder)
{
    EXPECT_EQ(root.GetKind(), Kind::ExposedFolder);
    NoteNames(root, rules);
    EXPECT_EQ(ArrayItems(rules, SeenFolders), Items{"content"});
    EXPECT_EQ(ArrayItems(rules, RecognizedFolders), Items{"content"});

    // The reset takes "content" out of the recognized list again, so the second half tests the
    // ignored list alone.
    rules.ResetRules();
    rules.ArrayToggle(IgnoredFolders, "content");
    EXPECT_EQ(root.GetKind(), Kind::Hidden);
    NoteNames(root, rules);
    EXPECT_EQ(ArrayItems(rules, RecognizedFolders), Items{});
}

TEST_F(NodeTreeTest, NamesEnterTheListsOnceInTheOrderFirstSeen)
{
    // The addresses are kept while more siblings are added, so this relies on existing nodes
    // staying where they are.
    tnNode* nodes[] = {
        &AddNode(root, "photo", ".JPG", 0), &AddNode(root, "README", "", 0),
        &AddNode(root, "a", ".gif", 0),     &AddNode(root, "b", ".JPG", 0),
        &AddNode(root, "news", "", 1),      &AddNode(root, "images", "", 1),
        &AddNode(root, "News", "", 1),      &AddNode(root, "c", ".htm", 0),
    };
    // The second round meets names that are already listed and must add nothing.
    for (int round = 0; round < 2; ++round) {
        for (const tnNode* node : nodes)
            NoteNames(*node, rules);
    }
    // ".JPG" occurs twice but is listed once, and README adds the empty extension. "images" is
    // seen but not recognized, because it is on the ignored list, while "news" and "News" count as
    // two names.
    EXPECT_EQ(ArrayItems(rules, IgnoredExtensions), (Items{".JPG", "", ".gif"}));
    EXPECT_EQ(ArrayItems(rules, SeenExtensions), (Items{".JPG", "", ".gif", ".htm"}));
    EXPECT_EQ(ArrayItems(rules, SeenFolders), (Items{"news", "images", "News"}));
    EXPECT_EQ(ArrayItems(rules, RecognizedFolders), (Items{"news", "News"}));
}

TEST_F(NodeTreeTest, KindFollowsAListChangeAtOnce)
{
    const tnNode& photo = AddNode(root, "photo", ".JPG", 0);
    EXPECT_EQ(photo.GetKind(), Kind::IgnoredFile);
    // The node is not touched between the two calls, so a kind remembered inside it would fail
    // here.
    rules.ArrayToggle(RecognizedExtensions, ".JPG");
    EXPECT_EQ(photo.GetKind(), Kind::ExposedFile);
}

// --- node rules ---

TEST_F(NodeTreeTest, NodeRulesAreKeyedByTheNodesKey)
{
    tnNode& page = AddNode(AddNode(root, "news", "", 1), "today", ".htm", 0);
    EXPECT_FALSE(page.HasNodeRule(TitleMap));
    page.SetNodeRule(TitleMap, "Today's news");
    EXPECT_TRUE(page.HasNodeRule(TitleMap));
    // Read straight from the rules under the written-out key, which proves where the node stored
    // its value.
    EXPECT_EQ(StoredRule(rules, TitleMap, "content\\news\\today.htm"), "Today's news");
    page.RemoveNodeRule(TitleMap);
    EXPECT_FALSE(HasStoredRule(rules, TitleMap, "content\\news\\today.htm"));

    page.SetVisible(true);
    EXPECT_EQ(StoredRule(rules, VisibilityMap, "content\\news\\today.htm"), "VISIBLE");
    // Hiding a node stores INVISIBLE instead of removing the entry. Removing it would hand the
    // decision back to the lists.
    page.SetVisible(false);
    EXPECT_EQ(StoredRule(rules, VisibilityMap, "content\\news\\today.htm"), "INVISIBLE");
}

TEST_F(NodeTreeTest, OnlyCollapsedReadsAsNotExpanded)
{
    tnNode& news = AddNode(root, "news", "", 1);
    EXPECT_TRUE(news.IsExpanded());
    news.SetExpanded(false);
    EXPECT_EQ(StoredRule(rules, ExpansionMap, "content\\news"), "COLLAPSED");
    EXPECT_FALSE(news.IsExpanded());
    news.SetExpanded(true);
    EXPECT_EQ(StoredRule(rules, ExpansionMap, "content\\news"), "EXPANDED");
    EXPECT_TRUE(news.IsExpanded());
    // The comparison is exact, so lower-case "collapsed" reads as expanded, as does a missing
    // entry.
    news.SetNodeRule(ExpansionMap, "collapsed");
    EXPECT_TRUE(news.IsExpanded());
}

} // namespace
