#include "publish/html_text.h"

#include "model/node.h"
#include "model/rules.h"
#include "publish/site_fixture.h"
#include "support/posix_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    std::string name;
    std::string written;
};

// Names that hold nothing a browser would misread: their bytes go into
// pages exactly as they are, as text and as addresses alike.
// Names that stay as they are in text and in addresses.
const std::vector<std::string> OrdinaryAsciiNames = {
    "Q&A.htm", "Terms & Conditions.htm", "50%.htm", "my page.htm", "AT&T", "R&D & more",
    "100%",    "5%z.htm",                "%4",      "a:b.htm",     "",
};

TEST(HtmlTextTest, OrdinaryNamesStayAsTheyAre)
{
    std::vector<std::string> names = OrdinaryAsciiNames;
    names.push_back("Café – Zürich");
    names.push_back("caf\xE9");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(HtmlText(name), name);
    }
}

TEST(HtmlTextTest, MarkupAndReferencesBecomeText)
{
    const Case cases[] = {
        {"<img src=x onerror=alert(1)>", "&lt;img src=x onerror=alert(1)&gt;"},
        {"\"autofocus onfocus=alert(1) x=\"", "&quot;autofocus onfocus=alert(1) x=&quot;"},
        {"<svg onload=alert(1)>", "&lt;svg onload=alert(1)&gt;"},
        // Every "&" a browser would read as the start of a reference: a
        // number, a name closed by ";", a name it knows without one.
        {"a&amp;b", "a&amp;amp;b"},
        {"&#60;", "&amp;#60;"},
        {"&#x3C", "&amp;#x3C"},
        {"&madeup;", "&amp;madeup;"},
        {"&copy 2024", "&amp;copy 2024"},
        {"&lt", "&amp;lt"},
        {"Fish&chips;", "Fish&amp;chips;"},
        {"&", "&"},
        {"back\\slash?#", "back\\slash?#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HtmlText(c.name), c.written);
    }
}

// The address AppendUrlPath gives for address, after checking that every
// split of it into base and path gives that same address after what the
// output held.
std::string UrlPath(const std::string& address)
{
    std::string whole;
    AppendUrlPath("", address, whole);
    const std::string_view view = address;
    for (std::size_t split = 0; split <= address.size(); ++split) {
        std::string joined = "<td>";
        AppendUrlPath(view.substr(0, split), view.substr(split), joined);
        EXPECT_EQ(joined, "<td>" + whole) << "split at " << split;
    }
    return whole;
}

TEST(UrlPathTest, OrdinaryAddressesStayAsTheyAre)
{
    for (const std::string& name : OrdinaryAsciiNames) {
        for (const char* prefix : {"content/", "../../content/news/", "tLoom/"}) {
            SCOPED_TRACE(prefix + name);
            EXPECT_EQ(UrlPath(prefix + name), prefix + name);
        }
    }
}

TEST(UrlPathTest, EncodesWhatWouldEndOrCutTheAddress)
{
    const Case cases[] = {
        {"content/<img src=x onerror=alert(1)>.htm",
         "content/%3Cimg src=x onerror=alert(1)%3E.htm"},
        {"../content/\"autofocus onfocus=alert(1) x=\".htm",
         "../content/%22autofocus onfocus=alert(1) x=%22.htm"},
        {"content/a#b.htm", "content/a%23b.htm"},
        {"content/what?.htm", "content/what%3F.htm"},
        {"content/back\\slash.htm", "content/back%5Cslash.htm"},
        {"content/100%41.htm", "content/100%2541.htm"},
        {"content/%ff%FF.htm", "content/%25ff%25FF.htm"},
        {"content/a&amp;b.htm", "content/a%26amp;b.htm"},
        {"content/&copy.htm", "content/%26copy.htm"},
        {"content/&#38;.htm", "content/%26%2338;.htm"},
        {std::string("content/tab\there\x1F\x7F.htm"), "content/tab%09here%1F%7F.htm"},
        // The blank is taken by browsers as it is. Every byte from 0x80 is
        // encoded, UTF-8 or not, so that the address does not depend on the
        // encoding a browser guesses for the page.
        {"content/\xC3\xA9t\xC3\xA9 page.htm", "content/%C3%A9t%C3%A9 page.htm"},
        {"content/caf\xE9/\x80\xFF.htm", "content/caf%E9/%80%FF.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UrlPath(c.name), c.written);
    }
}

TEST(UrlPathTest, AColonInTheFirstSegmentCannotStartAScheme)
{
    const Case cases[] = {
        {"javascript:alert(1)/home.htm", "./javascript:alert(1)/home.htm"},
        {"javascript:x", "./javascript:x"},
        {"C:/content/a.htm", "./C:/content/a.htm"},
        {"../javascript:alert(1)/home.htm", "../javascript:alert(1)/home.htm"},
        {"content/javascript:x.htm", "content/javascript:x.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UrlPath(c.name), c.written);
    }
}

// --- titles of nodes ---

class TitleHtmlTest : public SiteFixture {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT(PosixStep::AnyName);
        folder.MakeFile("content/<b>&amp;_co.htm");
        IndexSite();
        page = &Node("<b>&amp;_co.htm");
    }

    const tnNode* page = nullptr;
};

TEST_F(TitleHtmlTest, ADerivedTitleIsTextInPagesAndPlainElsewhere)
{
    EXPECT_EQ(page->GetName(TitleMap), "<b>&amp; co");
    EXPECT_EQ(page->Title, "<b>&amp; co");
    EXPECT_EQ(TitleHtml(*page, page->Title), "&lt;b&gt;&amp;amp; co");
    EXPECT_EQ(page->GetName(HeaderMap),
              "<HEAD>\r\n"
              "<TITLE>Company Name -- &lt;b&gt;&amp;amp; co</TITLE>\r\n"
              "<META NAME=\"description\" CONTENT=\"Company Name web page defines "
              "&lt;b&gt;&amp;amp; co\">\r\n"
              "<META NAME=\"keywords\" CONTENT=\"Company Name, &lt;b&gt;&amp;amp; co, smart\">\r\n"
              "</HEAD>");
}

TEST_F(TitleHtmlTest, WhatTheUserTypedIsWrittenAsTyped)
{
    page->SetNodeRule(TitleMap, "<i>Bold &amp; brave</i>");
    EXPECT_EQ(TitleHtml(*page, page->GetName(TitleMap)), "<i>Bold &amp; brave</i>");
    EXPECT_NE(page->GetName(HeaderMap).find("<TITLE>Company Name -- <i>Bold &amp; brave</i>"),
              std::string::npos);

    page->SetNodeRule(HeaderMap, "<HEAD><TITLE>\"Mine\" & <b>only</b></TITLE></HEAD>");
    EXPECT_EQ(page->GetName(HeaderMap), "<HEAD><TITLE>\"Mine\" & <b>only</b></TITLE></HEAD>");
}

} // namespace
