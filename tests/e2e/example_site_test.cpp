// The example workspace published through the real driver, page for page
// against a reviewed copy: the tables of contents open exactly the folders on
// the path to each page, which only the driver's own marks decide.
#include "app/batch_run.h"
#include "platform/recording_ui.h"
#include "support/file_tree.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const std::string Example = std::string(TESSARINE_SOURCE_DIR) + "/examples/workspace";
const std::string Reviewed = std::string(TESSARINE_SOURCE_DIR) + "/tests/e2e/example_site";

// The published pages of a workspace: the home frameset and the output folder.
std::map<std::string, std::string> PublishedPages(const std::string& workspace)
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

    EXPECT_EQ(RunBatch(workspace / "content"), ExitPublished);
    EXPECT_TRUE(ui.messages.empty());

    const auto published = PublishedPages(workspace.Path());
    const auto reviewed = PublishedPages(Reviewed);
    ASSERT_EQ(published.size(), reviewed.size());
    for (const auto& [path, bytes] : reviewed) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(published.count(path));
        EXPECT_EQ(published.at(path), bytes);
    }
}

} // namespace
