// The exchange of the settings store with the site editor form, whose
// content folder check a folder named on the command line and a file's
// folder share: the check, the values that the check boxes and the radio
// buttons can show, and the modified rule. How each control shows its setting and hands it
// back is tested through the window itself (tests/gui).
#include "model/rules.h"
#include "model/settings.h"
#include "platform/files.h"
#include "project/form_exchange.h"
#include "project/project.h"
#include "support/recording_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string sep(1, PathSeparator);
const std::string defaultFolder = "C:\\Windows\\Desktop\\workspace" + sep + "content";
const std::string driveMessage = "Indexing an entire drive is not permtted!";

class FormExchangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        project.OnNewDocument();
        ExchangeSettings(project, contentFolder, true);
    }

    RecordingUi ui;
    tnProject project{ui};
    std::string contentFolder;
    tnSettings& settings = project.Settings;
    tnMapRules& rules = project.Rules;
};

// A form whose colour field holds what was typed until it commits it.
class ControlsForm : public tnView {
public:
    explicit ControlsForm(tnProject& project) : project(project) {}
    void CommitEdits() override
    {
        calls.push_back("commit");
        project.Settings.TocBackground = typedTocBackground;
        ExchangeSettings(project, contentFolder, false);
    }

    std::string typedTocBackground;
    std::string contentFolder;
    std::vector<std::string> calls;

private:
    tnProject& project;
};

} // namespace

// --- store to form ---

TEST_F(FormExchangeTest, StoreToFormShowsTheContentFolderWholeAndChangesNothing)
{
    settings.SetContentFolder(sep + "srv" + sep + "site");
    settings.HideIgnoredFiles = 7;
    settings.DefaultExtension = ".HTML";
    const std::string before = settings.SettingsSnapshot();

    ExchangeSettings(project, contentFolder, true);

    EXPECT_EQ(contentFolder, sep + "srv" + sep + "site");
    EXPECT_EQ(settings.SettingsSnapshot(), before);
}

// --- form to store ---

TEST_F(FormExchangeTest, FormToStoreSplitsTheContentFolder)
{
    contentFolder = sep + "srv" + sep + "site";

    ExchangeSettings(project, contentFolder, false);

    EXPECT_EQ(settings.ContentFolderParent, sep + "srv");
    EXPECT_EQ(settings.ContentFolderName, "site");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FormExchangeTest, CheckBoxSettingsAreStoredAsTheirBoxesShowThem)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 1}, {-1, 1}};
    for (const auto& [held, stored] : cases) {
        settings.HideIgnoredFiles = held;
        settings.HideDefinitions = held;
        ExchangeSettings(project, contentFolder, false);
        EXPECT_EQ(settings.HideIgnoredFiles, stored) << held;
        EXPECT_EQ(settings.HideDefinitions, stored) << held;
    }
}

TEST_F(FormExchangeTest, OnlyExactlyHtmlIsStoredAsHtmlEverythingElseAsHtm)
{
    const std::pair<std::string, std::string> cases[] = {
        {".html", ".html"}, {".htm", ".htm"}, {".HTML", ".htm"}, {"", ".htm"}, {".html ", ".htm"}};
    for (const auto& [held, stored] : cases) {
        settings.DefaultExtension = held;
        ExchangeSettings(project, contentFolder, false);
        EXPECT_EQ(settings.DefaultExtension, stored) << held;
    }
}

