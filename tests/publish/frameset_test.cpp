/*
 * Checks the frame pages that WriteFramePage produces, mostly by comparing the whole text byte for
 * byte. The fixture lays out a small site and indexes it, a test hands nodes to WriteFramePage
 * together with the shared run, and Page reads the result back. Failures and the path of the home
 * frameset come out only through run.Finish(), so it is called after the last write. Settings are
 * changed before the write that should show them.
 */
#include "publish/frameset.h"

#include "model/rules.h"
#include "model/settings.h"
#include "publish/site_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The page head of a node without a stored header, as stored on disk.
std::string Head(const std::string& title)
{
    // The doubled carriage returns are part of the expected bytes and must not be tidied. The
    // title goes in three times: Head("c") gives "Company Name -- c" as the title, then "c" in the
    // description and in the keywords.
    return "<HEAD>\r\r\n"
           "<TITLE>Company Name -- " + title + "</TITLE>\r\r\n"
           "<META NAME=\"description\" CONTENT=\"Company Name web page defines " + title +
           "\">\r\r\n"
           "<META NAME=\"keywords\" CONTENT=\"Company Name, " + title + ", smart\">\r\r\n"
           "</HEAD>";
}

// The default attributes as they appear in the page, with FRAMEBORDER given twice. The first
// column holds the contents frame, the second the page with or without a banner.
const std::string DefaultOuterFrameset =
    "<FRAMESET COLS=\"20%,80%\" FRAMEBORDER=\"NO\" BORDER=2 FRAMEBORDER=1>\r\n";
// Expected only where a banner is shown: a row of 80 pixels for it and the rest for the content.
// Without a banner the content frame sits directly in the outer frameset, and there is one closing
// tag fewer.
const std::string DefaultInnerFrameset = "<FRAMESET ROWS=\"80,*\" FRAMEBORDER=\"NO\">\r\n";

// Ends each expected page after the last closing FRAMESET tag, and no setting alters it: it is
// still there when all the frame attributes are empty.
const std::string NoFrames =
    "<NOFRAMES><BODY><CENTER><H4>\r\n"
    "Your browser does not support frames.<BR>\r\n"
    "You can download a free frames compatible<BR>\r\n"
    "browser from <a href=\"https://www.mozilla.org/firefox/new/\"> Netscape</a><BR>\r\n"
    " or <a href=\"https://www.microsoft.com/edge/download\"> Microsoft</a>.<BR>\r\n"
    "</BODY></NOFRAMES>\r\n";

// content: home.htm and a banner; folder f with a display page, the page
// c.htm and the folder g, which has neither display page nor banner.
class FramesetTest : public SiteFixture {
protected:
    FramesetTest()
    {
        folder.MakeFile("content/home.htm");
        folder.MakeFile("content/tnBanner.htm");
        folder.MakeFile("content/f/tnFolder.htm");
        folder.MakeFile("content/f/c.htm");
        folder.MakeFolder("content/f/g");
        // WriteFramePage does not create folders, so the output folders for f and g are made here,
        // and tLoom with them. Indexing comes last because it has to find the content files.
        folder.MakeFolder("tLoom/f/g");
        IndexSite();
    }
};

