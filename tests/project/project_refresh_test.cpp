#include "project/project.h"

#include "model/rules.h"
#include "model/settings.h"
#include "platform/files.h"
#include "project/form_exchange.h"
#include "project/publish_commands.h"
#include "publish/publish.h"
#include "support/file_tree.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A form without controls: it exchanges the settings as the window's form
// does, its content folder field a string.
class ExchangingForm : public tnView {
public:
    explicit ExchangingForm(tnProject& project) : project(project) { project.AddView(*this); }
    ~ExchangingForm() override { project.RemoveView(*this); }

    void CommitEdits() override { ExchangeSettings(project, ContentFolder, false); }
    void OnSettingsReplaced() override { ExchangeSettings(project, ContentFolder, true); }
    void OnRefreshed(unsigned, bool) override { ExchangeSettings(project, ContentFolder, true); }

    std::string ContentFolder;

private:
    tnProject& project;
};

class ProjectRefreshTest : public ::testing::Test {
protected:
    ProjectRefreshTest()
    {
        folder.MakeFile("content/home.htm");
        folder.MakeFile("content/news/today.htm");
        folder.MakeFile("content/news/tnFolder.htm");
    }

    // A project as the reader leaves it: settings loaded, defaults done.
    void Load()
    {
        project.OnNewDocument();
        settings.SetContentFolder(folder / "content");
    }

    std::size_t CountNodes(const tnNode& node) const
    {
        std::size_t count = 1;
        for (const auto& child : node.Children)
            count += CountNodes(*child);
        return count;
    }

    RecordingUi ui;
    TempFolder folder;
    tnProject project{ui};
    tnSettings& settings = project.Settings;
    tnMapRules& rules = project.Rules;
};

TEST_F(ProjectRefreshTest, AViewIsToldOnlyWhileItIsOneOfTheProjects)
{
    {
        ExchangingForm form(project);
        EXPECT_TRUE(project.HasViews());
        project.InitialUpdate();
        EXPECT_EQ(form.ContentFolder, settings.GetContentFolder());
    }
    EXPECT_FALSE(project.HasViews());
    settings.CompanyName = "Acme";
    project.Refresh(REFRESH_TREE);
    EXPECT_EQ(settings.CompanyName, "Acme");
}

TEST_F(ProjectRefreshTest, InitialUpdateLoadsDefaultsOnlyWhilePending)
{
    settings.CompanyName = "left from before";
    rules.ArrayToggle(IgnoredFolders, "news");
    {
        ExchangingForm form(project);
        project.InitialUpdate();
        EXPECT_EQ(settings.CompanyName, "Company Name");
        EXPECT_EQ(form.ContentFolder, settings.GetContentFolder());
        EXPECT_FALSE(rules.ArrayContains(IgnoredFolders, "news"));
        // The default content folder is nowhere on this machine.
        EXPECT_FALSE(project.Root.Present);
    }

    Load();
    settings.CompanyName = "Acme";
    ExchangingForm form(project);
    project.InitialUpdate();
    EXPECT_EQ(settings.CompanyName, "Acme");
    EXPECT_EQ(form.ContentFolder, folder / "content");
    EXPECT_TRUE(project.Root.Present);
    EXPECT_EQ(CountNodes(project.Root), 5u);
    EXPECT_EQ(ui.statuses.back(), "Press F1 for help...");
}

// Read as the form shows them, with a display or without: the run without
// one has no form to hand them back.
TEST_F(ProjectRefreshTest, AFilesSettingsAreTakenAsTheFormShowsThem)
{
    Load();
    settings.DefaultExtension = ".HTML";
    settings.HideIgnoredFiles = 7;
    const std::string file = folder / "site.tne";
    ASSERT_EQ(SaveProject(project, file), SaveResult::Saved);

    tnProject opened{ui};
    ASSERT_EQ(OpenProject(opened, file), OpenResult::Opened);
    opened.InitialUpdate();
    EXPECT_EQ(opened.Settings.DefaultExtension, ".htm");
    EXPECT_EQ(opened.Settings.HideIgnoredFiles, 1);
    EXPECT_TRUE(ui.messages.empty());

    EXPECT_EQ(Publish(opened, false).outcome, PublishOutcome::Published);
    EXPECT_TRUE(Exists(folder / "index.htm"));
    EXPECT_EQ(FileList(folder / "tLoom"),
              (std::vector<std::string>{"home_htm.htm", "news/", "news/dir.htm",
                                        "news/toc1.htm", "news/toc2.htm",
                                        "news/today_htm.htm", "toc1.htm", "toc2.htm"}));
}

