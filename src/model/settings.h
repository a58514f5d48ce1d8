// The settings store: every project-wide choice of a project, their
// defaults, and the snapshot from which unsaved changes are detected.
#pragma once

#include <iterator>
#include <string>
#include <vector>

class tnArchive;

class tnSettings {
public:
    // Stored in the project file, in this order.
    std::string ContentFolderParent;
    std::string ContentFolderName;
    std::string HomeFileName;
    std::string DefaultExtension;
    std::string FolderBackground;
    std::string TreeElementWidth;
    std::string TreeElementHeight;
    std::string SitemapHeight;
    std::string SitemapWidth;
    std::string BannerFrameAttributes;
    std::string ContentFrameAttributes;
    std::string EmphasizedCloseTag;
    std::string RegularCloseTag;
    std::string RegularOpenTag;
    std::string EmphasizedOpenTag;
    std::string InnerFramesetAttributes;
    std::string OuterFramesetAttributes;
    std::string TocBackground;
    std::string BannerBackground;
    std::string TocFrameAttributes;
    int ReservedFlag = 0;
    int HideIgnoredFiles = 0;
    int HideDefinitions = 0;
    std::string SpaceProxy;
    std::string Proxy1;
    std::string Proxy2;
    std::string Proxy1Becomes;
    std::string Proxy2Becomes;
    int OrderingChars = 0;
    std::string CompanyName;
    std::string HomePage;

    // Never stored: whether the sitemap picture links to the product's site.
    bool LinkToProductSite = true;

    // Defaults, LinkToProductSite on, snapshot taken and kept as saved.
    void ResetSettings();
    // Writes or reads the 31 stored settings; then as after a reset.
    void SerializeSettings(tnArchive& archive);

    // Splits a full path at its last platform separator into
    // ContentFolderParent and ContentFolderName.
    void SetContentFolder(const std::string& path);
    std::string GetContentFolder() const;
    std::string GetOutputFolder() const;

    // The stored settings as texts, in file order.
    std::vector<std::string> StoredValues() const;
    // One line per stored setting: what tells whether they changed since
    // the project was saved.
    std::string SettingsSnapshot() const;
    const std::string& SavedSnapshot() const { return savedSnapshot; }
    void TakeSavedSnapshot() { savedSnapshot = SettingsSnapshot(); }
    // Puts back a saved snapshot taken earlier, when a save did not complete.
    void RestoreSavedSnapshot(const std::string& snapshot) { savedSnapshot = snapshot; }

    void ToggleLinkToProductSite() { LinkToProductSite = !LinkToProductSite; }

private:
    std::string savedSnapshot;
};

// Drops one trailing separator; a path of 3 characters or fewer would index
// a whole drive, and the default content folder takes its place. True when
// it did: the caller tells the user so with WholeDriveRefused.
[[nodiscard]] bool CheckContentFolder(std::string& folder);
// Whether folder, without a trailing separator, names a whole drive.
inline bool NamesWholeDrive(const std::string& folder)
{
    return folder.size() <= 3;
}
inline constexpr const char* WholeDriveRefused = "Indexing an entire drive is not permtted!";

inline constexpr const char* DefaultContentFolderParent = "C:\\Windows\\Desktop\\workspace";
inline constexpr const char* DefaultContentFolderName = "content";
// The organisation name of every page head until the user gives one.
inline constexpr const char* DefaultCompanyName = "Company Name";

// One stored setting: the member that holds it and its default. Exactly one
// of text and number is set.
struct SettingField {
    std::string tnSettings::*text;
    int tnSettings::*number;
    const char* textDefault;
    int numberDefault;
};

inline constexpr SettingField StoredText(std::string tnSettings::*member, const char* byDefault)
{
    return {member, nullptr, byDefault, 0};
}

inline constexpr SettingField StoredNumber(int tnSettings::*member, int byDefault)
{
    return {nullptr, member, nullptr, byDefault};
}

// The stored settings in the order of the project file; the reset, the file
// and the snapshot all walk this one list.
//
// The rule for a new setting: the project file holds these 31 values one
// after another with nothing that names them, and is read by position. A
// 32nd row would make every project file written so far end too soon and
// open with the defaults. A setting that is not stored is a member of
// tnSettings outside this table, set by ResetSettings and by the file's
// read as LinkToProductSite is, and left out of the snapshot.
inline constexpr SettingField StoredSettings[] = {
    StoredText(&tnSettings::ContentFolderParent, DefaultContentFolderParent),
    StoredText(&tnSettings::ContentFolderName, DefaultContentFolderName),
    StoredText(&tnSettings::HomeFileName, "home.html"),
    StoredText(&tnSettings::DefaultExtension, ".htm"),
    StoredText(&tnSettings::FolderBackground, "#4040FF"),
    StoredText(&tnSettings::TreeElementWidth, "12"),
    StoredText(&tnSettings::TreeElementHeight, "20"),
    StoredText(&tnSettings::SitemapHeight, "40"),
    StoredText(&tnSettings::SitemapWidth, "120"),
    StoredText(&tnSettings::BannerFrameAttributes,
               "MARGINWIDTH=0 MARGINHEIGHT=0 SCROLLING=no NORESIZE"),
    StoredText(&tnSettings::ContentFrameAttributes, "SCROLLING=auto NORESIZE"),
    StoredText(&tnSettings::EmphasizedCloseTag, "</B></FONT>"),
    StoredText(&tnSettings::RegularCloseTag, "</FONT>"),
    StoredText(&tnSettings::RegularOpenTag, "<FONT SIZE=2 COLOR=\"BLACK\">"),
    StoredText(&tnSettings::EmphasizedOpenTag, "<FONT SIZE=3 COLOR=\"BLACK\"><B>"),
    StoredText(&tnSettings::InnerFramesetAttributes, "ROWS=\"80,*\" FRAMEBORDER=\"NO\""),
    StoredText(&tnSettings::OuterFramesetAttributes,
               "COLS=\"20%,80%\" FRAMEBORDER=\"NO\" BORDER=2 FRAMEBORDER=1"),
    StoredText(&tnSettings::TocBackground, "#80FF80"),
    StoredText(&tnSettings::BannerBackground, "#4444FF"),
    StoredText(&tnSettings::TocFrameAttributes, "SCROLLING=auto NORESIZE"),
    StoredNumber(&tnSettings::ReservedFlag, 0),
    StoredNumber(&tnSettings::HideIgnoredFiles, 0),
    StoredNumber(&tnSettings::HideDefinitions, 0),
    StoredText(&tnSettings::SpaceProxy, "_"),
    StoredText(&tnSettings::Proxy1, ""),
    StoredText(&tnSettings::Proxy2, ""),
    StoredText(&tnSettings::Proxy1Becomes, "\""),
    StoredText(&tnSettings::Proxy2Becomes, "'"),
    StoredNumber(&tnSettings::OrderingChars, 0),
    StoredText(&tnSettings::CompanyName, DefaultCompanyName),
    StoredText(&tnSettings::HomePage, ""),
};

static_assert(std::size(StoredSettings) == 31);

// Name of the output folder beside the content folder.
inline constexpr const char* OutputFolderName = "tLoom";
