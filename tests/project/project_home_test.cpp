// Which home page a project falls back on when its own is gone: a project
// made here prefers its content folder's index page until it is saved.
#include "project/project.h"

#include "model/settings.h"
#include "project/project_folder_test.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using HomePageTest = ProjectFolderTest;

// Only a project made here prefers its index page: an opened or saved one
// falls back on its first exposed child, as it always has.
TEST_F(HomePageTest, ASavedOrOpenedProjectKeepsTheFirstExposedChildAsDefault)
{
    folder.MakeFile("content/index.html");
    folder.MakeFile("content/news/today.htm");
    const std::string file = folder / "site.tne";
    const auto homeAfterLosingItsPage = [&] {
        settings.HomePage = "content\\gone.htm";
        project.Refresh(REFRESH_REINDEX);
        return settings.HomePage;
    };

    project.OnNewDocument();
    settings.SetContentFolder(folder / "content");
    EXPECT_EQ(homeAfterLosingItsPage(), "content\\index.html");
    ASSERT_EQ(SaveProject(project, file), SaveResult::Saved);
    EXPECT_EQ(homeAfterLosingItsPage(), "content\\news");

    project.OnNewDocument();
    ASSERT_EQ(OpenProject(project, file), OpenResult::Opened);
    EXPECT_EQ(homeAfterLosingItsPage(), "content\\news");
}

} // namespace
