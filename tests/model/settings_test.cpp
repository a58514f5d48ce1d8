#include "model/archive.h"
#include "model/settings.h"
#include "model/site.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string sep(1, PathSeparator);

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { settings.ResetSettings(); }
    tnSettings settings;
};

// The setting's value as the snapshot shows it.
std::string TextOf(const tnSettings& settings, const SettingField& setting)
{
    return setting.text ? settings.*setting.text : std::to_string(settings.*setting.number);
}

std::string DefaultOf(const SettingField& setting)
{
    return setting.text ? setting.textDefault : std::to_string(setting.numberDefault);
}

// Gives the setting a value different from any default and any other test value.
void Change(tnSettings& settings, const SettingField& setting)
{
    if (setting.text)
        settings.*setting.text += "x";
    else
        settings.*setting.number += 1;
}

} // namespace

TEST_F(SettingsTest, ResetGivesEveryDefaultAndLinksToTheProductSite)
{
    for (const SettingField& setting : StoredSettings)
        Change(settings, setting);
    settings.LinkToProductSite = false;

    settings.ResetSettings();

    for (std::size_t row = 0; row < std::size(StoredSettings); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(TextOf(settings, StoredSettings[row]), DefaultOf(StoredSettings[row]));
    }
    EXPECT_TRUE(settings.LinkToProductSite);
    EXPECT_EQ(settings.SettingsSnapshot(), settings.SavedSnapshot());
}

TEST_F(SettingsTest, EachProjectHasAStoreOfItsOwn)
{
    tnSite first;
    tnSite second;
    first.Settings.CompanyName = "First";
    second.Settings.ResetSettings();
    EXPECT_EQ(first.Settings.CompanyName, "First");
    EXPECT_EQ(second.Settings.CompanyName, "Company Name");
}

TEST_F(SettingsTest, DerivedPathsUseThePlatformSeparator)
{
    EXPECT_EQ(settings.GetContentFolder(), "C:\\Windows\\Desktop\\workspace" + sep + "content");
    EXPECT_EQ(settings.GetOutputFolder(), "C:\\Windows\\Desktop\\workspace" + sep + "tLoom");

    settings.ContentFolderParent = sep + "srv" + sep + "web";
    settings.ContentFolderName = "site";
    EXPECT_EQ(settings.GetContentFolder(), sep + "srv" + sep + "web" + sep + "site");
    EXPECT_EQ(settings.GetOutputFolder(), sep + "srv" + sep + "web" + sep + "tLoom");
}

TEST_F(SettingsTest, SetContentFolderSplitsAtTheLastSeparator)
{
    struct Case {
        std::string path, parent, name;
    };
    const Case cases[] = {
        {"D:" + sep + "web" + sep + "site", "D:" + sep + "web", "site"},
        {"site", "", "site"},
        {sep + "srv", "", "srv"},
        {"web" + sep, "web", ""},
        {"a" + sep + sep + "b", "a" + sep, "b"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        settings.SetContentFolder(c.path);
        EXPECT_EQ(settings.ContentFolderParent, c.parent);
        EXPECT_EQ(settings.ContentFolderName, c.name);
    }
}

TEST_F(SettingsTest, SnapshotListsEverySettingInFileOrder)
{
    const std::string expected =
        "C:\\Windows\\Desktop\\workspace\n"
        "content\n"
        "home.html\n"
        ".htm\n"
        "#4040FF\n"
        "12\n"
        "20\n"
        "40\n"
        "120\n"
        "MARGINWIDTH=0 MARGINHEIGHT=0 SCROLLING=no NORESIZE\n"
        "SCROLLING=auto NORESIZE\n"
        "</B></FONT>\n"
        "</FONT>\n"
        "<FONT SIZE=2 COLOR=\"BLACK\">\n"
        "<FONT SIZE=3 COLOR=\"BLACK\"><B>\n"
        "ROWS=\"80,*\" FRAMEBORDER=\"NO\"\n"
        "COLS=\"20%,80%\" FRAMEBORDER=\"NO\" BORDER=2 FRAMEBORDER=1\n"
        "#80FF80\n"
        "#4444FF\n"
        "SCROLLING=auto NORESIZE\n"
        "0\n0\n0\n"
        "_\n\n\n\"\n'\n"
        "0\n"
        "Company Name\n"
        "\n";
    EXPECT_EQ(settings.SettingsSnapshot(), expected);
}

TEST_F(SettingsTest, SnapshotChangesWithEveryStoredSetting)
{
    for (std::size_t row = 0; row < std::size(StoredSettings); ++row) {
        SCOPED_TRACE(row);
        settings.ResetSettings();
        const std::string saved = settings.SavedSnapshot();
        Change(settings, StoredSettings[row]);
        EXPECT_NE(settings.SettingsSnapshot(), saved);
        EXPECT_EQ(settings.SavedSnapshot(), saved);
    }

    settings.ResetSettings();
    settings.OrderingChars = 1;
    const std::string withOne = settings.SettingsSnapshot();
    settings.OrderingChars = 2;
    EXPECT_NE(settings.SettingsSnapshot(), withOne);
}

TEST_F(SettingsTest, LinkToProductSiteIsOutsideTheSnapshotAndTurnsOnWithTheFile)
{
    const std::string saved = settings.SettingsSnapshot();
    settings.ToggleLinkToProductSite();
    EXPECT_FALSE(settings.LinkToProductSite);
    EXPECT_EQ(settings.SettingsSnapshot(), saved);

    tnArchive out;
    settings.SerializeSettings(out);
    EXPECT_TRUE(settings.LinkToProductSite);

    settings.ToggleLinkToProductSite();
    tnArchive in(out.Bytes());
    settings.SerializeSettings(in);
    EXPECT_TRUE(settings.LinkToProductSite);
}

TEST_F(SettingsTest, SerializingRetakesTheSavedSnapshot)
{
    settings.CompanyName = "Written";
    tnArchive out;
    settings.SerializeSettings(out);
    EXPECT_EQ(settings.SavedSnapshot(), settings.SettingsSnapshot());

    settings.ResetSettings();
    tnArchive in(out.Bytes());
    settings.SerializeSettings(in);
    EXPECT_EQ(settings.CompanyName, "Written");
    EXPECT_EQ(settings.SavedSnapshot(), settings.SettingsSnapshot());
    EXPECT_EQ(in.Remaining(), 0u);
}
