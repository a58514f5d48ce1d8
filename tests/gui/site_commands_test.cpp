// The Publish menu's commands on the whole site, "Take Titles from Pages" and
// "Ignore Folders Without Pages", on a tree shaped like a documentation
// generator's, and the publish of a -b start with a display.
#include "app/batch_run.h"
#include "editor/commands.h"
#include "editor/file_tree_view.h"
#include "editor/form/controls.h"
#include "editor/form/tessarine_view.h"
#include "editor/wx_strings.h"
#include "model/rules.h"
#include "platform/shown_names.h"
#include "support/documentation_tree.h"
#include "support/node_lookup.h"
#include "window_test.h"

#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class SiteCommandsWindowTest : public WindowTest {
protected:
    // The documentation tree's project, saved and opened: nothing to save.
    void StartOnDocumentation()
    {
        MakeDocumentationTree(folder);
        projectFile = WriteProjectFile("docs.tne", folder / "content");
        Start(projectFile);
        ASSERT_FALSE(IsEnabled(Command::Save));
    }

    std::string RowText(const std::string& key)
    {
        const tnNode& node = NodeWithKey(document.Project().Root, key);
        return frame->TreeView().GetItemText(frame->TreeView().ItemOf(node)).utf8_string();
    }

    std::string CompanyNameShown()
    {
        return static_cast<wxTextCtrl*>(frame->FormView().Control(FormId::CompanyName))
            ->GetValue()
            .utf8_string();
    }

    std::string projectFile;
};

TEST_F(SiteCommandsWindowTest, TakeTitlesSaysHowManyAndTheProjectHasChangesToSave)
{
    StartOnDocumentation();
    ui.Answer(BoxAnswer::Yes); // the site's name as the organisation's

    EXPECT_TRUE(frame->RunCommand(Command::TakeTitles));

    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].kind, BoxKind::YesNo);
    EXPECT_EQ(ui.messages[1].kind, BoxKind::Information);
    EXPECT_EQ(ui.messages[1].text, "Took 8 titles from the pages. Dropped \"" +
                                       DocumentationTail + "\" from their end.");
    EXPECT_TRUE(IsEnabled(Command::Save));
    EXPECT_EQ(CompanyNameShown(), DocumentationSite);
    EXPECT_EQ(RowText("content\\intro.html"), "Getting started");
    EXPECT_EQ(RowText("content\\guide"), "User guide");
    EXPECT_EQ(RowText("content\\untitled.html"), "untitled");

    // Saved and opened again, the project holds them.
    EXPECT_TRUE(frame->RunCommand(Command::Save));
    chooser.Answer(projectFile);
    frame->RunCommand(Command::Open);
    EXPECT_EQ(RowText("content\\intro.html"), "Getting started");
    EXPECT_EQ(document.Project().Settings.CompanyName, DocumentationSite);
}

TEST_F(SiteCommandsWindowTest, IgnoreFoldersWithoutPagesSaysWhatItIgnored)
{
    StartOnDocumentation();

    EXPECT_TRUE(frame->RunCommand(Command::IgnoreEmptyFolders));

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, BoxKind::Information);
    EXPECT_EQ(ui.messages[0].text,
              "Ignored these folders, which hold no page:\n_images\n_sources\n_static");
    EXPECT_TRUE(IsEnabled(Command::Save));
    const tnRuleArray& ignored = *document.Project().Rules.xGetArray(IgnoredFolders);
    for (const std::string& name : DocumentationFoldersWithoutPages)
        EXPECT_TRUE(ignored.Contains(name)) << name;
    EXPECT_EQ(NodeWithKey(document.Project().Root, "content\\_static").GetKind(), Kind::Hidden);
}

} // namespace

namespace {

class BatchStartWindowTest : public WindowTest {};

// A -b start with a display: the publish indexes the site once, while it
// holds the site's lock, and the window's views show that index.
TEST_F(BatchStartWindowTest, PublishIndexesTheSiteOnceAndTheViewsShowThatIndex)
{
    ASSERT_TRUE(document.StartForPublish(CopyExampleContent()));
    EXPECT_FALSE(document.Project().Root.Present);
    ui.Answer(BoxAnswer::Ok);

    const BatchReport done = PublishOpened(document.Project(), BatchCommands{});

    EXPECT_EQ(ExitCodeOf(done), ExitPublished);
    const auto firstIndexing = std::find_if(ui.statuses.begin(), ui.statuses.end(),
        [](const std::string& status) { return status.rfind("Indexing ", 0) == 0; });
    ASSERT_NE(firstIndexing, ui.statuses.end());
    EXPECT_EQ(std::count(ui.statuses.begin(), ui.statuses.end(), *firstIndexing), 1);
    EXPECT_TRUE(frame->TreeView().ItemOf(document.Project().Root).IsOk());
}

} // namespace
