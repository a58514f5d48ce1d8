/*
 * Checks the order Profile gives to siblings and the values it stores in the nodes on the way:
 * titles, the mark of the last exposed child and the flag for folders with nothing exposed. Keys
 * come from the OrderMap rules or else from the file names. The expected order comes from a plain
 * exchange sort kept here as the reference, because the place of equal keys depends on its
 * exchanges and on the order the children start in. Some tests index files from disk, others add
 * nodes by hand to fix that starting order.
 */
#include "indexer/indexer.h"
#include "model/settings.h"
#include "support/content_folder_test.h"
#include "support/recording_ui.h"
#include "support/tree_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

using Items = std::vector<std::string>;

using SortTest = ContentFolderTest;

// Finds a direct child by its full file name, joined again from name and extension. A missing
// child throws with its name, so callers can use the reference without a check.
const tnNode& Child(const tnNode& node, const std::string& fileName)
{
    for (const auto& child : node.Children) {
        if (child->Name + child->Extension == fileName)
            return *child;
    }
    throw std::runtime_error("no child " + fileName);
}

TEST_F(SortTest, SortKeysOrderSiblingsByteWise)
{
    for (const char* file : {"tnFolder.htm", "tnBanner.htm", "zzzzzzzz.htm", "Zebra.htm",
                             "apple.htm", "a.htm", "b.htm"})
        folder.MakeFile(std::string("content/") + file);
    // After one Raise, a.htm and b.htm have exchanged their keys; a key stored
    // for the display page is never used.
    rules.SetRule(OrderMap, "content\\a.htm", "b");
    // The keys now compare as "Zebra.htm" < "a" < "apple.htm" < "b", which puts b.htm before
    // apple.htm and a.htm after it.
    rules.SetRule(OrderMap, "content\\b.htm", "a");
    // If it were used, key "0" would bring the display page to the front.
    rules.SetRule(OrderMap, "content\\tnFolder.htm", "0");
    // Compares names without extension and visits each child, so a mark left on a second one fails
    // too.
    const auto expectLastChild = [&](const std::string& last) {
        for (const auto& child : root.Children) {
            SCOPED_TRACE(child->Name + child->Extension);
            EXPECT_EQ(child->IsLastExposedChild, child->Name == last ? 1 : 0);
        }
    };
    Reindex(root, ui);
    EXPECT_EQ(ChildNames(root), (Items{"Zebra.htm", "b.htm", "apple.htm", "a.htm",
                                       "tnFolder.htm", "tnBanner.htm", "zzzzzzzz.htm"}));
    expectLastChild("zzzzzzzz");

    // Raise and Lower sort again without indexing again: the mark moves.
    rules.SetRule(OrderMap, "content\\zzzzzzzz.htm", "A");
    Profile(root, ui);
    EXPECT_EQ(ChildNames(root), (Items{"zzzzzzzz.htm", "Zebra.htm", "b.htm", "apple.htm", "a.htm",
                                       "tnFolder.htm", "tnBanner.htm"}));
    // The display page and the banner still follow a.htm, but they are not exposed and cannot
    // carry the mark.
    expectLastChild("a");
}

using KeyedName = std::pair<std::string, std::string>; // sort key, file name

// The exchange sort as the order of siblings is defined: for each position,
// every later entry with a smaller key changes places with it.
Items ReferenceExchangeSort(std::vector<KeyedName> entries)
{
    // Written as i + 1 < size, since size() - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            // Equal keys do not change places with each other, yet one may be carried past the
            // other. With b, b, a the first b is exchanged with a and lands behind the second: n2,
            // n1, n0.
            if (entries[i].first > entries[j].first)
                std::swap(entries[i], entries[j]);
        }
    }
    Items names;
    for (const auto& entry : entries)
        names.push_back(entry.second);
    return names;
}

// Keys given to the files n0.htm, n1.htm, ... in this order.
std::vector<KeyedName> Numbered(const Items& keys)
{
    // The number in the name keeps the starting position, which shows where each of several equal
    // keys ended.
    std::vector<KeyedName> entries;
    for (std::size_t n = 0; n < keys.size(); ++n)
        entries.emplace_back(keys[n], "n" + std::to_string(n) + ".htm");
    return entries;
}

Items ManyKeys(std::size_t count, unsigned seed)
{
    Items keys;
    for (std::size_t n = 0; n < count; ++n) {
        // Unsigned arithmetic wraps, so a seed gives the same keys on each run and platform.
        seed = seed * 1103515245u + 12345u;
        // Just the letters a to d, so that long lists hold many equal keys. Seed 1 becomes
        // 1103527590, shifted 16838, and 16838 % 4 = 2 gives c.
        keys.push_back(std::string(1, static_cast<char>('a' + (seed >> 16) % 4)));
    }
    return keys;
}

TEST_F(SortTest, EqualKeysEndWhereTheExchangeSortPutsThem)
{
    // Not a stable sort: n1 and n0 change their order.
    EXPECT_EQ(ReferenceExchangeSort(Numbered({"b", "b", "a"})),
              (Items{"n2.htm", "n1.htm", "n0.htm"}));

    const std::vector<Items> keyLists = {
        {"b", "b", "a"},
        {"b", "a", "b", "a"},
        {"x", "x", "x"},
        {"c", "b", "a", "b", "c", "a"},
        {"m", "a", "m", "b", "m", "a"},
        {"a", "b", "a", "b"},
        {"a", "a", "b", "b"},
        {"B", "b", "B", "a", "\xE9", "b"},
        ManyKeys(300, 1),
        ManyKeys(301, 7),
    };
    MakePresentRoot(root);
    for (const Items& keys : keyLists) {
        // The cut at 60 characters keeps the lists of 300 keys from flooding the output.
        SCOPED_TRACE(::testing::PrintToString(keys).substr(0, 60));
        // Nodes go, rules may stay: each file added below gets its key set anew, and a rule left
        // by a longer list belongs to no file in this one.
        root.DeleteChildren();
        for (std::size_t n = 0; n < keys.size(); ++n)
            AddNode(root, "n" + std::to_string(n), ".htm", 0).SetNodeRule(OrderMap, keys[n]);
        Profile(root, ui);
        // The reference starts from the same order in which the nodes were added; otherwise equal
        // keys could end elsewhere.
        EXPECT_EQ(ChildNames(root), ReferenceExchangeSort(Numbered(keys)));
        // Profiling the sorted children again keeps their order.
        Profile(root, ui);
        EXPECT_EQ(ChildNames(root), ReferenceExchangeSort(Numbered(keys)));
    }
}

