#include "publish/toc.h"

#include "model/settings.h"
#include "publish/site_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// --- expected pieces, with the default look settings ---

const std::string End = "</TABLE></BODY></HTML>\r\n";

std::string Top(const std::string& prefix)
{
    return "<HTML><HEAD></HEAD><BODY bgcolor=\"#80FF80\">\r\n"
           "<TABLE border=0 cellpadding=0 cellspacing=0>\r\n"
           "<tr><td><table border=0 cellpadding=0 cellspacing=0>\r\n"
           "<tr><td width=120 height=40><a href=\"https://tessarine.org/\" target=\"_top\">"
           "<img src=\"" + prefix + "tnImages/sitemap.gif\" BORDER=0 width= 120 height=40>"
           "</a></td></tr></table></td></tr>\r\n";
}

std::string Regular(const std::string& title)
{
    return "<FONT SIZE=2 COLOR=\"BLACK\"><nobr>" + title + "</FONT>";
}

std::string Emphasised(const std::string& title)
{
    return "<FONT SIZE=3 COLOR=\"BLACK\"><B><nobr>" + title + "</B></FONT>";
}

// A row: its image cells left to right, then the link.
std::string Row(const std::string& prefix, std::initializer_list<const char*> images,
                const std::string& address, const char* target, const std::string& label)
{
    std::string row = "<tr><td><table border=0 cellpadding=0 cellspacing=0>\r\n<tr>\r\n";
    for (const char* image : images)
        row += "<td width=12 height=20><img src=\"" + prefix + "tnImages/" + image +
               "\" width=12 height=20></td>";
    row += "<td><a href = \"" + prefix + address + "\" target=\"" + target + "\">" + label +
           "</a></td>\r\n</tr>\r\n</table></td></tr>\r\n";
    return row;
}

// --- a.htm, b.htm and the folder f with c.htm ---

class SmallSiteTest : public SiteFixture {
protected:
    SmallSiteTest()
    {
        folder.MakeFile("content/a.htm");
        folder.MakeFile("content/b.htm");
        folder.MakeFile("content/f/c.htm");
        folder.MakeFolder("tLoom/f");
        IndexSite();
    }
};

TEST_F(SmallSiteTest, TheRootsToc2LinksItsFilesIntoTheContentFrame)
{
    OpenPath(root);
    WriteTocPage(run, root, true, folder / "tLoom/toc2.htm", "../");
    EXPECT_EQ(
        Page("tLoom/toc2.htm"),
        "<HTML><HEAD></HEAD><BODY bgcolor=\"#80FF80\">\r\n"
        "<TABLE border=0 cellpadding=0 cellspacing=0>\r\n"
        "<tr><td><table border=0 cellpadding=0 cellspacing=0>\r\n"
        "<tr><td width=120 height=40><a href=\"https://tessarine.org/\" target=\"_top\">"
        "<img src=\"../tnImages/sitemap.gif\" BORDER=0 width= 120 height=40>"
        "</a></td></tr></table></td></tr>\r\n"
        "<tr><td><table border=0 cellpadding=0 cellspacing=0>\r\n"
        "<tr>\r\n"
        "<td width=12 height=20><img src=\"../tnImages/fork1.gif\" width=12 height=20></td>"
        "<td width=12 height=20><img src=\"../tnImages/horizontal1.gif\" width=12 height=20></td>"
        "<td width=12 height=20><img src=\"../tnImages/node1.gif\" width=12 height=20></td>"
        "<td><a href = \"../content/a.htm\" target=\"content\">"
        "<FONT SIZE=2 COLOR=\"BLACK\"><nobr>a</FONT></a></td>\r\n"
        "</tr>\r\n"
        "</table></td></tr>\r\n"
        "<tr><td><table border=0 cellpadding=0 cellspacing=0>\r\n"
        "<tr>\r\n"
        "<td width=12 height=20><img src=\"../tnImages/fork1.gif\" width=12 height=20></td>"
        "<td width=12 height=20><img src=\"../tnImages/horizontal1.gif\" width=12 height=20></td>"
        "<td width=12 height=20><img src=\"../tnImages/node1.gif\" width=12 height=20></td>"
        "<td><a href = \"../content/b.htm\" target=\"content\">"
        "<FONT SIZE=2 COLOR=\"BLACK\"><nobr>b</FONT></a></td>\r\n"
        "</tr>\r\n"
        "</table></td></tr>\r\n"
        "<tr><td><table border=0 cellpadding=0 cellspacing=0>\r\n"
        "<tr>\r\n"
        "<td width=12 height=20><img src=\"../tnImages/elbow1.gif\" width=12 height=20></td>"
        "<td width=12 height=20><img src=\"../tnImages/horizontal1.gif\" width=12 height=20></td>"
        "<td width=12 height=20><img src=\"../tnImages/node1.gif\" width=12 height=20></td>"
        "<td><a href = \"../tLoom/f/dir.htm\" target=\"_top\">"
        "<FONT SIZE=2 COLOR=\"BLACK\"><nobr>f</FONT></a></td>\r\n"
        "</tr>\r\n"
        "</table></td></tr>\r\n"
        "</TABLE></BODY></HTML>\r\n");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SmallSiteTest, TheToc1OfAFolderOpensThePathToIt)
{
    tnNode& f = Node("f");
    OpenPath(f);
    const std::string prefix = "../../";
    WriteTocPage(run, f, false, folder / "tLoom/f/toc1.htm", prefix);
    EXPECT_EQ(Page("tLoom/f/toc1.htm"),
              Top(prefix) +
                  Row(prefix, {"fork1.gif", "horizontal1.gif", "node1.gif"}, "tLoom/a_htm.htm",
                      "_top", Regular("a")) +
                  Row(prefix, {"fork1.gif", "horizontal1.gif", "node1.gif"}, "tLoom/b_htm.htm",
                      "_top", Regular("b")) +
                  Row(prefix, {"elbow1.gif", "child1.gif", "node1.gif"}, "tLoom/f/dir.htm",
                      "_top", Emphasised("f")) +
                  Row(prefix, {"empty1.gif", "elbow2.gif", "horizontal2.gif", "node2.gif"},
                      "tLoom/f/c_htm.htm", "_top", Regular("c")) +
                  End);
}

