// Which nodes the walks that anchor the home page meet, and in which order:
// profiling notes names in that order, and project files keep it.
#include "indexer/home.h"
#include "indexer/indexer.h"
#include "model/site.h"
#include "support/content_folder_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;

class HomeWalkTest : public ContentFolderTest {
protected:
    void IndexSite(const Items& files)
    {
        for (const std::string& file : files)
            folder.MakeFile("content/" + file);
        Reindex(root, ui);
    }

    void StoreHomePage(const std::string& homePage, const Items& invisibleKeys)
    {
        rules.xGetMap(VisibilityMap)->Clear();
        for (const std::string& key : invisibleKeys)
            rules.SetRule(VisibilityMap, key, "INVISIBLE");
        settings.HomePage = homePage;
    }

    MeetNode Recorder() { return [this](const tnNode& node) { met.push_back(node.GetKey()); }; }

    Items met;
};

void CollectChildrenFirst(const tnNode& node, std::vector<const tnNode*>& nodes)
{
    for (const auto& child : node.Children)
        CollectChildrenFirst(*child, nodes);
    nodes.push_back(&node);
}

// The meetings of RetargetHome's search as first defined: from each node
// below the root, children before their parents, a walk up that meets every
// level until one is not exposed; the search ends after the walk from
// lastKey, or after all of them.
Items WalksUpFromEveryNode(const tnNode& root, const std::string& lastKey)
{
    std::vector<const tnNode*> nodes;
    CollectChildrenFirst(root, nodes);
    Items met;
    for (const tnNode* node : nodes) {
        if (!node->Parent)
            continue;
        IsReachable(*node, [&met](const tnNode& level) { met.push_back(level.GetKey()); });
        if (node->GetKey() == lastKey)
            break;
    }
    return met;
}

Items FirstOccurrences(const Items& items)
{
    Items first;
    for (const std::string& item : items) {
        if (std::find(first.begin(), first.end(), item) == first.end())
            first.push_back(item);
    }
    return first;
}

struct SearchCase {
    const char* what;
    std::string homePage;
    Items invisibleKeys;
    std::string foundAt; // empty: no node becomes the home page
};

TEST_F(HomeWalkTest, RetargetHomeMeetsEachNodeOnceInTheOrderItsWalksFirstComeToIt)
{
    IndexSite({"news/today.htm", "news/old/1.htm", "news/old/2.gif", "news/tnFolder.htm",
               "images/pic.htm", "top.htm", "zeta/inner/deep.htm", "zeta/z.htm"});
    const SearchCase cases[] = {
        {"nothing stored", "", {}, ""},
        {"walks stopped below the root",
         "",
         {"content\\news\\old", "content\\zeta"},
         ""},
        {"a page found half way", "content\\news\\old\\1.htm", {}, "content\\news\\old\\1.htm"},
        {"a page behind a folder not exposed",
         "content\\zeta\\inner\\deep.htm",
         {"content\\zeta\\inner"},
         "content\\zeta"},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        StoreHomePage(c.homePage, c.invisibleKeys);
        const Items expected = FirstOccurrences(WalksUpFromEveryNode(root, c.foundAt));
        met.clear();
        EXPECT_EQ(RetargetHome(root, Recorder()), !c.foundAt.empty());
        EXPECT_EQ(met, expected);
    }
}

struct ContainsCase {
    std::string homePage;
    Items met;
    bool contained;
};

TEST_F(HomeWalkTest, ContainsHomeMeetsOnlyTheNodesOnTheWayToTheHomePage)
{
    IndexSite({"news/today.htm", "news/old/1.htm", "images/pic.htm", "products/index.htm",
               "products.htm", "top.htm"});
    const ContainsCase cases[] = {
        {"content\\news\\old\\1.htm",
         {"content", "content\\news", "content\\news\\old", "content\\news\\old\\1.htm"},
         true},
        // The folder "products" cannot hold "products.htm".
        {"content\\products.htm", {"content", "content\\products.htm"}, true},
        {"content\\images\\pic.htm", {"content", "content\\images"}, false},
        {"content\\gone.htm", {"content"}, false},
        {"content", {"content"}, true},
    };
    for (const ContainsCase& c : cases) {
        SCOPED_TRACE(c.homePage);
        StoreHomePage(c.homePage, {});
        met.clear();
        EXPECT_EQ(ContainsHome(root, Recorder()), c.contained);
        EXPECT_EQ(met, c.met);
    }
}

} // namespace
