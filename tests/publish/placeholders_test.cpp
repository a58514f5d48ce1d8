/*
 * Tests the default display pages and banners written for content folders that lack them. The
 * fixture lays out a content folder and indexes it into a tree; the tests then call the writers on
 * one node, or the generators on the root, which walk the tree. A successful write shows in two
 * places that must agree: the file on disk and the name kept in the node. A failure leaves the
 * name empty and puts one message into the shared ui. The tree is a snapshot, so tests that change
 * the disk afterwards check how the writers cope with a node that is out of date.
 */
#include "publish/placeholders.h"

#include "model/rules.h"
#include "model/settings.h"
#include "publish/site_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// content: the folder a with the empty folder News; the folder b that has its
// own display page and banner; the ignored folder images with a folder deep
// whose name alone would be exposed; a page and a picture.
class PlaceholdersTest : public SiteFixture {
protected:
    // Indexing comes last because the nodes describe the disk as it stood at that moment.
    PlaceholdersTest()
    {
        folder.MakeFolder("content/a/News");
        folder.MakeFile("content/b/tnFolder.htm", "my display page");
        folder.MakeFile("content/b/tnBanner.htm", "my banner");
        folder.MakeFolder("content/images/deep");
        folder.MakeFile("content/page.htm");
        folder.MakeFile("content/x.gif");
        IndexSite();
    }
};