TEST_F(SmallSiteTest, ThePathMarksFollowThePageBeingWritten)
{
    tnNode& f = Node("f");
    std::string page;
    WriteTocBody(run, f, page, false, "");
    EXPECT_TRUE(run.OnTocPath(f));
    EXPECT_FALSE(run.OnTocPath(Node("a.htm")));
    EXPECT_FALSE(run.OnTocPath(Node("f\\c.htm")));
    EXPECT_FALSE(run.OnTocPath(root));

    page.clear();
    WriteTocBody(run, root, page, true, "");
    EXPECT_FALSE(run.OnTocPath(f));
    EXPECT_EQ(page.find("<B>"), std::string::npos);
}

TEST_F(SmallSiteTest, ReportsATocPageThatCannotBeWritten)
{
    // A folder of the user's where the page goes, and a folder that is missing.
    folder.MakeFile("tLoom/f/toc2.htm/mine.gif");
    WriteTocPage(run, Node("f"), true, folder / "tLoom/f/toc2.htm", "");
    WriteTocPage(run, Node("f"), false, folder / "tLoom/g/toc1.htm", "");
    EXPECT_TRUE(ui.messages.empty()) << "reported when the run ends";
    EXPECT_EQ(run.Finish().outcome, PublishOutcome::PagesFailed);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, FailureText(folder / "tLoom/f/toc2.htm", "TOC"));
    EXPECT_EQ(ui.messages[1].text, FailureText(folder / "tLoom/g/toc1.htm", "TOC"));
    EXPECT_EQ(ui.messages[1].kind, BoxKind::Plain);
}

// --- trees made for one case ---

class TocTest : public SiteFixture {};

