// The settings store: every project-wide choice of a project, their
// defaults, and the snapshot from which unsaved changes are detected.
#pragma once

#include <string>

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

// Name of the output folder beside the content folder.
inline constexpr const char* OutputFolderName = "tLoom";