TEST_F(PlaceholdersTest, WritesADisplayPageAndABannerForAFolder)
{
    struct Case {
        const char* ext;
        const char* title; // stored for News, "" for none
        const char* folderPage;
        const char* folderPagePath;
        const char* banner;
        const char* bannerPath;
    };
    // The untitled case has to come first, since the title set for the second is never taken back.
    // Without a title the heading falls back to the folder's own name, News. The picture's path
    // climbs one "../" for each of content, a and News, three in all, to reach the folder that
    // holds content.
    const Case cases[] = {
        {".htm", "",
         "<HTML><HEAD></HEAD><BODY bgcolor=\"#4040FF\"><H1><IMG SRC=\"../../../tnImages/"
         "folder.gif\"height=\"72\" width=\"80\"><br>&nbsp;News Folder</H1><h5>&nbsp;&nbsp;"
         "&nbsp;Edit ..\\content\\a\\News\\tnFolder.htmto change the content of this frame."
         "</H5></BODY></HTML>",
         "content/a/News/tnFolder.htm",
         "<HTML><HEAD></HEAD><BODY bgcolor=\"#4444FF\">\r\n"
         "<CENTER><B><FONT SIZE=+3>News</FONT></B>\r\n"
         "<BR><I><FONT SIZE=+1>Edit ..\\content\\a\\News\\tnBanner.htm"
         "<BR>to change the content of this frame.</FONT></I>\r\n"
         "</BODY></HTML>\r\n",
         "content/a/News/tnBanner.htm"},
        {".html", "Latest News",
         "<HTML><HEAD></HEAD><BODY bgcolor=\"#4040FF\"><H1><IMG SRC=\"../../../tnImages/"
         "folder.gif\"height=\"72\" width=\"80\"><br>&nbsp;Latest News Folder</H1><h5>&nbsp;"
         "&nbsp;&nbsp;Edit ..\\content\\a\\News\\tnFolder.htmlto change the content of this "
         "frame.</H5></BODY></HTML>",
         "content/a/News/tnFolder.html",
         "<HTML><HEAD></HEAD><BODY bgcolor=\"#4444FF\">\r\n"
         "<CENTER><B><FONT SIZE=+3>Latest News</FONT></B>\r\n"
         "<BR><I><FONT SIZE=+1>Edit ..\\content\\a\\News\\tnBanner.html"
         "<BR>to change the content of this frame.</FONT></I>\r\n"
         "</BODY></HTML>\r\n",
         "content/a/News/tnBanner.html"},
    };
    tnNode& news = Node("a\\News");
    for (const Case& c : cases) {
        settings.DefaultExtension = c.ext;
        if (*c.title)
            news.SetNodeRule(TitleMap, c.title);
        // The first round left both names set; clearing them makes the node lack its pages again,
        // so the second round writes files with the new extension.
        news.DisplayPageName.clear();
        news.BannerName.clear();

        EXPECT_TRUE(WriteDefaultFolderPage(news, ui));
        EXPECT_TRUE(WriteDefaultBanner(news, ui));
        EXPECT_EQ(Page(c.folderPagePath), c.folderPage) << c.ext;
        EXPECT_EQ(Page(c.bannerPath), c.banner) << c.ext;
        EXPECT_EQ(news.DisplayPageName, std::string("tnFolder") + c.ext);
        EXPECT_EQ(news.BannerName, std::string("tnBanner") + c.ext);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PlaceholdersTest, FillsInWhatExposedFoldersLack)
{
    EXPECT_TRUE(GenerateMissingFolderPages(root, ui));
    EXPECT_TRUE(GenerateMissingBanners(root, ui));
    EXPECT_TRUE(ui.messages.empty());

    struct Expected {
        const char* folder;
        const char* displayPage; // "" for none
        const char* banner;
    };
    // The root gets a banner but no display page. The folder deep gets neither, because images
    // above it is not exposed.
    const Expected expected[] = {
        {"", "", "tnBanner.htm"}, // the root
        {"a", "tnFolder.htm", "tnBanner.htm"},
        {"a\\News", "tnFolder.htm", "tnBanner.htm"},
        {"b", "tnFolder.htm", "tnBanner.htm"},
        {"images", "", ""},
        {"images\\deep", "", ""},
    };
    for (const Expected& e : expected) {
        const tnNode& node = Node(e.folder);
        EXPECT_EQ(node.DisplayPageName, e.displayPage) << e.folder;
        EXPECT_EQ(node.BannerName, e.banner) << e.folder;
        // A name in the node and a file on disk must go together: the file is expected exactly
        // where the name is not empty.
        const std::string onDisk = node.GetDiskPath() + "/";
        EXPECT_EQ(Exists(onDisk + "tnFolder.htm"), *e.displayPage != '\0') << e.folder;
        EXPECT_EQ(Exists(onDisk + "tnBanner.htm"), *e.banner != '\0') << e.folder;
    }
    // The table above cannot tell the user's files in b from generated ones, as the names are the
    // same, so their text is compared as well.
    EXPECT_EQ(Page("content/b/tnFolder.htm"), "my display page");
    EXPECT_EQ(Page("content/b/tnBanner.htm"), "my banner");
    EXPECT_EQ(Page("content/tnBanner.htm"),
              "<HTML><HEAD></HEAD><BODY bgcolor=\"#4444FF\">\r\n"
              "<CENTER><B><FONT SIZE=+3>content</FONT></B>\r\n"
              "<BR><I><FONT SIZE=+1>Edit ..\\content\\tnBanner.htm"
              "<BR>to change the content of this frame.</FONT></I>\r\n"
              "</BODY></HTML>\r\n");
}

TEST_F(PlaceholdersTest, SkipsEverythingInsideAFolderThatIsNotExposed)
{
    // Hiding a must also keep News out, and making deep visible must not bring it back while
    // images is still not exposed.
    Node("a").SetVisible(false);
    Node("images\\deep").SetVisible(true);
    EXPECT_TRUE(GenerateMissingFolderPages(root, ui));
    EXPECT_TRUE(GenerateMissingBanners(root, ui));
    for (const char* skipped : {"content/a", "content/a/News", "content/images/deep"}) {
        EXPECT_FALSE(Exists(folder / skipped + "/tnFolder.htm")) << skipped;
        EXPECT_FALSE(Exists(folder / skipped + "/tnBanner.htm")) << skipped;
    }
    // The root's banner shows that the walk did run, so the missing files above are due to
    // skipping.
    EXPECT_TRUE(Exists(folder / "content/tnBanner.htm"));
}

TEST_F(PlaceholdersTest, APageThatCannotBeWrittenLeavesTheFolderLackingIt)
{
    // Pairs each writer with the node field it fills, so one loop can check both against both
    // obstacles.
    struct Case {
        bool (*write)(tnNode&, UserInterface&);
        std::string tnNode::*field;
        const char* target;
        bool removeFolder; // else a folder stands where the page goes
    };
    const Case cases[] = {
        {WriteDefaultFolderPage, &tnNode::DisplayPageName, "content/a/News/tnFolder.htm", false},
        {WriteDefaultBanner, &tnNode::BannerName, "content/a/News/tnBanner.htm", false},
        {WriteDefaultFolderPage, &tnNode::DisplayPageName, "content/a/News/tnFolder.htm", true},
        {WriteDefaultBanner, &tnNode::BannerName, "content/a/News/tnBanner.htm", true},
    };
    tnNode& news = Node("a\\News");
    for (const Case& c : cases) {
        ui.messages.clear();
        // Clears away the obstacle of the case before. Where removeFolder is false, making the
        // target folder brings News back along with it; otherwise News stays missing and the page
        // has nowhere to go.
        std::filesystem::remove_all(folder / "content/a/News");
        if (!c.removeFolder)
            folder.MakeFolder(c.target);
        EXPECT_FALSE(c.write(news, ui)) << c.target;
        // The name has to stay empty, both so that the node does not point to a page that was
        // never written and so that the next case starts from a folder lacking it.
        EXPECT_EQ(news.*c.field, "") << c.target;
        ASSERT_EQ(ui.messages.size(), 1u) << c.target;
        EXPECT_EQ(ui.messages[0].text, FailureText(folder / c.target, "default"));
        EXPECT_EQ(ui.messages[0].kind, BoxKind::Plain);
    }
}

TEST_F(PlaceholdersTest, APageMadeSinceTheIndexingIsLeftAsItIs)
{
    // News was empty when indexed, so its node still has no names and the writers are asked for
    // pages that already exist. They succeed by taking over the names and leaving the bytes alone;
    // even the empty banner counts as a page.
    folder.MakeFile("content/a/News/tnFolder.htm", "made by the user after the indexing");
    folder.MakeFile("content/a/News/tnBanner.htm", "");
    tnNode& news = Node("a\\News");
    EXPECT_TRUE(WriteDefaultFolderPage(news, ui));
    EXPECT_TRUE(WriteDefaultBanner(news, ui));
    EXPECT_EQ(Page("content/a/News/tnFolder.htm"), "made by the user after the indexing");
    EXPECT_EQ(Page("content/a/News/tnBanner.htm"), "");
    EXPECT_EQ(news.DisplayPageName, "tnFolder.htm");
    EXPECT_EQ(news.BannerName, "tnBanner.htm");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PlaceholdersTest, TheWalkGoesOnPastAPageThatFailed)
{
    // Folders stand where the two pages of a should go, so both writes fail there.
    folder.MakeFolder("content/a/tnFolder.htm");
    folder.MakeFolder("content/a/tnBanner.htm");
    // One failure makes the result of the whole walk false, even though other folders get their
    // pages.
    EXPECT_FALSE(GenerateMissingFolderPages(root, ui));
    EXPECT_FALSE(GenerateMissingBanners(root, ui));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, FailureText(folder / "content/a/tnFolder.htm", "default"));
    EXPECT_EQ(ui.messages[1].text, FailureText(folder / "content/a/tnBanner.htm", "default"));
    EXPECT_EQ(Node("a").DisplayPageName, "");
    EXPECT_EQ(Node("a").BannerName, "");
    // News lies inside a, so its pages show that a failure does not keep the walk from going down
    // into the same folder.
    EXPECT_EQ(Node("a\\News").DisplayPageName, "tnFolder.htm");
    EXPECT_EQ(Node("a\\News").BannerName, "tnBanner.htm");
    EXPECT_TRUE(Exists(folder / "content/a/News/tnFolder.htm"));
    EXPECT_TRUE(Exists(folder / "content/tnBanner.htm"));
}

} // namespace