TEST_F(TocTest, RowsAtDepthThreeDrawTheLinesOfTheirAncestors)
{
    // g is the last exposed child of the root, h has the later sibling z.htm,
    // and x.htm is the last child of h.
    folder.MakeFile("content/a.htm");
    folder.MakeFile("content/g/h/w.htm");
    folder.MakeFile("content/g/h/x.htm");
    folder.MakeFile("content/g/z.htm");
    folder.MakeFolder("tLoom/g/h");
    IndexSite();
    tnNode& h = Node("g\\h");
    OpenPath(h);
    const std::string prefix = "../../../";
    WriteTocPage(run, h, false, folder / "tLoom/g/h/toc1.htm", prefix);
    EXPECT_EQ(Page("tLoom/g/h/toc1.htm"),
              Top(prefix) +
                  Row(prefix, {"fork1.gif", "horizontal1.gif", "node1.gif"}, "tLoom/a_htm.htm",
                      "_top", Regular("a")) +
                  Row(prefix, {"elbow1.gif", "child1.gif", "node1.gif"}, "tLoom/g/dir.htm",
                      "_top", Emphasised("g")) +
                  Row(prefix, {"empty1.gif", "fork2.gif", "child2.gif", "node2.gif"},
                      "tLoom/g/h/dir.htm", "_top", Emphasised("h")) +
                  Row(prefix,
                      {"empty1.gif", "vertical2.gif", "fork3.gif", "horizontal3.gif", "node3.gif"},
                      "tLoom/g/h/w_htm.htm", "_top", Regular("w")) +
                  Row(prefix,
                      {"empty1.gif", "vertical2.gif", "elbow3.gif", "horizontal3.gif", "node3.gif"},
                      "tLoom/g/h/x_htm.htm", "_top", Regular("x")) +
                  Row(prefix, {"empty1.gif", "elbow2.gif", "horizontal2.gif", "node2.gif"},
                      "tLoom/g/z_htm.htm", "_top", Regular("z")) +
                  End);
}

TEST_F(TocTest, AFoldersToc2ListsTheRowsAfterItAtEveryLevel)
{
    folder.MakeFile("content/a.htm");
    folder.MakeFile("content/f/c.htm");
    folder.MakeFile("content/f/d.htm");
    folder.MakeFile("content/g.htm");
    folder.MakeFolder("tLoom/f");
    IndexSite();
    tnNode& f = Node("f");
    OpenPath(f);
    const std::string prefix = "../../";
    WriteTocPage(run, f, true, folder / "tLoom/f/toc2.htm", prefix);
    EXPECT_EQ(Page("tLoom/f/toc2.htm"),
              Top(prefix) +
                  Row(prefix, {"fork1.gif", "horizontal1.gif", "node1.gif"}, "tLoom/a_htm.htm",
                      "_top", Regular("a")) +
                  Row(prefix, {"fork1.gif", "child1.gif", "node1.gif"}, "tLoom/f/dir.htm",
                      "_top", Emphasised("f")) +
                  Row(prefix, {"vertical1.gif", "fork2.gif", "horizontal2.gif", "node2.gif"},
                      "content/f/c.htm", "content", Regular("c")) +
                  Row(prefix, {"vertical1.gif", "elbow2.gif", "horizontal2.gif", "node2.gif"},
                      "content/f/d.htm", "content", Regular("d")) +
                  Row(prefix, {"elbow1.gif", "horizontal1.gif", "node1.gif"}, "tLoom/g_htm.htm",
                      "_top", Regular("g")) +
                  End);
}

TEST_F(TocTest, NodesThatAreNotExposedGetNoRow)
{
    // e holds only an ignored picture, its display page and its banner; the
    // root has a banner, an ignored picture and the ignored folder images.
    folder.MakeFile("content/a.htm");
    folder.MakeFile("content/e/pic.gif");
    folder.MakeFile("content/e/tnFolder.htm");
    folder.MakeFile("content/e/tnBanner.htm");
    folder.MakeFile("content/images/x.htm");
    folder.MakeFile("content/logo.gif");
    folder.MakeFile("content/tnBanner.htm");
    folder.MakeFolder("tLoom/e");
    IndexSite();

    tnNode& e = Node("e");
    OpenPath(e);
    WriteTocPage(run, e, false, folder / "tLoom/e/toc1.htm", "../../");
    EXPECT_EQ(Page("tLoom/e/toc1.htm"),
              Top("../../") +
                  Row("../../", {"fork1.gif", "horizontal1.gif", "node1.gif"},
                      "tLoom/a_htm.htm", "_top", Regular("a")) +
                  Row("../../", {"elbow1.gif", "horizontal1.gif", "node1.gif"},
                      "tLoom/e/dir.htm", "_top", Emphasised("e")) +
                  End);

    run.Enter(root);
    WriteTocPage(run, root, true, folder / "tLoom/toc2.htm", "../");
    EXPECT_EQ(Page("tLoom/toc2.htm"),
              Top("../") +
                  Row("../", {"fork1.gif", "horizontal1.gif", "node1.gif"}, "content/a.htm",
                      "content", Regular("a")) +
                  Row("../", {"elbow1.gif", "horizontal1.gif", "node1.gif"}, "tLoom/e/dir.htm",
                      "_top", Regular("e")) +
                  End);
}

