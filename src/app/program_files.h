// Where the program's own files lie: beside the program in the build tree,
// and where installed, in the folders of its prefix relative to the program,
// wherever the prefix is.
#pragma once

#include "publish/image_set.h"
#include "publish/publish.h"

#include <string>

class tnSettings;

inline constexpr const char* WindowProgramName = "tessarine-window";

// The folder of the running program; "" when it is unknown.
std::string ProgramFolder();

// The image set shipped with the program: "tnImages" beside it, else the
// installed one.
std::string ShippedImageSet();

// After a run that went ahead and published some page, gives the site the
// shipped image set where it has none (ProvideImageSet).
ImageSetReport ProvideShippedImageSet(const PublishReport& report, const tnSettings& settings);
