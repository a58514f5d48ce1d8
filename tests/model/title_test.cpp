#include "model/title.h"
#include "model/settings.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* what;
    int orderingChars;
    std::string spaceProxy;
    std::string proxy1;
    std::string proxy1Becomes;
    std::string proxy2;
    std::string proxy2Becomes;
    std::string name;
    std::string title;
};

TEST(TitleTest, DeriveTitleDropsTheOrderingPrefixThenReplacesProxiesInTurn)
{
    tnSettings settings;
    const TitleCase cases[] = {
        {"space proxy", 0, "_", "", "\"", "", "'", "about_us", "about us"},
        {"two proxies, two spaces", 0, "_", "", "\"", "", "'", "my__page", "my  page"},
        {"letter case kept", 0, "_", "", "\"", "", "'", "Index", "Index"},
        {"ordering prefix", 2, "_", "", "\"", "", "'", "01Products", "Products"},
        {"space after the prefix", 2, "_", "", "\"", "", "'", "01_Products", " Products"},
        {"name shorter than the prefix", 2, "_", "", "\"", "", "'", "7", ""},
        {"name as long as the prefix", 2, "_", "", "\"", "", "'", "01", ""},
        {"negative prefix keeps all", -1, "_", "", "\"", "", "'", "01_Products", "01 Products"},
        {"first proxy", 0, "_", "qq", "\"", "", "'", "qqHelloqq", "\"Hello\""},
        {"second proxy", 0, "_", "", "\"", "-", "'", "don-t", "don't"},
        {"proxy holding the space proxy never matches", 0, "_", "_q", "\"", "", "'", "a_qb",
         "a qb"},
        {"empty space proxy keeps underscores", 0, "", "", "\"", "", "'", "about_us", "about_us"},
        {"first replacement forms the second proxy", 0, "_", "x", "y", "yy", "z", "xy", "z"},
        {"second replacement is not searched by the first", 0, "_", "y", "Y", "x", "y", "xy",
         "yY"},
        {"prefix dropped before proxies", 1, "_", "", "\"", "", "'", "_a_b", "a b"},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.what);
        settings.ResetSettings();
        settings.OrderingChars = c.orderingChars;
        settings.SpaceProxy = c.spaceProxy;
        settings.Proxy1 = c.proxy1;
        settings.Proxy1Becomes = c.proxy1Becomes;
        settings.Proxy2 = c.proxy2;
        settings.Proxy2Becomes = c.proxy2Becomes;
        EXPECT_EQ(DeriveTitle(c.name, settings), c.title);
    }
}

TEST(TitleTest, DefaultsGiveTheDocumentedProxies)
{
    tnSettings settings;
    settings.ResetSettings();
    EXPECT_EQ(DeriveTitle("about_us", settings), "about us");
    // The additional proxies are empty by default and so never match.
    EXPECT_EQ(DeriveTitle("it's \"x\"", settings), "it's \"x\"");
}

struct ReplaceCase {
    std::string search;
    std::string replacement;
    std::string text;
    std::string result;
};

TEST(TitleTest, ReplaceAllScansFromTheLeftWithoutOverlapOrRescanning)
{
    const ReplaceCase cases[] = {
        {"aa", "b", "aaa", "ba"},
        {"", "x", "abc", "abc"},
        {"a", "aa", "aXa", "aaXaa"},
        {"ab", "", "abab", ""},
        {"x", "y", "", ""},
        {"abc", "Z", "ab", "ab"},
        {"_", " ", "_lead_and_trail_", " lead and trail "},
        {"A", "b", "aAa", "aba"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.search + " in " + c.text);
        std::string text = c.text;
        ReplaceAllIn(text, c.search, c.replacement);
        EXPECT_EQ(text, c.result);
    }
}

} // namespace