TEST_F(TocTest, TheSitemapLinksToTheProductSiteOnlyWhileAskedTo)
{
    struct Case {
        bool link;
        std::string page;
    };
    const Case cases[] = {
        {true,
         "<HTML><HEAD></HEAD><BODY bgcolor=\"#80FF80\">\r\n"
         "<TABLE border=0 cellpadding=0 cellspacing=0>\r\n"
         "<tr><td><table border=0 cellpadding=0 cellspacing=0>\r\n"
         "<tr><td width=120 height=40><a href=\"https://tessarine.org/\" target=\"_top\">"
         "<img src=\"../tnImages/sitemap.gif\" BORDER=0 width= 120 height=40>"
         "</a></td></tr></table></td></tr>\r\n"
         "</TABLE></BODY></HTML>\r\n"},
        {false,
         "<HTML><HEAD></HEAD><BODY bgcolor=\"#80FF80\">\r\n"
         "<TABLE border=0 cellpadding=0 cellspacing=0>\r\n"
         "<tr><td><table border=0 cellpadding=0 cellspacing=0>\r\n"
         "<tr><td width=120 height=40>"
         "<img src=\"../tnImages/sitemap.gif\" BORDER=0 width= 120 height=40>"
         "</td></tr></table></td></tr>\r\n"
         "</TABLE></BODY></HTML>\r\n"},
    };
    folder.MakeFile("content/logo.gif");
    folder.MakeFolder("tLoom");
    IndexSite();
    OpenPath(root);
    for (const Case& c : cases) {
        settings.LinkToProductSite = c.link;
        WriteTocPage(run, root, true, folder / "tLoom/toc2.htm", "../");
        EXPECT_EQ(Page("tLoom/toc2.htm"), c.page) << c.link;
    }
}

TEST_F(TocTest, WritesTheLookSettingsUnchanged)
{
    folder.MakeFile("content/f/c.htm");
    IndexSite();
    settings.TocBackground = "white";
    settings.SitemapWidth = "";
    settings.SitemapHeight = "9";
    settings.TreeElementWidth = "1";
    settings.TreeElementHeight = "";
    settings.EmphasizedOpenTag = "<EM>";
    settings.EmphasizedCloseTag = "</EM>";
    settings.RegularOpenTag = "";
    settings.RegularCloseTag = "<!-- -->";
    settings.LinkToProductSite = false;
    tnNode& f = Node("f");
    OpenPath(f);
    std::string page;
    WriteTocBody(run, f, page, true, "x/");
    EXPECT_EQ(page,
              "<HTML><HEAD></HEAD><BODY bgcolor=\"white\">\n"
              "<TABLE border=0 cellpadding=0 cellspacing=0>\n"
              "<tr><td><table border=0 cellpadding=0 cellspacing=0>\n"
              "<tr><td width= height=9><img src=\"x/tnImages/sitemap.gif\" BORDER=0 width=  "
              "height=9></td></tr></table></td></tr>\n"
              "<tr><td><table border=0 cellpadding=0 cellspacing=0>\n"
              "<tr>\n"
              "<td width=1 height=><img src=\"x/tnImages/elbow1.gif\" width=1 height=></td>"
              "<td width=1 height=><img src=\"x/tnImages/child1.gif\" width=1 height=></td>"
              "<td width=1 height=><img src=\"x/tnImages/node1.gif\" width=1 height=></td>"
              "<td><a href = \"x/tLoom/f/dir.htm\" target=\"_top\"><EM><nobr>f</EM></a></td>\n"
              "</tr>\n"
              "</table></td></tr>\n"
              "<tr><td><table border=0 cellpadding=0 cellspacing=0>\n"
              "<tr>\n"
              "<td width=1 height=><img src=\"x/tnImages/empty1.gif\" width=1 height=></td>"
              "<td width=1 height=><img src=\"x/tnImages/elbow2.gif\" width=1 height=></td>"
              "<td width=1 height=><img src=\"x/tnImages/horizontal2.gif\" width=1 height=></td>"
              "<td width=1 height=><img src=\"x/tnImages/node2.gif\" width=1 height=></td>"
              "<td><a href = \"x/content/f/c.htm\" target=\"content\"><nobr>c<!-- --></a></td>\n"
              "</tr>\n"
              "</table></td></tr>\n"
              "</TABLE></BODY></HTML>\n");
}

} // namespace
