// The project's operations, one per user action: what each changes in the
// rules and settings, what it leaves, and the refresh it asks for.
#include "project/operations.h"

#include "indexer/indexer.h"
#include "model/node.h"
#include "model/rules.h"
#include "project/project.h"
#include "project/project_folder_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;

// The tests compare an operation's returned mask with these for equality, so a missing refresh bit
// and a superfluous one both fail.
constexpr unsigned namesChanged = REFRESH_TREE | REFRESH_SELECTION;
constexpr unsigned folderListsChanged = namesChanged | REFRESH_FOLDER_LISTS;
constexpr unsigned extensionListsChanged = namesChanged | REFRESH_EXTENSION_LISTS;

// content/
//   about.htm            a page
//   notes.txt            an ignored file
//   club/first.htm       two pages in a row
//   club/second.htm
//   images/logo.gif      a hidden folder (an ignored folder name) holding
//   images/pic.htm       an ignored file and a page
//   news/tnFolder.htm    a display page
//   news/today.htm
class OperationsTest : public ProjectFolderTest {
protected:
    // The files must exist before ResetAndIndex runs, since the indexing builds the nodes from
    // what it finds on disk. A test therefore starts with this tree already indexed.
    OperationsTest()
    {
        for (const char* file : {"about.htm", "notes.txt", "club/first.htm", "club/second.htm",
                                 "images/logo.gif", "images/pic.htm", "news/tnFolder.htm",
                                 "news/today.htm"})
            folder.MakeFile("content/" + std::string(file));
        ResetAndIndex();
    }

    // The rules at their defaults, then as the indexing notes the names.
    void ResetAndIndex()
    {
        // The reset comes first so that entries left by an earlier case are gone when the indexing
        // fills the name lists again. After both steps "news" stands once among the recognized
        // folders and "images" once among the ignored ones.
        rules.ResetRules();
        project.Refresh(REFRESH_REINDEX | REFRESH_TREE);
    }

    // Counting, rather than looking for presence, lets a test notice a name that was entered
    // twice. The array is dereferenced unchecked, so arrayId must be the id of an array and not of
    // a map.
    std::size_t CountIn(int arrayId, const std::string& name)
    {
        const tnRuleArray& array = *rules.xGetArray(arrayId);
        return static_cast<std::size_t>(std::count(array.begin(), array.end(), name));
    }

    // A missing entry and a stored empty one both read as "", so a test that expects "" does not
    // tell the two apart.
    std::string Entry(int mapId, const std::string& key)
    {
        const std::string* value = rules.xGetMap(mapId)->Find(key);
        return value ? *value : "";
    }

    // The children of the folder at key, by name, in their sorted order.
    Items ChildOrder(const std::string& key)
    {
        Items names;
        for (const auto& child : NodeByKey(key).Children)
            names.push_back(child->Name + child->Extension);
        return names;
    }
};

using ListMoveOperation = unsigned (*)(tnProject&, const std::string&);

// --- the rule lists ---

