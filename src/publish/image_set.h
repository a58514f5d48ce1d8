// The pictures that draw the tree of every table of contents. Published
// pages name them in the folder "tnImages" beside the content folder; a site
// that has no such folder gets a copy of the set shipped with the program.
#pragma once

#include <string>

class tnSettings;

// ContentFolderParent + separator + "tnImages".
std::string ImageFolder(const tnSettings& settings);

// What ProvideImageSet did: the line that tells the user, "" when the folder
// was there; failed when the site is left without the pictures.
struct ImageSetReport {
    std::string line;
    bool failed = false;
};

// Creates ImageFolder from the pictures in shippedSet, unless an entry of
// that name is there already, whatever it is: what the user keeps there is
// never touched. A copy that fails half-way is removed again.
ImageSetReport ProvideImageSet(const tnSettings& settings, const std::string& shippedSet);

// The texts of ProvideImageSet: %1 the folder, %2 the reason.
namespace ImageSetTexts {
inline constexpr const char* Created = "Created %1 with the images of the tables of contents.";
inline constexpr const char* NotCreated =
    "Could not create %1 (%2): the tables of contents show no images.";
inline constexpr const char* NoShippedSet = "the image set that comes with Tessarine is missing";
} // namespace ImageSetTexts