// A file's folder that names a whole drive is refused once, as it is read,
// and never indexed.
TEST_F(ProjectRefreshTest, AFilesWholeDriveIsRefusedOnceAsItIsRead)
{
    Load();
    settings.ContentFolderParent.clear();
    settings.ContentFolderName.clear();
    const std::string file = folder / "drive.tne";
    ASSERT_EQ(SaveProject(project, file), SaveResult::Saved);

    tnProject opened{ui};
    ASSERT_EQ(OpenProject(opened, file), OpenResult::Opened);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, WholeDriveRefused);
    EXPECT_EQ(opened.Settings.ContentFolderParent, DefaultContentFolderParent);
    EXPECT_EQ(opened.Settings.ContentFolderName, DefaultContentFolderName);
    opened.InitialUpdate();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_FALSE(opened.Root.Present);
}

TEST_F(ProjectRefreshTest, RefreshStoresTheValuesDoesTheWorkAndReadsThemBack)
{
    folder.MakeFile("other/page.htm");
    Load();
    ExchangingForm form(project);
    project.InitialUpdate();
    ui.statuses.clear();
    ui.waitCount = 0;

    // As the window's form holds them: a typed folder, ".html" checked, and a
    // check box set to a number that only a file can hold.
    form.ContentFolder = (folder / "other") + PathSeparator;
    settings.DefaultExtension = ".html";
    settings.HideIgnoredFiles = 7;
    project.Refresh(REFRESH_REINDEX);

    EXPECT_EQ(settings.GetContentFolder(), folder / "other");
    EXPECT_EQ(settings.DefaultExtension, ".html");
    EXPECT_EQ(settings.HideIgnoredFiles, 1);
    EXPECT_EQ(form.ContentFolder, folder / "other");
    EXPECT_EQ(project.Root.Name, "other");
    EXPECT_EQ(CountNodes(project.Root), 2u);
    EXPECT_EQ(ui.statuses.back(), "Press F1 for help...");
    EXPECT_EQ(ui.waitCount, 1);
    EXPECT_EQ(ui.waitDepth, 0);
}

TEST_F(ProjectRefreshTest, OnlyTheReindexFlagReadsTheDisk)
{
    Load();
    ExchangingForm form(project);
    project.InitialUpdate();
    folder.MakeFile("content/late.htm");

    project.Refresh(REFRESH_TREE);
    EXPECT_EQ(CountNodes(project.Root), 5u);

    project.Refresh(REFRESH_REINDEX);
    EXPECT_EQ(CountNodes(project.Root), 6u);
}

} // namespace

namespace {

// Opening runs the form's refresh inside the load, and the re-index fills the
// lists of names seen; the project is still as it was saved.
TEST_F(ProjectRefreshTest, OpeningAProjectWithTheFormLeavesItUnmodified)
{
    Load();
    const std::string file = folder / "site.tne";
    ASSERT_EQ(SaveProject(project, file), SaveResult::Saved);
    ExchangingForm form(project);
    project.InitialUpdate();
    settings.CompanyName = "Changed";
    project.RefreshModifiedFlag();
    ASSERT_TRUE(project.IsModified());

    ASSERT_EQ(OpenProject(project, file), OpenResult::Opened);
    EXPECT_TRUE(project.Root.Present);
    EXPECT_FALSE(rules.xGetArray(SeenFolders)->empty());
    EXPECT_FALSE(project.IsModified());
}

} // namespace

namespace {

// The walks of a refresh meet the folders in an order that follows the home
// page, and the names they note in the lists follow that order: a project
// saved before its home page was set opens with the lists in another order.
TEST_F(ProjectRefreshTest, AProjectJustOpenedIsUnmodifiedWhateverOrderIndexingNotesNamesIn)
{
    folder.MakeFile("content/a/b/deep.htm");
    folder.MakeFile("content/z/page.htm");
    Load();
    const std::string file = folder / "site.tne";
    {
        ExchangingForm view(project);
        project.InitialUpdate();
        settings.HomePage = "content\\a\\b\\deep.htm";
        ASSERT_EQ(SaveProject(project, file), SaveResult::Saved);
    }

    tnProject opened{ui};
    ExchangingForm view(opened);
    ASSERT_EQ(OpenProject(opened, file), OpenResult::Opened);
    opened.InitialUpdate();
    opened.RefreshModifiedFlag();
    EXPECT_FALSE(opened.IsModified());

    opened.Settings.CompanyName = "Changed";
    opened.RefreshModifiedFlag();
    EXPECT_TRUE(opened.IsModified());
}

} // namespace
