#include "publish/image_set.h"

#include "model/settings.h"
#include "platform/files.h"
#include "platform/ui.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The pictures of the shipped set: its files, without its folders.
std::vector<std::string> ShippedPictures(const std::string& shippedSet, std::error_code& error)
{
    std::vector<std::string> names;
    for (const FolderEntry& entry : ListFolder(shippedSet, &error)) {
        if (!entry.isDirectory)
            names.push_back(entry.name);
    }
    if (!error && names.empty())
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    return names;
}

void CopyPictures(const std::string& from, const std::string& to,
                  const std::vector<std::string>& names, std::error_code& error)
{
    for (const std::string& name : names) {
        fs::copy_file(fs::u8path(from + PathSeparator + name), fs::u8path(to + PathSeparator + name),
                      error);
        if (error)
            return;
    }
}

std::string NotCreated(const std::string& folder, const std::string& reason)
{
    return WithValue(WithValue(ImageSetTexts::NotCreated, "%1", folder), "%2", reason);
}

} // namespace

std::string ImageFolder(const tnSettings& settings)
{
    return settings.ContentFolderParent + PathSeparator + "tnImages";
}

std::string ProvideImageSet(const tnSettings& settings, const std::string& shippedSet)
{
    const std::string folder = ImageFolder(settings);
    // What keeps the look from seeing, mkdir below meets and tells.
    if (KindAt(folder) != PathKind::Nothing)
        return "";
    std::error_code error;
    const std::vector<std::string> pictures = ShippedPictures(shippedSet, error);
    if (error)
        return NotCreated(folder, std::string(ImageSetTexts::NoShippedSet) + ", " + shippedSet);
    // Creating the folder is the test that nothing is there: a run that
    // comes between the look above and this finds the folder taken.
    if (!CreateFolder(folder, error)) {
        if (error == std::errc::file_exists)
            return "";
        return NotCreated(folder, error.message());
    }
    CopyPictures(shippedSet, folder, pictures, error);
    if (error) {
        std::error_code ignored;
        fs::remove_all(fs::u8path(folder), ignored);
        return NotCreated(folder, error.message());
    }
    return WithValue(ImageSetTexts::Created, "%1", folder);
}
