#include "publish/image_set.h"

#include "model/settings.h"
#include "platform/files.h"
#include "platform/ui.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The set is built under this name beside its place and moved there whole,
// so that a run killed half-way leaves no partial set that later runs would
// take for the user's; the next run removes what it left.
constexpr const char* BuildingName = ".tnImages.making~";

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

void CopyPicture(const std::string& from, const std::string& to, std::error_code& error)
{
    std::string bytes;
    switch (ReadWholeFile(from, bytes, UINTMAX_MAX, &error)) {
    case ReadStatus::Ok:
        WriteNewFile(to, bytes, error);
        return;
    case ReadStatus::NotFound:
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return;
    case ReadStatus::AccessDenied:
        error = std::make_error_code(std::errc::permission_denied);
        return;
    case ReadStatus::Failed:
        if (!error)
            error = std::make_error_code(std::errc::io_error);
        return;
    }
}

// The whole set in building, its names flushed, ready to be moved.
void BuildSet(const std::string& from, const std::string& building,
              const std::vector<std::string>& names, std::error_code& error)
{
    if (!CreateFolder(building, error))
        return;
    for (const std::string& name : names) {
        CopyPicture(from + PathSeparator + name, building + PathSeparator + name, error);
        if (error)
            return;
    }
    FlushFolder(building, error);
}

void RemoveTree(const std::string& path)
{
    std::error_code ignored;
    fs::remove_all(fs::u8path(path), ignored);
}

ImageSetReport NotCreated(const std::string& folder, const std::string& reason)
{
    return {WithValue(WithValue(ImageSetTexts::NotCreated, "%1", folder), "%2", reason), true};
}

} // namespace

std::string ImageFolder(const tnSettings& settings)
{
    return settings.ContentFolderParent + PathSeparator + "tnImages";
}

ImageSetReport ProvideImageSet(const tnSettings& settings, const std::string& shippedSet)
{
    const std::string folder = ImageFolder(settings);
    // What keeps the look from seeing, the move below meets and tells.
    if (KindAt(folder) != PathKind::Nothing)
        return {};
    std::error_code error;
    const std::vector<std::string> pictures = ShippedPictures(shippedSet, error);
    if (error)
        return NotCreated(folder, std::string(ImageSetTexts::NoShippedSet) + ", " + shippedSet);
    const std::string building = settings.ContentFolderParent + PathSeparator + BuildingName;
    RemoveTree(building);
    BuildSet(shippedSet, building, pictures, error);
    if (error) {
        RemoveTree(building);
        return NotCreated(folder, error.message());
    }
    // The move is the test that nothing is there: a set that appeared since
    // the look above stays as it is.
    if (!RenameWhereNothingIs(building, folder, error)) {
        RemoveTree(building);
        return error == std::errc::file_exists ? ImageSetReport{} : NotCreated(folder, error.message());
    }
    // A set that a power cut takes with it despite this is made again by
    // the next run.
    std::error_code unflushed;
    FlushFolder(settings.ContentFolderParent, unflushed);
    return {WithValue(ImageSetTexts::Created, "%1", folder)};
}