TEST_F(SortTest, KeysAreReadInChildOrderAndChildrenProfiledInSortedOrder)
{
    MakePresentRoot(root);
    // The folder sub is added first and its file k.doc goes inside it, ahead of its siblings z.gif
    // and a.pdf.
    AddNode(AddNode(root, "sub", "", 1), "k", ".doc", 0);
    AddNode(root, "z", ".gif", 0);
    AddNode(root, "a", ".pdf", 0);
    Profile(root, ui);
    EXPECT_EQ(ChildNames(root), (Items{"a.pdf", "sub", "z.gif"}));
    EXPECT_EQ(ArrayItems(rules, SeenFolders), (Items{"content", "sub"}));
    // Reading the sort keys notes .gif and .pdf in child order, before sorting. The .doc follows
    // when sub is profiled, although sub was the first child.
    EXPECT_EQ(ArrayItems(rules, SeenExtensions), (Items{".gif", ".pdf", ".doc"}));
    EXPECT_EQ(ArrayItems(rules, IgnoredExtensions), (Items{".gif", ".pdf", ".doc"}));
    EXPECT_EQ(ui.statuses, (Items{"Profiling " + folder / "tLoom",
                                  "Profiling " + folder / "tLoom/a.pdf",
                                  "Profiling " + folder / "tLoom/sub",
                                  "Profiling " + folder / "tLoom/sub/k.doc",
                                  "Profiling " + folder / "tLoom/z.gif"}));
}

TEST_F(SortTest, ProfileCachesTitles)
{
    folder.MakeFile("content/01_about_us.htm");
    folder.MakeFile("content/news/tnFolder.htm");
    settings.OrderingChars = 2;
    rules.SetRule(TitleMap, "content\\news", "Latest");
    Reindex(root, ui);
    // Two characters go and underscores become spaces: 01_about_us, _about_us, then " about us"
    // with the space kept.
    EXPECT_EQ(Child(root, "01_about_us.htm").Title, " about us");
    // A title from the rules is taken whole, without losing its first two characters.
    EXPECT_EQ(Child(root, "news").Title, "Latest");
    EXPECT_EQ(Child(Child(root, "news"), "tnFolder.htm").Title, "Folder Definition");
    EXPECT_EQ(root.Title, "ntent");
}

TEST_F(SortTest, OnlyExposedPagesAndFoldersCountAsExposedChildren)
{
    folder.MakeFile("content/onlydefinitions/tnFolder.htm");
    folder.MakeFile("content/onlydefinitions/tnBanner.htm");
    folder.MakeFile("content/onlydefinitions/logo.gif");
    folder.MakeFile("content/onlyhidden/images/x.htm");
    folder.MakeFile("content/withpage/p.htm");
    folder.MakeFile("content/withfolder/inner/tnFolder.htm");
    folder.MakeFolder("content/empty");
    folder.MakeFile("content/about.htm");
    Reindex(root, ui);
    // A flag of 1 means that no direct child is exposed. The ignored images hides x.htm, whereas
    // inner counts for withfolder although nothing in inner is exposed. A file such as about.htm
    // has 1 as well.
    const std::pair<const char*, int> expected[] = {
        {"onlydefinitions", 1}, {"onlyhidden", 1}, {"withpage", 0},
        {"withfolder", 0},      {"empty", 1},      {"about.htm", 1},
    };
    for (const auto& [name, flag] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Child(root, name).HasNoExposedChildren, flag);
    }
    EXPECT_EQ(root.HasNoExposedChildren, 0);
    EXPECT_EQ(Child(Child(root, "withfolder"), "inner").HasNoExposedChildren, 1);
}

// How long this takes is bench/sort_bench's to measure.
TEST_F(SortTest, AFolderOfThousandsOfFilesSortsAsTheExchangeSortDoes)
{
    const int count = 4000;
    Items names;
    for (int n = 0; n < count; ++n) {
        // The name takes 10 characters and its final null. The zero padding makes byte order equal
        // to number order.
        char name[16];
        std::snprintf(name, sizeof name, "p%05d.htm", n);
        names.push_back(name);
    }
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        folder.MakeFile("content/" + *name);
    Reindex(root, ui);
    ASSERT_EQ(ChildNames(root), names);

    // Three equal keys: the exchanges among them are replayed.
    const std::string shared = "p02000.htm";
    rules.SetRule(OrderMap, "content\\p00000.htm", shared);
    rules.SetRule(OrderMap, "content\\p03999.htm", shared);
    // Built in the order the children have after the first sort, because the second Profile starts
    // from there and equal keys depend on it.
    std::vector<KeyedName> entries;
    for (const std::string& name : names)
        entries.emplace_back(name == "p00000.htm" || name == "p03999.htm" ? shared : name, name);

    Profile(root, ui);
    EXPECT_EQ(ChildNames(root), ReferenceExchangeSort(entries));
}

} // namespace
