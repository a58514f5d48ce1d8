// What a user may keep under the name tnImages beside a content folder: a
// publish must leave each exactly as it is.
#pragma once

#include "support/temp_folder.h"

#include <functional>
#include <vector>

struct UserImageSet {
    const char* what;
    // Makes it in the folder that holds the content folder.
    std::function<void(const TempFolder&)> make;
};

// The links among them only where the system can make them.
const std::vector<UserImageSet>& UserImageSets();