// A page is written under its own name with the dot turned into an underscore and uses toc2; a
// folder becomes dir.htm inside its own output folder and uses toc1. The banner comes from the
// folder that holds the node and from no higher up: home.htm and f show the one in content, while
// c.htm and g show none because f has none.
TEST_F(FramesetTest, WritesTheFramePagesOfFilesAndFolders)
{
    struct Case {
        const char* node;
        // Put as given before the banner and content paths: "../../" and content/f/c.htm make
        // "../../content/f/c.htm". It does not touch the contents frame, whose file lies beside
        // the frame page.
        const char* prefix;
        const char* target;
        std::string page;
    };
    const Case cases[] = {
        {"home.htm", "../", "tLoom/home_htm.htm",
         "<HTML>\r\n" + Head("home") + "\r\n" + DefaultOuterFrameset +
             "<FRAME name = \"toc\"\r\nSRC=\"toc2.htm\"\r\nSCROLLING=auto NORESIZE>\r\n" +
             DefaultInnerFrameset +
             "<FRAME name = \"banner\"\r\nSRC=\"../content/tnBanner.htm\"\r\n"
             "MARGINWIDTH=0 MARGINHEIGHT=0 SCROLLING=no NORESIZE>\r\n"
             "<FRAME name = \"content\"\r\nSRC=\"../content/home.htm\"\r\n"
             "SCROLLING=auto NORESIZE>\r\n"
             "</FRAMESET>\r\n"
             "</FRAMESET>\r\n" +
             NoFrames},
        {"f\\c.htm", "../../", "tLoom/f/c_htm.htm",
         "<HTML>\r\n" + Head("c") + "\r\n" + DefaultOuterFrameset +
             "<FRAME name = \"toc\"\r\nSRC=\"toc2.htm\"\r\nSCROLLING=auto NORESIZE>\r\n"
             "<FRAME name = \"content\"\r\nSRC=\"../../content/f/c.htm\"\r\n"
             "SCROLLING=auto NORESIZE>\r\n"
             "</FRAMESET>\r\n" +
             NoFrames},
        {"f", "../", "tLoom/f/dir.htm",
         "<HTML>\r\n" + Head("f") + "\r\n" + DefaultOuterFrameset +
             "<FRAME name = \"toc\"\r\nSRC=\"toc1.htm\"\r\nSCROLLING=auto NORESIZE>\r\n" +
             DefaultInnerFrameset +
             "<FRAME name = \"banner\"\r\nSRC=\"../content/tnBanner.htm\"\r\n"
             "MARGINWIDTH=0 MARGINHEIGHT=0 SCROLLING=no NORESIZE>\r\n"
             "<FRAME name = \"content\"\r\nSRC=\"../content/f/tnFolder.htm\"\r\n"
             "SCROLLING=auto NORESIZE>\r\n"
             "</FRAMESET>\r\n"
             "</FRAMESET>\r\n" +
             NoFrames},
        // No display page: the content frame addresses the folder itself.
        {"f\\g", "../../../", "tLoom/f/g/dir.htm",
         "<HTML>\r\n" + Head("g") + "\r\n" + DefaultOuterFrameset +
             "<FRAME name = \"toc\"\r\nSRC=\"toc1.htm\"\r\nSCROLLING=auto NORESIZE>\r\n"
             "<FRAME name = \"content\"\r\nSRC=\"../../../content/f/g/\"\r\n"
             "SCROLLING=auto NORESIZE>\r\n"
             "</FRAMESET>\r\n" +
             NoFrames},
    };
    for (const Case& c : cases) {
        // The fourth argument is the contents page for the home frameset. With the third one false
        // it must not show up in the page.
        WriteFramePage(run, Node(c.node), false, "unused", c.prefix);
        EXPECT_EQ(Page(c.target), c.page) << c.node;
    }
    const PublishReport report = run.Finish();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(report.homeFrameset, "");
}

// As home, the page goes to index.htm beside content instead of into tLoom. The contents frame
// then takes the path passed in, and the empty prefix leaves the content paths relative to the
// site's own folder.
TEST_F(FramesetTest, WritesTheHomeFramesetBesideTheContentFolder)
{
    WriteFramePage(run, Node("home.htm"), true, "tLoom/toc1.htm", "");
    EXPECT_EQ(run.Finish().homeFrameset, folder / "index.htm");
    EXPECT_EQ(Page("index.htm"),
              "<HTML>\r\n" + Head("home") + "\r\n" + DefaultOuterFrameset +
                  "<FRAME name = \"toc\"\r\nSRC=\"tLoom/toc1.htm\"\r\nSCROLLING=auto NORESIZE>\r\n" +
                  DefaultInnerFrameset +
                  "<FRAME name = \"banner\"\r\nSRC=\"content/tnBanner.htm\"\r\n"
                  "MARGINWIDTH=0 MARGINHEIGHT=0 SCROLLING=no NORESIZE>\r\n"
                  "<FRAME name = \"content\"\r\nSRC=\"content/home.htm\"\r\n"
                  "SCROLLING=auto NORESIZE>\r\n"
                  "</FRAMESET>\r\n"
                  "</FRAMESET>\r\n" +
                  NoFrames);
    // The home frameset replaces the node's usual frame page in this call; it is not written as
    // well.
    EXPECT_FALSE(Exists(folder / "tLoom/home_htm.htm"));
}

// Empty attributes leave their surroundings in place, such as the space in "<FRAMESET >" and the
// line break before the closing bracket of a frame. The inner frameset stays, since the banner
// calls for it and not the setting. A stored header replaces the whole generated head.
TEST_F(FramesetTest, WritesEverySettingAndHeaderUnchanged)
{
    settings.OuterFramesetAttributes = "";
    settings.InnerFramesetAttributes = "";
    settings.TocFrameAttributes = "";
    settings.BannerFrameAttributes = "";
    settings.ContentFrameAttributes = "";
    Node("home.htm").SetNodeRule(HeaderMap, "<head><title>Mine</title></head>");
    WriteFramePage(run, Node("home.htm"), false, "", "../");
    EXPECT_EQ(Page("tLoom/home_htm.htm"),
              "<HTML>\r\n<head><title>Mine</title></head>\r\n"
              "<FRAMESET >\r\n"
              "<FRAME name = \"toc\"\r\nSRC=\"toc2.htm\"\r\n>\r\n"
              "<FRAMESET >\r\n"
              "<FRAME name = \"banner\"\r\nSRC=\"../content/tnBanner.htm\"\r\n>\r\n"
              "<FRAME name = \"content\"\r\nSRC=\"../content/home.htm\"\r\n>\r\n"
              "</FRAMESET>\r\n"
              "</FRAMESET>\r\n" +
                  NoFrames);
}

