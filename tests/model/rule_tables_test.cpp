/*
 * Checks the rule store without any nodes: the hash that fixes the order of a map's entries, the
 * maps and arrays reached by number, the pruning of visibility entries and the text snapshot.
 * Entry order matters because the snapshot writes values in that order. Lookups in maps and arrays
 * respect letter case, while pruning finds its matches regardless of it. Most tests start from the
 * default lists that ResetRules gives and change them through the pointers from xGetArray.
 */
#include "model/rules.h"
#include "support/stored_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using Items = std::vector<std::string>;

// The reset before each test supplies the default lists and a saved snapshot that matches them,
// which the snapshot test relies on.
class RuleTablesTest : public ::testing::Test {
protected:
    void SetUp() override { rules.ResetRules(); }
    tnMapRules rules;
};

} // namespace

// --- the 17-bucket order ---

TEST(RuleMapHash, BytesCountAsSignedNumbers)
{
    struct Case {
        std::string key;
        std::uint32_t hash;
        unsigned bucket;
    };
    // The values fit a hash that starts at 0, multiplies by 33 and adds the next byte, wrapping at
    // 32 bits. For "content" it runs 99, 3378, 111584 and so on, and the last step wraps to
    // 3485072411. The bucket is the remainder by 17, here 8. A change to either step would reorder
    // entries and with them the snapshot.
    const Case cases[] = {
        {"", 0u, 0u},
        {"a", 97u, 12u},
        {"content", 3485072411u, 8u},
        {"content\\a.htm", 1178356303u, 11u},
        // é as the single byte E9 counts as -23, not 233.
        {"content\\caf\xE9.htm", 3040526017u, 10u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(tnRuleMap::Hash(c.key), c.hash);
        EXPECT_EQ(tnRuleMap::Bucket(c.key), c.bucket);
    }
}

TEST(RuleMapOrder, BucketsInOrderNewestFirstWithinABucket)
{
    // "a" (97) and "r" (114) share bucket 12; "b" is bucket 13; "content" 8.
    tnRuleMap map;
    // The keys are set out of bucket order on purpose, so a map that kept insertion order would
    // fail.
    map.Set("b", "1");
    map.Set("a", "2");
    map.Set("content", "3");
    map.Set("r", "4");
    // "content" comes first through its lower bucket although it was set third. "r" precedes "a"
    // because a new entry goes to the head of its bucket.
    EXPECT_EQ(map.Ordered(), (Pairs{{"content", "3"}, {"r", "4"}, {"a", "2"}, {"b", "1"}}));

    // A new value keeps the entry where it is.
    map.Set("a", "5");
    EXPECT_EQ(map.Ordered(), (Pairs{{"content", "3"}, {"r", "4"}, {"a", "5"}, {"b", "1"}}));

    // Removed and added again, it is new and goes to the head of its bucket.
    map.Remove("a");
    map.Set("a", "6");
    EXPECT_EQ(map.Ordered(), (Pairs{{"content", "3"}, {"a", "6"}, {"r", "4"}, {"b", "1"}}));
    // Five keys were added in total and one removed; setting a new value for "a" did not count as
    // another entry.
    EXPECT_EQ(map.Size(), 4u);
}

// --- maps and arrays by number ---

TEST_F(RuleTablesTest, MapsAnswerWhatWasSet)
{
    EXPECT_FALSE(HasStoredRule(rules, TitleMap, "content\\a.htm"));
    // A missing entry also reads as an empty text, so HasStoredRule is needed to tell the two
    // apart.
    EXPECT_EQ(StoredRule(rules, TitleMap, "content\\a.htm"), "");

    rules.SetRule(TitleMap, "content\\a.htm", "Apples");
    rules.SetRule(HeaderMap, "content\\a.htm", "<HEAD>");
    EXPECT_TRUE(HasStoredRule(rules, TitleMap, "content\\a.htm"));
    EXPECT_EQ(StoredRule(rules, TitleMap, "content\\a.htm"), "Apples");
    // Keys respect letter case: "A.htm" finds nothing stored for "a.htm".
    EXPECT_FALSE(HasStoredRule(rules, TitleMap, "content\\A.htm"));

    // Storing an empty text does not remove the entry; that takes RemoveRule.
    rules.SetRule(TitleMap, "content\\a.htm", "");
    EXPECT_TRUE(HasStoredRule(rules, TitleMap, "content\\a.htm"));

    rules.RemoveRule(TitleMap, "content\\a.htm");
    EXPECT_FALSE(HasStoredRule(rules, TitleMap, "content\\a.htm"));
    // The same key in another map is a separate entry and survives the removal.
    EXPECT_EQ(StoredRule(rules, HeaderMap, "content\\a.htm"), "<HEAD>");
}

// Only the program names a map or an array: a bad number is its own fault.
TEST_F(RuleTablesTest, BadNumbersAreTheProgramsFaultAndChangeNothing)
{
    // Taken once before the loop, so every refused call is measured against the untouched rules.
    const std::string before = rules.RulesSnapshot();
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    // The calls are stored as functions and run inside the loop, where the exception can be
    // caught. They hold rules by reference and so act on the fixture's own object.
    const Case cases[] = {
        {"xGetMap 6", [&] { rules.xGetMap(6); }, UnrecognizedMapId},
        {"xGetMap -1", [&] { rules.xGetMap(-1); }, UnrecognizedMapId},
        {"xGetArray 6", [&] { rules.xGetArray(6); }, UnrecognizedArrayId},
        {"SetRule", [&] { rules.SetRule(6, "k", "v"); }, UnrecognizedMapId},
        {"RemoveRule", [&] { rules.RemoveRule(7, "k"); }, UnrecognizedMapId},
        {"ArrayContains", [&] { rules.ArrayContains(6, ".htm"); }, UnrecognizedArrayId},
        {"ArrayToggle", [&] { rules.ArrayToggle(6, ".htm"); }, UnrecognizedArrayId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& fault) {
            // The text is compared, not the pointer, since an exception may keep its own copy of
            // the message.
            EXPECT_STREQ(fault.what(), c.message);
        }
        EXPECT_EQ(rules.RulesSnapshot(), before);
    }
}

TEST_F(RuleTablesTest, ResetGivesTheDefaultLists)
{
    // Something is put in a map and in a list first, so that the reset has contents to clear.
    rules.SetRule(OrderMap, "content", "z");
    rules.ArrayToggle(IgnoredExtensions, ".txt");
    rules.ResetRules();

    EXPECT_EQ(*rules.xGetArray(RecognizedExtensions), (Items{".htm", ".html"}));
    EXPECT_EQ(*rules.xGetArray(IgnoredFolders), (Items{"images"}));
    EXPECT_TRUE(rules.ArrayContains(RecognizedExtensions, ".htm"));
    EXPECT_FALSE(rules.ArrayContains(RecognizedExtensions, ".HTM"));
    for (int id : {IgnoredExtensions, RecognizedFolders, SeenExtensions, SeenFolders})
        EXPECT_TRUE(rules.xGetArray(id)->empty()) << id;
    for (int id = 0; id < 6; ++id)
        EXPECT_EQ(rules.xGetMap(id)->Size(), 0u) << id;
    // The snapshot has one line per item, and empty maps and lists leave no trace in it.
    EXPECT_EQ(rules.RulesSnapshot(), ".htm\n.html\nimages\n");
    EXPECT_EQ(rules.SavedSnapshot(), rules.RulesSnapshot());
}

TEST_F(RuleTablesTest, ToggleAddsAtTheEndOrRemovesTheLastEqualItem)
{
    rules.ArrayToggle(IgnoredExtensions, ".txt");
    rules.ArrayToggle(IgnoredExtensions, ".gif");
    EXPECT_EQ(*rules.xGetArray(IgnoredExtensions), (Items{".txt", ".gif"}));
    rules.ArrayToggle(IgnoredExtensions, ".txt");
    EXPECT_EQ(*rules.xGetArray(IgnoredExtensions), (Items{".gif"}));
    // Adding and removing in a row leaves the list as it was, with ".gif" untouched.
    rules.ArrayToggle(IgnoredExtensions, ".txt");
    rules.ArrayToggle(IgnoredExtensions, ".txt");
    EXPECT_EQ(*rules.xGetArray(IgnoredExtensions), (Items{".gif"}));

    // A project file may hold duplicates; the last one goes.
    *rules.xGetArray(IgnoredFolders) = {"a", "b", "a", "c"};
    // From a, b, a, c the third item goes and a, b, c remains; removing the first would have left
    // b, a, c. The name is still listed afterwards, so it takes a second toggle to be rid of it.
    rules.ArrayToggle(IgnoredFolders, "a");
    EXPECT_EQ(*rules.xGetArray(IgnoredFolders), (Items{"a", "b", "c"}));
    EXPECT_TRUE(rules.ArrayContains(IgnoredFolders, "a"));
    rules.ArrayToggle(IgnoredFolders, "a");
    EXPECT_EQ(*rules.xGetArray(IgnoredFolders), (Items{"b", "c"}));
    EXPECT_FALSE(rules.ArrayContains(IgnoredFolders, "a"));
    // Added back, the item goes to the end and not to its old place.
    rules.ArrayToggle(IgnoredFolders, "a");
    EXPECT_EQ(*rules.xGetArray(IgnoredFolders), (Items{"b", "c", "a"}));
    EXPECT_TRUE(rules.ArrayContains(IgnoredFolders, "a"));
}

TEST_F(RuleTablesTest, ListBoxShowsOnlyNamesPresentInTheFirstArraysOrder)
{
    *rules.xGetArray(RecognizedFolders) = {"zeta", "alpha", "gone", "Beta"};
    *rules.xGetArray(SeenFolders) = {"alpha", "beta", "zeta"};
    // "gone" was not seen, and "Beta" does not match "beta". The order comes from the recognized
    // list, so "zeta" stays ahead of "alpha".
    EXPECT_EQ(rules.FillListBox(RecognizedFolders, SeenFolders), (Items{"zeta", "alpha"}));
    // The recognized extensions still hold their defaults, but none has been seen, so nothing is
    // shown.
    EXPECT_TRUE(rules.FillListBox(RecognizedExtensions, SeenExtensions).empty());

    rules.ClearSeen();
    EXPECT_TRUE(rules.xGetArray(SeenFolders)->empty());
    // Clearing what was seen leaves the recognized names in place, even those that were not on
    // show.
    EXPECT_EQ(rules.xGetArray(RecognizedFolders)->size(), 4u);
}

// --- pruning ---

TEST_F(RuleTablesTest, PruningRemovesWhatTheListsImply)
{
    struct Case {
        const char* what;
        Items ignoredExtensions, recognizedExtensions, ignoredFolders, recognizedFolders;
        Pairs entries;
        Pairs kept;
    };
    // A VISIBLE entry is dropped if the recognized lists match its key, an entry with another
    // value if the ignored lists do. An extension is compared with the end of the key, so an empty
    // one matches every key and one longer than the key matches none. A folder name is compared
    // with the part after the last backslash: "content\images\logo" is tested as "logo" and stays.
    // A key without a backslash is tested whole.
    const Case cases[] = {
        {"visible file with a recognized extension", {}, {".htm"}, {}, {},
         {{"content\\a.htm", "VISIBLE"}}, {}},
        {"invisible file with a recognized extension", {}, {".htm"}, {}, {},
         {{"content\\a.htm", "INVISIBLE"}}, {{"content\\a.htm", "INVISIBLE"}}},
        {"invisible file with an ignored extension in another case", {".HTM"}, {".htm"}, {}, {},
         {{"content\\a.htm", "INVISIBLE"}}, {}},
        {"extension longer than the key", {"content\\a.htm.x"}, {}, {}, {},
         {{"content\\a.htm", "INVISIBLE"}}, {{"content\\a.htm", "INVISIBLE"}}},
        {"folder ignored in another case", {}, {}, {"images"}, {},
         {{"content\\Images", "INVISIBLE"}}, {}},
        {"folder compared by its last part only", {}, {}, {"images"}, {},
         {{"content\\images\\logo", "INVISIBLE"}}, {{"content\\images\\logo", "INVISIBLE"}}},
        {"key without a backslash", {}, {}, {}, {"content"}, {{"content", "VISIBLE"}}, {}},
        {"folder test applies to files too", {}, {}, {}, {"a.htm"},
         {{"content\\a.htm", "VISIBLE"}}, {}},
        {"values other than VISIBLE count as invisible", {".txt"}, {}, {}, {},
         {{"content\\a.txt", "visible"}}, {}},
        {"empty ignored extension matches every invisible entry", {""}, {}, {}, {},
         {{"content\\a.htm", "INVISIBLE"}, {"content\\b", "INVISIBLE"}, {"content\\c", "VISIBLE"}},
         {{"content\\c", "VISIBLE"}}},
        {"empty recognized extension matches every visible entry", {}, {""}, {}, {},
         {{"content\\a.htm", "INVISIBLE"}, {"content\\c", "VISIBLE"}},
         {{"content\\a.htm", "INVISIBLE"}}},
        {"matched by both tests, removed once", {}, {".htm"}, {}, {"a.htm"},
         {{"content\\a.htm", "VISIBLE"}, {"content\\b.txt", "VISIBLE"}},
         {{"content\\b.txt", "VISIBLE"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset clears entries left by the previous row. The four lists are then replaced
        // whole, so the defaults play no part unless a row names them.
        rules.ResetRules();
        *rules.xGetArray(IgnoredExtensions) = c.ignoredExtensions;
        *rules.xGetArray(RecognizedExtensions) = c.recognizedExtensions;
        *rules.xGetArray(IgnoredFolders) = c.ignoredFolders;
        *rules.xGetArray(RecognizedFolders) = c.recognizedFolders;
        for (const auto& [key, value] : c.entries)
            rules.SetRule(VisibilityMap, key, value);
        // This title shares its key with many of the visibility entries, to show that pruning
        // leaves the other maps alone.
        rules.SetRule(TitleMap, "content\\a.htm", "kept");

        rules.PruneVisibilityRules();

        Pairs kept = rules.xGetMap(VisibilityMap)->Ordered();
        // Ordered returns bucket order. Sorting by key lets a row state what is kept without
        // working out hashes.
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, c.kept);
        EXPECT_TRUE(HasStoredRule(rules, TitleMap, "content\\a.htm"));
    }
}

// --- snapshot ---

TEST_F(RuleTablesTest, SnapshotListsValuesAndItemsInItsOwnOrder)
{
    // One entry per map, named after its map, and one item per array.
    const char* mapValues[] = {"order", "title", "header", "visibility", "spare", "expansion"};
    // The values are indexed by map id. The expected text below has "spare" ahead of "visibility",
    // so the snapshot does not simply follow the ids.
    for (int id = 0; id < 6; ++id)
        rules.SetRule(id, "content", mapValues[id]);
    const char* arrayItems[] = {"ignored.ext", "ignored.dir", "recognized.ext",
                                "recognized.dir", "seen.ext", "seen.dir"};
    // Assigning a whole list removes the defaults, so ".htm" and "images" no longer appear in the
    // current snapshot.
    for (int id = 0; id < 6; ++id)
        *rules.xGetArray(id) = {arrayItems[id]};
    // Two entries of one map in bucket order: "b" (13) after "a" (12).
    rules.SetRule(TitleMap, "b", "title b");
    // Set after "b", yet "title a" is expected first, because bucket order decides and not the
    // time of adding.
    rules.SetRule(TitleMap, "a", "title a");

    // Values are written without their keys or map numbers, so the fixed order is what tells them
    // apart. The arrays are grouped by sort, the three extension lists before the three folder
    // lists.
    EXPECT_EQ(rules.RulesSnapshot(),
              "order\n"
              "title\ntitle a\ntitle b\n"
              "header\nspare\nvisibility\nexpansion\n"
              "ignored.ext\nrecognized.ext\nseen.ext\n"
              "ignored.dir\nrecognized.dir\nseen.dir\n");
    // The saved snapshot still holds the text from the reset, so it now differs from the current
    // one.
    EXPECT_EQ(rules.SavedSnapshot(), ".htm\n.html\nimages\n");
}
