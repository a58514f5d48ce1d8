// The example workspace published through the real driver, page for page
// against a reviewed copy: the tables of contents open exactly the folders on
// the path to each page, which only the driver's own marks decide.
#include "app/batch_run.h"
#include "batch_fixture.h"
#include "support/file_tree.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const std::string Example = std::string(TESSARINE_SOURCE_DIR) + "/examples/workspace";
const std::string Reviewed = std::string(TESSARINE_SOURCE_DIR) + "/tests/e2e/example_site";

// The published pages of a workspace: the home frameset and the output folder.
std::map<std::string, std::string> SiteContents(const std::string& workspace)
{
    auto pages = FileTree(workspace + "/tLoom");
    std::map<std::string, std::string> site;
    for (auto& [path, bytes] : pages)
        site["tLoom/" + path] = std::move(bytes);
    site["index.htm"] = ReadBytes(workspace + "/index.htm");
    return site;
}

TEST(ExampleSiteTest, PublishesEveryPageAsReviewed)
{
    TempFolder workspace;
    fs::copy(Example, workspace.Path(), fs::copy_options::recursive);
    RecordingUi ui;

    EXPECT_EQ(RunBatch(workspace / "content", ui), ExitPublished);
    EXPECT_TRUE(ui.messages.empty());

    const auto published = SiteContents(workspace.Path());
    const auto reviewed = SiteContents(Reviewed);
    ASSERT_EQ(published.size(), reviewed.size());
    for (const auto& [path, bytes] : reviewed) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(published.count(path));
        EXPECT_EQ(published.at(path), bytes);
    }
}

// The project the README's run command publishes, made in the window.
TEST_F(BatchRunTest, TheExampleProjectPublishesItsTitlesOrderHomePageAndHead)
{
    fs::copy(Example, folder.Path(), fs::copy_options::recursive);

    const RunResult run = Tessarine({"-b", "club.tne"});

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Two ordering characters: the number prefixes are gone, the order they
    // gave stays.
    const std::string toc = ReadBytes(folder / "tLoom/toc1.htm");
    std::size_t at = 0;
    for (const char* title : {"The club", "Rowing", "Membership", "News", "Contact"}) {
        const std::size_t found = toc.find(std::string("<nobr>") + title + "<", at);
        ASSERT_NE(found, std::string::npos) << title;
        at = found;
    }
    EXPECT_EQ(toc.find("<nobr>1 "), std::string::npos);
    EXPECT_NE(ReadBytes(folder / "tLoom/3_Membership/toc1.htm").find("<nobr>Join the club<"),
              std::string::npos);
    // The news page is the home page, with a head of its own.
    const std::string home = ReadBytes(folder / "index.htm");
    EXPECT_EQ(home.rfind("<HTML>\r\n<HEAD>\r\r\n<TITLE>Millbrook Rowing Club: news from the "
                         "landing stage</TITLE>",
                         0),
              0u)
        << home;
    EXPECT_NE(home.find("SRC=\"content/4_News.htm\""), std::string::npos) << home;
}

} // namespace
