#include "model/rules.h"
#include "model/settings.h"
#include "platform/files.h"
#include "project/form_values.h"
#include "project/project.h"
#include "support/recording_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string sep(1, PathSeparator);
const std::string defaultFolder = "C:\\Windows\\Desktop\\workspace" + sep + "content";
const std::string driveMessage = "Indexing an entire drive is not permtted!";

// The text values that mirror a setting one to one.
struct TextPair {
    const char* name;
    std::string tnFormValues::*value;
    std::string tnSettings::*setting;
};

const std::vector<TextPair> textPairs = {
    {"Proxy1", &tnFormValues::Proxy1, &tnSettings::Proxy1},
    {"Proxy2", &tnFormValues::Proxy2, &tnSettings::Proxy2},
    {"SpaceProxy", &tnFormValues::SpaceProxy, &tnSettings::SpaceProxy},
    {"Proxy1Becomes", &tnFormValues::Proxy1Becomes, &tnSettings::Proxy1Becomes},
    {"Proxy2Becomes", &tnFormValues::Proxy2Becomes, &tnSettings::Proxy2Becomes},
    {"CompanyName", &tnFormValues::CompanyName, &tnSettings::CompanyName},
    {"BannerFrameAttributes", &tnFormValues::BannerFrameAttributes, &tnSettings::BannerFrameAttributes},
    {"ContentFrameAttributes", &tnFormValues::ContentFrameAttributes,
     &tnSettings::ContentFrameAttributes},
    {"FolderBackground", &tnFormValues::FolderBackground, &tnSettings::FolderBackground},
    {"BannerBackground", &tnFormValues::BannerBackground, &tnSettings::BannerBackground},
    {"EmphasizedCloseTag", &tnFormValues::EmphasizedCloseTag, &tnSettings::EmphasizedCloseTag},
    {"RegularCloseTag", &tnFormValues::RegularCloseTag, &tnSettings::RegularCloseTag},
    {"EmphasizedOpenTag", &tnFormValues::EmphasizedOpenTag, &tnSettings::EmphasizedOpenTag},
    {"RegularOpenTag", &tnFormValues::RegularOpenTag, &tnSettings::RegularOpenTag},
    {"InnerFramesetAttributes", &tnFormValues::InnerFramesetAttributes,
     &tnSettings::InnerFramesetAttributes},
    {"OuterFramesetAttributes", &tnFormValues::OuterFramesetAttributes,
     &tnSettings::OuterFramesetAttributes},
    {"TocBackground", &tnFormValues::TocBackground, &tnSettings::TocBackground},
    {"TocFrameAttributes", &tnFormValues::TocFrameAttributes, &tnSettings::TocFrameAttributes},
    {"SitemapHeight", &tnFormValues::SitemapHeight, &tnSettings::SitemapHeight},
    {"SitemapWidth", &tnFormValues::SitemapWidth, &tnSettings::SitemapWidth},
    {"TreeElementWidth", &tnFormValues::TreeElementWidth, &tnSettings::TreeElementWidth},
    {"TreeElementHeight", &tnFormValues::TreeElementHeight, &tnSettings::TreeElementHeight},
};

class FormExchangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        project.OnNewDocument();
        ExchangeSettings(values, project, true);
    }

    RecordingUi ui;
    tnProject project;
    tnFormValues values;
    tnSettings& settings = project.Settings;
    tnMapRules& rules = project.Rules;
};

// A form whose controls hold the values given to it until it commits them.
class ControlsForm : public tnView {
public:
    explicit ControlsForm(tnProject& project) : project(project) {}
    void CommitEdits() override
    {
        calls.push_back("commit");
        values = controls;
        ::ExchangeSettings(values, project, false);
    }

    tnFormValues controls;
    tnFormValues values;
    std::vector<std::string> calls;

private:
    tnProject& project;
};

} // namespace

// --- store to form ---

