#include "model/page_title.h"

#include "model/html_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PageTitleTest, TheTitleElementsTextAsABrowserShowsIt)
{
    struct Case {
        std::string head;
        std::string title;
    };
    const Case cases[] = {
        {"<html><head><title>Widgets</title></head>", "Widgets"},
        // The tag in any case, with attributes.
        {"<HEAD><TITLE>Upper</TITLE>", "Upper"},
        {"<Title lang=\"en\" dir=ltr>With attributes</tItle >", "With attributes"},
        // Not a title: a longer tag name.
        {"<titles>no</titles><title>yes</title>", "yes"},
        // White space collapsed and trimmed; a no-break space is not white space.
        {"<title>\n  Benefits  of\tSQLite\r\n  </title>", "Benefits of SQLite"},
        {"<title>a&nbsp;b</title>", "a\xC2\xA0" "b"},
        // References: named, decimal and hexadecimal, the ";" of a number
        // optional; what is no reference stays as it is.
        {"<title>Q&amp;A &lt;T&gt; &quot;x&quot; &eacute;t&eacute;</title>",
         "Q&A <T> \"x\" \xC3\xA9t\xC3\xA9"},
        {"<title>a &mdash; b &#8211; c &#x2014; d &#39;e&#39</title>",
         "a \xE2\x80\x94 b \xE2\x80\x93 c \xE2\x80\x94 d 'e'"},
        {"<title>AT&T &unknown; &amp &#; &#0; &#x110000;</title>",
         "AT&T &unknown; &amp &#; \xEF\xBF\xBD \xEF\xBF\xBD"},
        // Nothing to take.
        {"<html><head></head><body><h1>Untitled</h1>", ""},
        {"<title></title>", ""},
        {"<title> \n\t </title>", ""},
        {"<title>cut short", ""},
        {"<title", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageTitle(c.head), c.title) << c.head;
}

TEST(PageTitleTest, ATitlePastTheReadLimitIsNotInTheHeadRead)
{
    const std::string page =
        "<head>" + std::string(PageTitleReadLimit, ' ') + "<title>Far down</title>";
    EXPECT_EQ(PageTitle(std::string_view(page).substr(0, PageTitleReadLimit)), "");
    EXPECT_EQ(PageTitle(page), "Far down");
}

TEST(PageTitleTest, ATakenTitleTypedAsHtmlShowsTheSameText)
{
    struct Case {
        const char* shown;
        const char* typed;
    };
    const Case cases[] = {
        {"Q&A \"quoted\" a > b", "Q&A \"quoted\" a > b"},
        {"std::vector<T>", "std::vector&lt;T>"},
        {"&amp; &#38; &copy", "&amp;amp; &amp;#38; &amp;copy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedHtmlText(c.shown), c.typed) << c.shown;
}

TEST(PageTitleTest, TheTailMostTitlesShareNamesTheSite)
{
    const std::string dash = " \xE2\x80\x94 ";
    struct Case {
        std::vector<std::string> titles;
        std::string tail;
    };
    const Case cases[] = {
        {{"Intro" + dash + "Widget 3 manual", "Install" + dash + "Widget 3 manual",
          "API" + dash + "Widget 3 manual", "Widget 3 manual"},
         dash + "Widget 3 manual"},
        // The longest of the tails shared by as many.
        {{"A | Docs - Product", "B | Docs - Product", "C - D | Docs - Product"},
         " | Docs - Product"},
        {{"A - Company", "B - Company", "C - Company", "D"}, " - Company"},
        // Not most of them, or only one title.
        {{"A - Company", "B - Company", "C", "D"}, ""},
        {{"A - Company"}, ""},
        // A separator needs something before it and a name after it.
        {{"- Company", "- Company", "A - ", "B - "}, ""},
        {{"No tails", "at all"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SharedTitleTail(c.titles), c.tail) << c.titles.front();
}

TEST(PageTitleTest, DroppingTheTailLeavesWhatComesBeforeIt)
{
    EXPECT_EQ(WithoutTail("Intro | Product", " | Product"), "Intro");
    EXPECT_EQ(WithoutTail("Product", " | Product"), "Product");
    EXPECT_EQ(WithoutTail(" | Product", " | Product"), " | Product");
    EXPECT_EQ(WithoutTail("Intro | Other", " | Product"), "Intro | Other");
    EXPECT_EQ(TailName(" \xE2\x80\x94 Widget 3 manual"), "Widget 3 manual");
    EXPECT_EQ(TailName(" - Company"), "Company");
}

} // namespace
