#include "model/settings.h"

#include "model/archive.h"
#include "platform/files.h"

namespace {

// One stored setting: the member that holds it and its default. Exactly one
// of text and number is set.
struct SettingField {
    std::string tnSettings::*text;
    int tnSettings::*number;
    const char* textDefault;
    int numberDefault;
};

constexpr SettingField Text(std::string tnSettings::*member, const char* byDefault)
{
    return {member, nullptr, byDefault, 0};
}

constexpr SettingField Number(int tnSettings::*member, int byDefault)
{
    return {nullptr, member, nullptr, byDefault};
}

// The stored settings in the order of the project file; the reset, the file
// and the snapshot all walk this one list.
constexpr SettingField storedSettings[] = {
    Text(&tnSettings::ContentFolderParent, DefaultContentFolderParent),
    Text(&tnSettings::ContentFolderName, DefaultContentFolderName),
    Text(&tnSettings::HomeFileName, "home.html"),
    Text(&tnSettings::DefaultExtension, ".htm"),
    Text(&tnSettings::FolderBackground, "#4040FF"),
    Text(&tnSettings::TreeElementWidth, "12"),
    Text(&tnSettings::TreeElementHeight, "20"),
    Text(&tnSettings::SitemapHeight, "40"),
    Text(&tnSettings::SitemapWidth, "120"),
    Text(&tnSettings::BannerFrameAttributes, "MARGINWIDTH=0 MARGINHEIGHT=0 SCROLLING=no NORESIZE"),
    Text(&tnSettings::ContentFrameAttributes, "SCROLLING=auto NORESIZE"),
    Text(&tnSettings::EmphasizedCloseTag, "</B></FONT>"),
    Text(&tnSettings::RegularCloseTag, "</FONT>"),
    Text(&tnSettings::RegularOpenTag, "<FONT SIZE=2 COLOR=\"BLACK\">"),
    Text(&tnSettings::EmphasizedOpenTag, "<FONT SIZE=3 COLOR=\"BLACK\"><B>"),
    Text(&tnSettings::InnerFramesetAttributes, "ROWS=\"80,*\" FRAMEBORDER=\"NO\""),
    Text(&tnSettings::OuterFramesetAttributes,
         "COLS=\"20%,80%\" FRAMEBORDER=\"NO\" BORDER=2 FRAMEBORDER=1"),
    Text(&tnSettings::TocBackground, "#80FF80"),
    Text(&tnSettings::BannerBackground, "#4444FF"),
    Text(&tnSettings::TocFrameAttributes, "SCROLLING=auto NORESIZE"),
    Number(&tnSettings::ReservedFlag, 0),
    Number(&tnSettings::HideIgnoredFiles, 0),
    Number(&tnSettings::HideDefinitions, 0),
    Text(&tnSettings::SpaceProxy, "_"),
    Text(&tnSettings::Proxy1, ""),
    Text(&tnSettings::Proxy2, ""),
    Text(&tnSettings::Proxy1Becomes, "\""),
    Text(&tnSettings::Proxy2Becomes, "'"),
    Number(&tnSettings::OrderingChars, 0),
    Text(&tnSettings::CompanyName, "Company Name"),
    Text(&tnSettings::HomePage, ""),
};

static_assert(sizeof storedSettings / sizeof storedSettings[0] == 31);

// Calls visit(value, default) for every stored setting in file order.
template <typename Store, typename Visit>
void ForEachSetting(Store& settings, Visit visit)
{
    for (const SettingField& field : storedSettings) {
        if (field.text)
            visit(settings.*field.text, field.textDefault);
        else
            visit(settings.*field.number, field.numberDefault);
    }
}

std::string SnapshotText(const std::string& value)
{
    return value;
}

std::string SnapshotText(int value)
{
    return std::to_string(value);
}

} // namespace

// A path this short names a whole drive (or the file system's root), and
// indexing that would take forever; the default folder stands in for it.
bool CheckContentFolder(std::string& folder)
{
    if (!folder.empty() && folder.back() == PathSeparator)
        folder.pop_back();
    if (!NamesWholeDrive(folder))
        return false;
    folder = std::string(DefaultContentFolderParent) + PathSeparator + DefaultContentFolderName;
    return true;
}


void tnSettings::ResetSettings()
{
    ForEachSetting(*this, [](auto& value, auto byDefault) { value = byDefault; });
    LinkToProductSite = true;
    TakeSavedSnapshot();
}

void tnSettings::SerializeSettings(tnArchive& archive)
{
    ForEachSetting(*this, [&archive](auto& value, auto) { archive.Exchange(value); });
    LinkToProductSite = true;
    TakeSavedSnapshot();
}

void tnSettings::SetContentFolder(const std::string& path)
{
    const std::size_t separator = path.rfind(PathSeparator);
    if (separator == std::string::npos) {
        ContentFolderParent.clear();
        ContentFolderName = path;
        return;
    }
    ContentFolderParent = path.substr(0, separator);
    ContentFolderName = path.substr(separator + 1);
}

std::string tnSettings::GetContentFolder() const
{
    return ContentFolderParent + PathSeparator + ContentFolderName;
}

std::string tnSettings::GetOutputFolder() const
{
    return ContentFolderParent + PathSeparator + OutputFolderName;
}

std::string tnSettings::SettingsSnapshot() const
{
    std::string snapshot;
    ForEachSetting(*this, [&snapshot](const auto& value, auto) {
        snapshot += SnapshotText(value);
        snapshot += '\n';
    });
    return snapshot;
}
