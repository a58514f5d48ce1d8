/*
 * Runs a project through its form without a window. The form attaches itself to the project, and
 * OnInitialUpdate settles the defaults, indexes the content folder and fills the form's values.
 * Refresh then carries edited values into the settings, does the work its flags ask for and reads
 * the settings back. The tests that need a real site call Load before the initial update, because
 * pending defaults would replace what they set.
 */
#include "publish/headless_form.h"

#include "model/rules.h"
#include "model/settings.h"
#include "platform/files.h"
#include "platform/recording_ui.h"
#include "publish/publish.h"
#include "support/file_tree.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HeadlessFormTest : public ::testing::Test {
protected:
    HeadlessFormTest()
    {
        folder.MakeFile("content/home.htm");
        folder.MakeFile("content/news/today.htm");
        folder.MakeFile("content/news/tnFolder.htm");
    }

    // A project as the reader leaves it: settings loaded, defaults done.
    void Load()
    {
        project.OnNewDocument();
        Settings().SetContentFolder(folder / "content");
    }

    // Counts the node itself as well. The fixture's site gives 5: content, home.htm, news and the
    // two pages in news.
    std::size_t CountNodes(const tnNode& node) const
    {
        std::size_t count = 1;
        for (const auto& child : node.Children)
            count += CountNodes(*child);
        return count;
    }

    RecordingUi ui;
    TempFolder folder;
    // Declared last and so destroyed first, while the temporary folder still exists. Forms are
    // locals of the tests and go earlier still, which they must, as a form clears the project's
    // pointer when it ends.
    tnProject project;
};

TEST_F(HeadlessFormTest, IsTheProjectsFormForItsLifetime)
{
    {
        HeadlessForm form(project);
        EXPECT_EQ(project.Form, &form);
    }
    EXPECT_EQ(project.Form, nullptr);
}

TEST_F(HeadlessFormTest, InitialUpdateLoadsDefaultsOnlyWhilePending)
{
    // Load has not run yet, so the defaults are still pending and both of these changes must be
    // lost.
    Settings().CompanyName = "left from before";
    Rules().ArrayToggle(IgnoredFolders, "news");
    {
        // The block ends this form before the second one is made, as the project points to one
        // form at a time.
        HeadlessForm form(project);
        form.OnInitialUpdate();
        EXPECT_FALSE(project.DefaultsPending);
        EXPECT_EQ(Settings().CompanyName, "Company Name");
        EXPECT_EQ(form.values.CompanyName, "Company Name");
        EXPECT_FALSE(Rules().ArrayContains(IgnoredFolders, "news"));
        // The default content folder is nowhere on this machine.
        EXPECT_FALSE(project.Root.Present);
    }

    Load();
    Settings().CompanyName = "Acme";
    HeadlessForm form(project);
    form.OnInitialUpdate();
    EXPECT_EQ(Settings().CompanyName, "Acme");
    EXPECT_EQ(form.values.CompanyName, "Acme");
    EXPECT_EQ(form.values.ContentFolder, folder / "content");
    EXPECT_TRUE(project.Root.Present);
    EXPECT_EQ(CountNodes(project.Root), 5u);
    EXPECT_EQ(ui.statuses.back(), "Press F1 for help...");
}

TEST_F(HeadlessFormTest, UpperCaseHtmlFromAProjectPublishesHtmPages)
{
    Load();
    Settings().DefaultExtension = ".HTML";
    HeadlessForm form(project);
    form.OnInitialUpdate();
    // Radio value 0 stands for ".htm" and 1 for ".html". The upper-case spelling ends up as 0, and
    // the setting is rewritten to match.
    EXPECT_EQ(form.values.ExtensionRadio, 0);
    EXPECT_EQ(Settings().DefaultExtension, ".htm");

    EXPECT_EQ(Publish(project, false), PublishOutcome::Published);
    EXPECT_TRUE(Exists(folder / "index.htm"));
    // tnFolder.htm is a node but gets no page of its own here: news/dir.htm stands for it as the
    // display page of news.
    EXPECT_EQ(FileList(folder / "tLoom"),
              (std::vector<std::string>{"home_htm.htm", "news/", "news/dir.htm",
                                        "news/toc1.htm", "news/toc2.htm",
                                        "news/today_htm.htm", "toc1.htm", "toc2.htm"}));
}

TEST_F(HeadlessFormTest, RefreshStoresTheValuesDoesTheWorkAndReadsThemBack)
{
    folder.MakeFile("other/page.htm");
    Load();
    HeadlessForm form(project);
    form.OnInitialUpdate();
    ui.statuses.clear();
    // Clears what the initial update recorded, so the count of 1 below belongs to the refresh
    // alone. A depth of 0 then shows that the wait was ended.
    ui.waitCount = 0;

    // The trailing separator must be gone both from the setting and from the value read back. In
    // the same way the 7 below comes back as 0.
    form.values.ContentFolder = (folder / "other") + PathSeparator;
    form.values.ExtensionRadio = 1;
    form.values.HideIgnoredFiles = 7;
    form.Refresh(REFRESH_REINDEX, true);

    EXPECT_EQ(Settings().GetContentFolder(), folder / "other");
    EXPECT_EQ(Settings().DefaultExtension, ".html");
    EXPECT_EQ(Settings().HideIgnoredFiles, 0);
    EXPECT_EQ(form.values.ContentFolder, folder / "other");
    EXPECT_EQ(form.values.HideIgnoredFiles, 0);
    EXPECT_EQ(project.Root.Name, "other");
    EXPECT_EQ(CountNodes(project.Root), 2u);
    EXPECT_EQ(ui.statuses.back(), "Press F1 for help...");
    EXPECT_EQ(ui.waitCount, 1);
    EXPECT_EQ(ui.waitDepth, 0);
}

TEST_F(HeadlessFormTest, OnlyTheReindexFlagReadsTheDisk)
{
    Load();
    HeadlessForm form(project);
    form.OnInitialUpdate();
    folder.MakeFile("content/late.htm");

    // late.htm is on disk already, yet the count stays at 5 until REFRESH_REINDEX brings it to 6.
    form.Refresh(REFRESH_TREE, true);
    EXPECT_EQ(CountNodes(project.Root), 5u);

    form.Refresh(REFRESH_REINDEX, true);
    EXPECT_EQ(CountNodes(project.Root), 6u);
}

} // namespace

namespace {

// Opening runs the form's refresh inside the load, and the re-index fills the
// lists of names seen; the project is still as it was saved.
TEST_F(HeadlessFormTest, OpeningAProjectWithTheFormLeavesItUnmodified)
{
    Load();
    const std::string file = folder / "site.tne";
    ASSERT_TRUE(SaveProject(project, file));
    HeadlessForm form(project);
    form.OnInitialUpdate();
    // Set by hand, so that the false at the end can only come from opening the project.
    project.Modified = true;

    ASSERT_EQ(OpenProject(project, file), OpenResult::Opened);
    EXPECT_TRUE(project.Root.Present);
    // Shows that the re-index did fill the list during the load; without that, an unmodified
    // project would prove little.
    EXPECT_FALSE(Rules().xGetArray(SeenFolders)->empty());
    EXPECT_FALSE(project.Modified);
}

} // namespace
