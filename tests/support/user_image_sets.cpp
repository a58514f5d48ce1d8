#include "support/user_image_sets.h"

#include <filesystem>

namespace fs = std::filesystem;

const std::vector<UserImageSet>& UserImageSets()
{
    static const std::vector<UserImageSet> sets = {
        {"an empty folder", [](const TempFolder& f) { f.MakeFolder("tnImages"); }},
        {"a folder of other pictures",
         [](const TempFolder& f) { f.MakeFile("tnImages/node1.gif", "mine"); }},
        {"a file", [](const TempFolder& f) { f.MakeFile("tnImages", "notes"); }},
        {"a link to nowhere",
         [](const TempFolder& f) { fs::create_symlink("gone", f / "tnImages"); }},
        {"a link to a folder", [](const TempFolder& f) {
             f.MakeFolder("elsewhere");
             fs::create_directory_symlink("elsewhere", f / "tnImages");
         }},
    };
    return sets;
}
