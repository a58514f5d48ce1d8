#include "model/settings.h"

#include "model/archive.h"
#include "platform/files.h"

namespace {

// Calls visit(value, default) for every stored setting in file order.
template <typename Store, typename Visit>
void ForEachSetting(Store& settings, Visit visit)
{
    for (const SettingField& field : StoredSettings) {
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

std::vector<std::string> tnSettings::StoredValues() const
{
    std::vector<std::string> values;
    ForEachSetting(*this, [&values](const auto& value, auto) { values.push_back(SnapshotText(value)); });
    return values;
}

std::string tnSettings::SettingsSnapshot() const
{
    std::string snapshot;
    for (const std::string& value : StoredValues()) {
        snapshot += value;
        snapshot += '\n';
    }
    return snapshot;
}
