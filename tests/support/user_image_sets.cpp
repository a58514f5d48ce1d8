#include "support/user_image_sets.h"

#include "support/posix_steps.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::vector<UserImageSet> MadeHere()
{
    std::vector<UserImageSet> sets = {
        {"an empty folder", [](const TempFolder& f) { f.MakeFolder("tnImages"); }},
        {"a folder of other pictures",
         [](const TempFolder& f) { f.MakeFile("tnImages/node1.gif", "mine"); }},
        {"a file", [](const TempFolder& f) { f.MakeFile("tnImages", "notes"); }},
    };
    if (WhyWithout(PosixStep::SymbolicLinks))
        return sets;
    sets.push_back({"a link to nowhere",
                    [](const TempFolder& f) { fs::create_symlink("gone", f / "tnImages"); }});
    sets.push_back({"a link to a folder", [](const TempFolder& f) {
                        f.MakeFolder("elsewhere");
                        fs::create_directory_symlink("elsewhere", f / "tnImages");
                    }});
    return sets;
}

} // namespace

const std::vector<UserImageSet>& UserImageSets()
{
    static const std::vector<UserImageSet> sets = MadeHere();
    return sets;
}
