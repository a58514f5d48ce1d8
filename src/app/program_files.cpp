#include "app/program_files.h"

#include "app/process.h"
#include "publish/image_set.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* ImageSetName = "tnImages";

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

} // namespace

std::string ProgramFolder()
{
    return fs::u8path(RunningProgramFile()).parent_path().u8string();
}

std::string ShippedImageSet()
{
    const fs::path program = fs::u8path(RunningProgramFile());
    if (program.empty())
        return "";
    const fs::path beside = program.parent_path() / ImageSetName;
    if (IsFolder(beside))
        return beside.u8string();
    // The two programs lie in different folders of the prefix.
    const char* dataFolder = program.filename() == WindowProgramName ? TESSARINE_DATA_FROM_WINDOW
                                                                     : TESSARINE_DATA_FROM_BIN;
    return (program.parent_path() / dataFolder / ImageSetName).lexically_normal().u8string();
}

ImageSetReport ProvideShippedImageSet(const PublishReport& report, const tnSettings& settings)
{
    // A site without a page has no table of contents that a reader opens.
    if (!WentAhead(report.outcome) || !report.nothingPublished.empty())
        return {};
    return ProvideImageSet(settings, ShippedImageSet());
}