TEST_F(FramesetTest, NamesEveryPageWithTheLongExtension)
{
    // The setting changes the names of generated files only: c.htm gives c_htm.html, but the
    // content frame still addresses content/f/c.htm.
    settings.DefaultExtension = ".html";
    WriteFramePage(run, Node("f"), false, "", "../");
    WriteFramePage(run, Node("f\\c.htm"), false, "", "../../");
    // The contents path is passed with the long extension because the home frameset uses it as it
    // stands.
    WriteFramePage(run, Node("home.htm"), true, "tLoom/toc1.html", "");

    EXPECT_EQ(Page("tLoom/f/c_htm.html"),
              "<HTML>\r\n" + Head("c") + "\r\n" + DefaultOuterFrameset +
                  "<FRAME name = \"toc\"\r\nSRC=\"toc2.html\"\r\nSCROLLING=auto NORESIZE>\r\n"
                  "<FRAME name = \"content\"\r\nSRC=\"../../content/f/c.htm\"\r\n"
                  "SCROLLING=auto NORESIZE>\r\n"
                  "</FRAMESET>\r\n" +
                  NoFrames);
    EXPECT_NE(Page("tLoom/f/dir.html").find("\r\nSRC=\"toc1.html\"\r\n"), std::string::npos);
    EXPECT_NE(Page("index.html").find("\r\nSRC=\"tLoom/toc1.html\"\r\n"), std::string::npos);
    EXPECT_EQ(run.Finish().homeFrameset, folder / "index.html");
    for (const char* shortName : {"tLoom/f/c_htm.htm", "tLoom/f/dir.htm", "index.htm"})
        EXPECT_FALSE(Exists(folder / shortName)) << shortName;
}

// Neither form of the call writes, counts or reports anything for the root, so a caller may pass
// it without a check of its own.
TEST_F(FramesetTest, TheRootHasNoFramePage)
{
    WriteFramePage(run, root, false, "", "");
    WriteFramePage(run, root, true, "tLoom/toc1.htm", "");
    const PublishReport report = run.Finish();
    EXPECT_EQ(report.homeFrameset, "");
    EXPECT_EQ(report.pagesInPlace, 0u);
    EXPECT_FALSE(Exists(folder / "index.htm"));
    EXPECT_FALSE(Exists(folder / "tLoom/dir.htm"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FramesetTest, ReportsAFramePageThatCannotBeWritten)
{
    struct Case {
        const char* node;
        bool asHome;
        const char* blocker; // a file of the user's in a folder where the page goes
        const char* target;
    };
    const Case cases[] = {
        {"f\\c.htm", false, "tLoom/f/c_htm.htm/mine.gif", "tLoom/f/c_htm.htm"},
        {"f", false, "tLoom/f/dir.htm/mine.gif", "tLoom/f/dir.htm"},
        {"home.htm", true, "index.htm/mine.gif", "index.htm"},
    };
    for (const Case& c : cases) {
        // Making the blocker also makes a folder with the very name the page needs. As that folder
        // holds a file, the page cannot take its place.
        folder.MakeFile(c.blocker);
        WriteFramePage(run, Node(c.node), c.asHome, "tLoom/toc1.htm", "");
    }
    EXPECT_TRUE(ui.messages.empty()) << "reported when the run ends";
    const PublishReport report = run.Finish();
    ASSERT_EQ(ui.messages.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The messages come in the order of the writes, one for each page, so they can be matched
        // by index. The size check above has to stop the test first if any is absent.
        EXPECT_EQ(ui.messages[i].text, FailureText(folder / cases[i].target, "frame"));
        EXPECT_EQ(ui.messages[i].kind, BoxKind::Plain);
    }
    // The path is reported only for a home frameset that was written, so it stays empty although
    // one was asked for.
    EXPECT_EQ(report.homeFrameset, "");
    EXPECT_EQ(report.outcome, PublishOutcome::PagesFailed);
}

// A missing output folder is a failure like any other: it is reported at the end of the run, and
// the folder is not created to make the write succeed.
TEST_F(FramesetTest, ReportsAFramePageWhoseFolderIsMissing)
{
    std::filesystem::remove_all(folder / "tLoom");
    WriteFramePage(run, Node("home.htm"), false, "", "../");
    run.Finish();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, FailureText(folder / "tLoom/home_htm.htm", "frame"));
    EXPECT_FALSE(Exists(folder / "tLoom"));
}

} // namespace