TEST_F(OperationsTest, AListMoveTakesTheNameToTheOtherListAndTheNodesFollow)
{
    // One row drives one move: the name has to leave fromArray and appear in toArray, and the node
    // at key, which the move itself is never given, has to take on kindAfter.
    struct Case {
        const char* what;
        ListMoveOperation move;
        std::string name;
        int fromArray;
        int toArray;
        unsigned redo;
        std::string key;
        int kindAfter;
    };
    const Case cases[] = {
        {"a folder ignored", IgnoreFolder, "news", RecognizedFolders, IgnoredFolders,
         folderListsChanged, "content\\news", Kind::Hidden},
        {"a folder recognized", RecognizeFolder, "images", IgnoredFolders, RecognizedFolders,
         folderListsChanged, "content\\images", Kind::ExposedFolder},
        {"an extension ignored", IgnoreExtension, ".htm", RecognizedExtensions,
         IgnoredExtensions, extensionListsChanged, "content\\about.htm", Kind::IgnoredFile},
        {"an extension recognized", RecognizeExtension, ".txt", IgnoredExtensions,
         RecognizedExtensions, extensionListsChanged, "content\\notes.txt", Kind::ExposedFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case moves names between the lists, so the lists are rebuilt here; otherwise a row
        // would start from what the rows before it left behind.
        ResetAndIndex();
        // Without this precondition the zero count after the move would prove nothing, as the name
        // might never have been in the list.
        ASSERT_EQ(CountIn(c.fromArray, c.name), 1u);
        EXPECT_EQ(c.move(project, c.name), c.redo);
        EXPECT_EQ(CountIn(c.fromArray, c.name), 0u);
        EXPECT_EQ(CountIn(c.toArray, c.name), 1u);
        // The test calls no Refresh of its own after the move, so the node's kind must already
        // follow the changed lists when the operation returns.
        EXPECT_EQ(NodeByKey(c.key).GetKind(), c.kindAfter);
    }
}

// A stale project file can hold a name in both lists, or in neither.
TEST_F(OperationsTest, AMovedNameEndsUpOnceInTheListItWasMovedTo)
{
    struct Case {
        const char* what;
        bool inRecognized;
        bool inIgnored;
    };
    const Case cases[] = {
        {"in the list it leaves", true, false},
        {"in both", true, true},
        {"already where it goes", false, true},
        {"in neither", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAndIndex();
        // After the reset "news" is recognized and not ignored, so each toggle flips one list away
        // from that state. For "in both" only the second toggle runs, which adds the name to the
        // ignored list; for "already where it goes" both run; for "in neither" only the first.
        if (!c.inRecognized)
            rules.ArrayToggle(RecognizedFolders, "news");
        if (c.inIgnored)
            rules.ArrayToggle(IgnoredFolders, "news");
        IgnoreFolder(project, "news");
        EXPECT_EQ(CountIn(RecognizedFolders, "news"), 0u);
        EXPECT_EQ(CountIn(IgnoredFolders, "news"), 1u);
    }
}

TEST_F(OperationsTest, AListMoveDropsTheVisibilityEntriesTheListsNowGive)
{
    struct Case {
        const char* what;
        std::string key;
        std::string visibility;
        ListMoveOperation move;
        std::string name;
        bool kept;
    };
    // An entry goes when the changed list gives the same result: "VISIBLE" on notes.txt says
    // nothing more once .txt is recognized. It stays when it contradicts the list: "VISIBLE" on
    // about.htm is what still exempts that page once .htm is ignored.
    const Case cases[] = {
        {"a recognized file whose extension is recognized", "content\\notes.txt", "VISIBLE",
         RecognizeExtension, ".txt", false},
        {"an ignored folder whose name is ignored", "content\\news", "INVISIBLE", IgnoreFolder,
         "news", false},
        {"a recognized page whose extension is ignored", "content\\about.htm", "VISIBLE",
         IgnoreExtension, ".htm", true},
        {"an ignored folder whose name is recognized", "content\\images", "INVISIBLE",
         RecognizeFolder, "images", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAndIndex();
        // The entry is set directly in the rules, before the move, so that the move is the only
        // step that can remove it.
        rules.SetRule(VisibilityMap, c.key, c.visibility);
        c.move(project, c.name);
        EXPECT_EQ(Entry(VisibilityMap, c.key), c.kept ? c.visibility : "");
    }
}

// --- the selected node ---

TEST_F(OperationsTest, ATitleTypedReplacesTheDerivedOneUntilItIsReverted)
{
    // The reference is used again after both refreshes, so the test relies on the masks returned
    // here leaving this node object in place.
    tnNode& page = NodeByKey("content\\club\\first.htm");
    const std::string derived = page.Title;
    project.Refresh(OverrideTitle(page, "Our first"));
    EXPECT_EQ(page.Title, "Our first");
    EXPECT_EQ(page.GetName(TitleMap), "Our first");
    project.Refresh(RevertTitle(page));
    EXPECT_EQ(page.Title, derived);
    // An equal title is not enough: reverting has to remove the rule, not store the derived title
    // as a new override.
    EXPECT_FALSE(page.HasNodeRule(TitleMap));
}

TEST_F(OperationsTest, AHeaderTypedReplacesTheDerivedOneUntilItIsReverted)
{
    tnNode& page = NodeByKey("content\\club\\first.htm");
    const std::string derived = page.GetName(HeaderMap);
    const std::string typed = "<HEAD><TITLE>First</TITLE></HEAD>";
    // Unlike the title, the header is read through GetName straight after the call, with no
    // refresh in between.
    OverrideHeader(page, typed);
    EXPECT_EQ(page.GetName(HeaderMap), typed);
    RevertHeader(page);
    EXPECT_EQ(page.GetName(HeaderMap), derived);
    EXPECT_FALSE(page.HasNodeRule(HeaderMap));
}

TEST_F(OperationsTest, SwappingPlacesExchangesTheSortKeysAndSwappingBackRestoresTheOrder)
{
    tnNode& first = NodeByKey("content\\club\\first.htm");
    tnNode& second = NodeByKey("content\\club\\second.htm");
    EXPECT_EQ(SwapPlaces(second, first), namesChanged);
    // Neither page has a stored sort key yet, so its file name serves as one, and the swap writes
    // each name under the other page's key.
    EXPECT_EQ(Entry(OrderMap, "content\\club\\second.htm"), "first.htm");
    EXPECT_EQ(Entry(OrderMap, "content\\club\\first.htm"), "second.htm");
    // The swap only changes the order entries; the children are compared after a refresh, which
    // sorts them anew.
    project.Refresh(namesChanged);
    EXPECT_EQ(ChildOrder("content\\club"), (Items{"second.htm", "first.htm"}));

    // Both keep an entry, each its own former sort key.
    SwapPlaces(second, first);
    EXPECT_EQ(Entry(OrderMap, "content\\club\\second.htm"), "second.htm");
    EXPECT_EQ(Entry(OrderMap, "content\\club\\first.htm"), "first.htm");
    project.Refresh(namesChanged);
    EXPECT_EQ(ChildOrder("content\\club"), (Items{"first.htm", "second.htm"}));
}

TEST_F(OperationsTest, SwappingPlacesTakesAStoredSortKeyAsItStands)
{
    // With "0 first" stored, the swap must hand over that text and not the file name first.htm.
    // The other page has no entry, so its name second.htm is what comes back.
    rules.SetRule(OrderMap, "content\\club\\first.htm", "0 first");
    SwapPlaces(NodeByKey("content\\club\\second.htm"), NodeByKey("content\\club\\first.htm"));
    EXPECT_EQ(Entry(OrderMap, "content\\club\\second.htm"), "0 first");
    EXPECT_EQ(Entry(OrderMap, "content\\club\\first.htm"), "second.htm");
}

TEST_F(OperationsTest, IgnoringAndRecognizingANodeKeepOnlyTheEntriesTheListsDoNotGive)
{
    struct Case {
        const char* what;
        unsigned (*act)(tnNode&);
        std::string key;
        std::string entry;
        int kindAfter;
    };
    // In the first four rows the wish goes against the lists, so an entry has to record it. In the
    // last three the lists already give the wanted kind, and an entry would be redundant, hence
    // "".
    const Case cases[] = {
        {"a page ignored", IgnoreNode, "content\\about.htm", "INVISIBLE", Kind::IgnoredFile},
        {"an ignored file recognized", RecognizeNode, "content\\notes.txt", "VISIBLE",
         Kind::ExposedFile},
        {"a hidden folder recognized", RecognizeNode, "content\\images", "VISIBLE",
         Kind::ExposedFolder},
        {"a folder ignored", IgnoreNode, "content\\news", "INVISIBLE", Kind::Hidden},
        {"a page recognized", RecognizeNode, "content\\about.htm", "", Kind::ExposedFile},
        {"an ignored file ignored", IgnoreNode, "content\\notes.txt", "", Kind::IgnoredFile},
        {"a hidden folder ignored", IgnoreNode, "content\\images", "", Kind::Hidden},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAndIndex();
        // The mask is only compared, not passed to Refresh, so the kind checked below must be
        // right without one.
        EXPECT_EQ(c.act(NodeByKey(c.key)), namesChanged);
        EXPECT_EQ(Entry(VisibilityMap, c.key), c.entry);
        EXPECT_EQ(NodeByKey(c.key).GetKind(), c.kindAfter);
    }
}

TEST_F(OperationsTest, MakingANodeHomeChoosesTheNearestExposedPageOrFolder)
{
    // A page stands for itself, while a display page stands for the folder it presents. For
    // notes.txt no home is chosen, and the previous value has to survive.
    const std::pair<std::string, std::string> cases[] = {
        {"content\\club\\second.htm", "content\\club\\second.htm"},
        {"content\\news\\tnFolder.htm", "content\\news"},
        {"content\\notes.txt", "unchanged"},
    };
    for (const auto& [chosen, homePage] : cases) {
        SCOPED_TRACE(chosen);
        // The marker is set anew for each row, so a value chosen by the row before cannot pass for
        // this one's result. The tree refresh is expected even where the home page stays.
        settings.HomePage = "unchanged";
        EXPECT_EQ(MakeHome(NodeByKey(chosen)), REFRESH_TREE);
        EXPECT_EQ(settings.HomePage, homePage);
    }
}

// A folder the user closes stays closed through a re-index.
TEST_F(OperationsTest, AnExpansionTheUserChoseIsKeptAcrossAReindex)
{
    // The choice has to reach both the node and the expansion map. The node is looked up by key
    // again after the re-index instead of being held across it.
    RememberExpansion(NodeByKey("content\\club"), false);
    project.Refresh(REFRESH_REINDEX | REFRESH_TREE);
    EXPECT_FALSE(NodeByKey("content\\club").IsExpanded());
    EXPECT_EQ(Entry(ExpansionMap, "content\\club"), "COLLAPSED");
    RememberExpansion(NodeByKey("content\\club"), true);
    EXPECT_TRUE(NodeByKey("content\\club").IsExpanded());
    EXPECT_EQ(Entry(ExpansionMap, "content\\club"), "EXPANDED");
}

// --- settings ---

// The link is no stored setting: switching it is no change to save.
TEST_F(OperationsTest, TheLinkToTheProductSiteSwitchesWithoutModifyingTheProject)
{
    // Starting from a new document makes the IsModified check below speak of the switch alone, not
    // of the fixture's set-up.
    project.OnNewDocument();
    ASSERT_TRUE(settings.LinkToProductSite);
    ToggleLinkToProductSite(project);
    EXPECT_FALSE(settings.LinkToProductSite);
    project.ApplyModifiedRule();
    EXPECT_FALSE(project.IsModified());
    ToggleLinkToProductSite(project);
    EXPECT_TRUE(settings.LinkToProductSite);
}

// --- the tree's rule ---

TEST_F(OperationsTest, AnActionMayActOnlyOnANodeTheIndexFoundOnDisk)
{
    EXPECT_FALSE(MayActOn(nullptr));
    EXPECT_TRUE(MayActOn(&project.Root));
    // Being ignored does not matter here: this page lies in a hidden folder and may still be acted
    // on, because the index found it on disk.
    EXPECT_TRUE(MayActOn(&NodeByKey("content\\images\\pic.htm")));

    // No folder "gone" was ever made, so the re-index finds nothing there. The root node still
    // exists as an object, which is why a non-null pointer alone is not enough.
    settings.SetContentFolder(folder / "gone");
    project.Refresh(REFRESH_REINDEX | REFRESH_TREE);
    EXPECT_FALSE(MayActOn(&project.Root));
}

TEST_F(OperationsTest, AHomePageTheTreeShowsIgnoredIsDropped)
{
    struct Case {
        const char* what;
        std::string homePage;
        int hideIgnoredFiles;
        bool dropped;
    };
    // A home page is dropped when its key matches a node exactly, that node is itself ignored or
    // hidden, and the tree shows ignored files. A hidden parent does not count: pic.htm stays
    // although images is hidden, while logo.gif beside it goes.
    const Case cases[] = {
        {"an ignored file", "content\\notes.txt", 0, true},
        {"a hidden folder", "content\\images", 0, true},
        {"an ignored file in a hidden folder", "content\\images\\logo.gif", 0, true},
        {"an ignored file the tree hides", "content\\notes.txt", 1, false},
        {"a hidden folder the tree hides", "content\\images", 1, false},
        {"a page", "content\\about.htm", 0, false},
        {"a page in a hidden folder", "content\\images\\pic.htm", 0, false},
        {"a display page", "content\\news\\tnFolder.htm", 0, false},
        {"the content folder", "content", 0, false},
        {"no node of that key", "content\\gone.txt", 0, false},
        {"a key in other letter case", "content\\Notes.txt", 0, false},
        {"no home page", "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings are written for every row, so no reset is needed between rows and their
        // order does not matter.
        settings.HomePage = c.homePage;
        settings.HideIgnoredFiles = c.hideIgnoredFiles;
        EXPECT_EQ(DropIgnoredHome(project), c.dropped);
        EXPECT_EQ(settings.HomePage, c.dropped ? "" : c.homePage);
    }
}

// A home page the user ignores moves on at the refresh; only one that has
// nowhere to go is dropped, and not while the tree hides ignored files.
TEST_F(OperationsTest, IgnoringTheHomePageMovesItOnOrDropsIt)
{
    settings.HomePage = "content\\club\\first.htm";
    // The refresh moves the home page from first.htm to its folder, club, which is still exposed.
    // DropIgnoredHome then finds nothing to drop.
    project.Refresh(IgnoreNode(NodeByKey("content\\club\\first.htm")));
    EXPECT_FALSE(DropIgnoredHome(project));
    EXPECT_EQ(settings.HomePage, "content\\club");

    // With these three ignored as well, the content folder holds no exposed page or folder beneath
    // it that could take over, as images is hidden and notes.txt ignored from the start.
    for (const char* exposed : {"about.htm", "club", "news"})
        IgnoreNode(NodeByKey("content\\" + std::string(exposed)));
    settings.HomePage = "content\\about.htm";
    settings.HideIgnoredFiles = 1;
    project.Refresh(REFRESH_TREE);
    EXPECT_FALSE(DropIgnoredHome(project));
    EXPECT_EQ(settings.HomePage, "content\\about.htm");
    // Only the setting changes and no refresh follows, so DropIgnoredHome must read it at the time
    // of the call.
    settings.HideIgnoredFiles = 0;
    EXPECT_TRUE(DropIgnoredHome(project));
    EXPECT_EQ(settings.HomePage, "");
}

} // namespace