TEST_F(FormExchangeTest, StoreToFormCopiesEverySetting)
{
    for (const TextPair& pair : textPairs)
        settings.*pair.setting = std::string("store ") + pair.name;
    settings.SetContentFolder(sep + "srv" + sep + "site");
    settings.OrderingChars = 2;
    settings.HideIgnoredFiles = 7;
    settings.HideDefinitions = 0;
    values.SelectedPath = "selected";

    ExchangeSettings(values, project, true);

    for (const TextPair& pair : textPairs)
        EXPECT_EQ(values.*pair.value, std::string("store ") + pair.name) << pair.name;
    EXPECT_EQ(values.ContentFolder, sep + "srv" + sep + "site");
    EXPECT_EQ(values.OrderingChars, 2);
    EXPECT_EQ(values.HideIgnoredFiles, 1);
    EXPECT_EQ(values.HideDefinitions, 0);
    EXPECT_EQ(values.SelectedPath, "selected");
}

TEST_F(FormExchangeTest, OnlyExactlyHtmlChecksTheSecondButton)
{
    const std::pair<std::string, int> cases[] = {
        {".html", 1}, {".htm", 0}, {".HTML", 0}, {"", 0}, {".html ", 0}};
    for (const auto& [extension, radio] : cases) {
        settings.DefaultExtension = extension;
        ExchangeSettings(values, project, true);
        EXPECT_EQ(values.ExtensionRadio, radio) << extension;
    }
}

// --- form to store ---

TEST_F(FormExchangeTest, FormToStoreCopiesEveryValue)
{
    for (const TextPair& pair : textPairs)
        values.*pair.value = std::string("form ") + pair.name;
    values.ContentFolder = sep + "srv" + sep + "site";
    values.OrderingChars = 3;
    values.HideIgnoredFiles = 1;
    values.HideDefinitions = 2;

    ExchangeSettings(values, project, false);

    for (const TextPair& pair : textPairs)
        EXPECT_EQ(settings.*pair.setting, std::string("form ") + pair.name) << pair.name;
    EXPECT_EQ(settings.ContentFolderParent, sep + "srv");
    EXPECT_EQ(settings.ContentFolderName, "site");
    EXPECT_EQ(settings.OrderingChars, 3);
    EXPECT_EQ(settings.HideIgnoredFiles, 1);
    EXPECT_EQ(settings.HideDefinitions, 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FormExchangeTest, RadioStoresHtmlOnlyForTheSecondButton)
{
    const std::pair<int, std::string> cases[] = {{1, ".html"}, {0, ".htm"}, {-1, ".htm"}};
    for (const auto& [radio, extension] : cases) {
        values.ExtensionRadio = radio;
        ExchangeSettings(values, project, false);
        EXPECT_EQ(settings.DefaultExtension, extension) << radio;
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
        values.ContentFolder = c.typed;

        ExchangeSettings(values, project, false);

        EXPECT_EQ(values.ContentFolder, c.kept);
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
    ExchangeSettings(values, project, false);
    EXPECT_FALSE(project.IsModified());

    // Changed and changed back before any exchange: nothing to notice.
    settings.CompanyName = "Other";
    settings.CompanyName = "Company Name";
    ExchangeSettings(values, project, true);
    EXPECT_FALSE(project.IsModified());

    values.OrderingChars = 1;
    ExchangeSettings(values, project, false);
    EXPECT_TRUE(project.IsModified());

    // Undoing the change never clears the mark.
    values.OrderingChars = 0;
    ExchangeSettings(values, project, false);
    EXPECT_TRUE(project.IsModified());
}

TEST_F(FormExchangeTest, UnexpectedExtensionFromAFileBecomesHtmAndMarksTheProject)
{
    settings.DefaultExtension = ".HTML";
    settings.TakeSavedSnapshot();
    ExchangeSettings(values, project, true);
    EXPECT_FALSE(project.IsModified());
    ExchangeSettings(values, project, false);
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
    ExchangeSettings(values, project, false);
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
    ExchangeSettings(form.values, project, true);
    form.controls = form.values;
    project.AddView(form);

    project.RefreshModifiedFlag();
    EXPECT_FALSE(project.IsModified());

    form.controls.TocBackground = "#FFFFFF";
    project.RefreshModifiedFlag();
    EXPECT_TRUE(project.IsModified());
    EXPECT_EQ(settings.TocBackground, "#FFFFFF");
    EXPECT_EQ(form.calls, (std::vector<std::string>{"commit", "commit"}));

    // Once marked, the controls are not read again.
    project.RefreshModifiedFlag();
    EXPECT_EQ(form.calls.size(), 2u);
}