TEST_F(FormExchangeTest, ContentFolderCheckRefusesWholeDrives)
{
    struct Case {
        std::string typed, kept, parent, name;
        bool refused;
    };
    const Case cases[] = {
        {sep + "srv", sep + "srv", "", "srv", false},
        {sep + "srv" + sep, sep + "srv", "", "srv", false},
        {sep + "srv" + sep + sep, sep + "srv" + sep, sep + "srv", "", false},
        {sep + "abc", sep + "abc", "", "abc", false},
        {sep + "ab" + sep, defaultFolder, "C:\\Windows\\Desktop\\workspace", "content", true},
        {sep + "a", defaultFolder, "C:\\Windows\\Desktop\\workspace", "content", true},
        {sep, defaultFolder, "C:\\Windows\\Desktop\\workspace", "content", true},
        {"", defaultFolder, "C:\\Windows\\Desktop\\workspace", "content", true},
        {"C:" + sep, defaultFolder, "C:\\Windows\\Desktop\\workspace", "content", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        settings.SetContentFolder(sep + "before" + sep + "x");
        ui.messages.clear();
        contentFolder = c.typed;

        ExchangeSettings(project, contentFolder, false);

        EXPECT_EQ(contentFolder, c.kept);
        EXPECT_EQ(settings.ContentFolderParent, c.parent);
        EXPECT_EQ(settings.ContentFolderName, c.name);
        if (c.refused) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, driveMessage);
            EXPECT_EQ(ui.messages[0].kind, BoxKind::Stop);
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
    }
}

// --- the modified rule ---

TEST_F(FormExchangeTest, ExchangeMarksTheProjectOnlyWhenAValueDiffers)
{
    ExchangeSettings(project, contentFolder, false);
    EXPECT_FALSE(project.IsModified());

    // Changed and changed back before any exchange: nothing to notice.
    settings.CompanyName = "Other";
    settings.CompanyName = "Company Name";
    ExchangeSettings(project, contentFolder, true);
    EXPECT_FALSE(project.IsModified());

    settings.OrderingChars = 1;
    ExchangeSettings(project, contentFolder, false);
    EXPECT_TRUE(project.IsModified());

    // Undoing the change never clears the mark.
    settings.OrderingChars = 0;
    ExchangeSettings(project, contentFolder, false);
    EXPECT_TRUE(project.IsModified());
}

TEST_F(FormExchangeTest, UnexpectedExtensionFromAFileBecomesHtmAndMarksTheProject)
{
    settings.DefaultExtension = ".HTML";
    settings.TakeSavedSnapshot();
    ExchangeSettings(project, contentFolder, true);
    EXPECT_FALSE(project.IsModified());
    ExchangeSettings(project, contentFolder, false);
    EXPECT_EQ(settings.DefaultExtension, ".htm");
    EXPECT_TRUE(project.IsModified());
}

TEST_F(FormExchangeTest, RuleChangesMarkTheProjectToo)
{
    rules.SetRule(TitleMap, "content\\a.htm", "A");
    rules.RemoveRule(TitleMap, "content\\a.htm");
    project.ApplyModifiedRule();
    EXPECT_FALSE(project.IsModified());

    rules.ArrayToggle(IgnoredFolders, "cgi-bin");
    project.ApplyModifiedRule();
    EXPECT_TRUE(project.IsModified());
}

TEST_F(FormExchangeTest, LinkToProductSiteNeverMarksTheProject)
{
    settings.ToggleLinkToProductSite();
    ExchangeSettings(project, contentFolder, false);
    EXPECT_FALSE(project.IsModified());
}

TEST_F(FormExchangeTest, SaveStateUpdateReadsTheControlsFirst)
{
    // No form yet: nothing is compared.
    settings.CompanyName = "Changed";
    project.RefreshModifiedFlag();
    EXPECT_FALSE(project.IsModified());
    settings.CompanyName = "Company Name";

    ControlsForm form(project);
    ExchangeSettings(project, form.contentFolder, true);
    form.typedTocBackground = settings.TocBackground;
    project.AddView(form);

    project.RefreshModifiedFlag();
    EXPECT_FALSE(project.IsModified());

    form.typedTocBackground = "#FFFFFF";
    project.RefreshModifiedFlag();
    EXPECT_TRUE(project.IsModified());
    EXPECT_EQ(settings.TocBackground, "#FFFFFF");
    EXPECT_EQ(form.calls, (std::vector<std::string>{"commit", "commit"}));

    // Once marked, the controls are not read again.
    project.RefreshModifiedFlag();
    EXPECT_EQ(form.calls.size(), 2u);
}
