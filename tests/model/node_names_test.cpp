/*
 * Checks which text a node gives for a map id: a stored value, a default derived from its name, or
 * a fixed text for the folder's display page and banner. The fixture builds one small tree, and
 * the tests store rules or change settings before they read names back through GetName. Tables of
 * expectations go through one helper, so a new case is one more row. The page head is checked as a
 * whole string because it is put together from the company name and the title.
 */
#include "model/node.h"
#include "model/rules.h"
#include "model/site.h"
#include "support/site_reset.h"
#include "support/temp_folder.h"
#include "support/tree_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Members are initialized in the order declared, and the later ones need the earlier: settings and
// root refer to site, and the nodes are added below root. Moving site or root further down would
// break the initializers.
class PageNamingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp runs after the member initializers, so the five nodes already exist when the site
        // is reset.
        ResetSiteTo(site, "/srv/web/content");
        MakePresentRoot(root);
        // The folder holds these names with the extension, so the node "tnFolder" with ".htm" is
        // matched as "tnFolder.htm".
        news.DisplayPageName = "tnFolder.htm";
        news.BannerName = "tnBanner.htm";
    }

    tnSite site;
    tnSettings& settings = site.Settings;
    tnNode root{site};
    tnNode& news = AddNode(root, "News", "", 1);
    tnNode& page = AddNode(news, "about_us", ".htm", 0);
    tnNode& readme = AddNode(news, "README", "", 0);
    tnNode& displayPage = AddNode(news, "tnFolder", ".htm", 0);
    tnNode& banner = AddNode(news, "tnBanner", ".htm", 0);
};

struct NameCase {
    const tnNode* node;
    int mapId;
    std::string name;
};

void ExpectNames(const std::vector<NameCase>& cases)
{
    for (const NameCase& c : cases) {
        // The trace carries the key and the map id, since one failing row would otherwise look
        // like the next.
        SCOPED_TRACE(c.node->GetKey() + " map " + std::to_string(c.mapId));
        EXPECT_EQ(c.node->GetName(c.mapId), c.name);
    }
}

TEST_F(PageNamingTest, WithoutStoredValuesTheDefaultsApply)
{
    // The default sort key is name plus extension, while the title drops the extension and turns
    // "_" into a space: "about_us" and ".htm" give "about_us.htm" and "about us". The fixed keys
    // differ in their last letter, so the display page sorts just before the banner.
    ExpectNames({
        {&page, OrderMap, "about_us.htm"},
        {&page, TitleMap, "about us"},
        {&page, VisibilityMap, "UNLISTED"},
        {&page, SpareMap, "UNLISTED"},
        {&page, ExpansionMap, "UNLISTED"},
        {&readme, OrderMap, "README"},
        {&readme, TitleMap, "README"},
        {&news, OrderMap, "News"},
        {&news, TitleMap, "News"},
        {&displayPage, TitleMap, "Folder Definition"},
        {&displayPage, OrderMap, "zzzzzzy"},
        {&banner, TitleMap, "Banner"},
        {&banner, OrderMap, "zzzzzzz"},
        {&banner, VisibilityMap, "UNLISTED"},
    });
}

TEST_F(PageNamingTest, StoredValuesWinExceptTheFixedTitlesAndSortKeys)
{
    // Each value carries its map's number, so an answer taken from the wrong map shows up.
    for (tnNode* node : {&page, &displayPage, &banner}) {
        for (int mapId = 0; mapId < 6; ++mapId)
            node->SetNodeRule(mapId, "stored " + std::to_string(mapId));
    }
    ExpectNames({
        {&page, OrderMap, "stored 0"},
        {&page, TitleMap, "stored 1"},
        {&page, HeaderMap, "stored 2"},
        {&page, VisibilityMap, "stored 3"},
        {&page, SpareMap, "stored 4"},
        {&page, ExpansionMap, "stored 5"},
        {&displayPage, OrderMap, "zzzzzzy"},
        {&displayPage, TitleMap, "Folder Definition"},
        {&displayPage, HeaderMap, "stored 2"},
        {&banner, OrderMap, "zzzzzzz"},
        {&banner, TitleMap, "Banner"},
        {&banner, HeaderMap, "stored 2"},
        {&banner, ExpansionMap, "stored 5"},
    });
}

TEST_F(PageNamingTest, TheGeneratedPageHeadNamesTheCompanyAndTheTitle)
{
    EXPECT_EQ(news.GetName(HeaderMap),
              "<HEAD>\r\n"
              "<TITLE>Company Name -- News</TITLE>\r\n"
              "<META NAME=\"description\" CONTENT=\"Company Name web page defines News\">\r\n"
              "<META NAME=\"keywords\" CONTENT=\"Company Name, News, smart\">\r\n"
              "</HEAD>");
    EXPECT_EQ(displayPage.GetName(HeaderMap),
              "<HEAD>\r\n"
              "<TITLE>Company Name -- Folder Definition</TITLE>\r\n"
              "<META NAME=\"description\" CONTENT=\"Company Name web page defines Folder "
              "Definition\">\r\n"
              "<META NAME=\"keywords\" CONTENT=\"Company Name, Folder Definition, smart\">\r\n"
              "</HEAD>");
}

TEST_F(PageNamingTest, ThePageHeadTakesStoredAndDerivedValuesUnchanged)
{
    settings.CompanyName = "Acme & \"Sons\"";
    // One ordering character is cut from a title derived from the name, so "README" becomes
    // "EADME". The stored title of page keeps its first letter.
    settings.OrderingChars = 1;
    page.SetNodeRule(TitleMap, "Who <we> are");
    EXPECT_EQ(page.GetName(HeaderMap),
              "<HEAD>\r\n"
              "<TITLE>Acme & \"Sons\" -- Who <we> are</TITLE>\r\n"
              "<META NAME=\"description\" CONTENT=\"Acme & \"Sons\" web page defines Who <we> "
              "are\">\r\n"
              "<META NAME=\"keywords\" CONTENT=\"Acme & \"Sons\", Who <we> are, smart\">\r\n"
              "</HEAD>");
    EXPECT_EQ(readme.GetName(HeaderMap),
              "<HEAD>\r\n"
              "<TITLE>Acme & \"Sons\" -- EADME</TITLE>\r\n"
              "<META NAME=\"description\" CONTENT=\"Acme & \"Sons\" web page defines EADME\">\r\n"
              "<META NAME=\"keywords\" CONTENT=\"Acme & \"Sons\", EADME, smart\">\r\n"
              "</HEAD>");

    // A stored head replaces the generated one completely, down to its final line break.
    const std::string header = "<HEAD><TITLE>Mine</TITLE></HEAD>\n";
    page.SetNodeRule(HeaderMap, header);
    EXPECT_EQ(page.GetName(HeaderMap), header);
}

// Only the program names a map: an unknown number is its own fault.
TEST_F(PageNamingTest, AnUnknownMapIdIsTheProgramsFault)
{
    // Valid ids run from 0 to 5, so these two lie just outside either end.
    for (int mapId : {6, -1}) {
        SCOPED_TRACE(mapId);
        try {
            page.GetName(mapId);
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& fault) {
            EXPECT_STREQ(fault.what(), UnrecognizedMapId);
        }
    }
}

} // namespace
