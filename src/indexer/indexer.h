// The indexer: the content folder on disk becomes the sorted site tree.
#pragma once

#include <cstddef>
#include <string>
#include <system_error>

class tnNode;
class UserInterface;

// Work that a refresh does, as a bit set: the model's share below, the
// views' share in the project's refresh.
enum RefreshFlags : unsigned {
    REFRESH_REINDEX = 1,
    REFRESH_TREE = 2,
    REFRESH_SELECTION = 4,
    REFRESH_FOLDER_LISTS = 8,
    REFRESH_EXTENSION_LISTS = 16,
    REFRESH_ALL = 31,
};

// Folders more than this many levels below the content folder are not
// entered: each table of contents repeats a picture and a "../" per level
// in every row, so a site grows with the fourth power of its depth. Such a
// folder stays in the tree without children, its ListError TooDeepError(),
// and is reported as a folder that cannot be read.
constexpr std::size_t MaxFolderDepth = 64;
std::error_code TooDeepError();

// Each walk tells ui of its progress.
// Rebuilds the whole tree under root from the content folder.
void Reindex(tnNode& root, UserInterface& ui);
// Fills a folder node's children from disk, recursively.
void Index(tnNode& folder, UserInterface& ui);
// Caches titles, sorts children and sets the exposed-child flags, recursively.
void Profile(tnNode& node, UserInterface& ui);

// The model's share of a form refresh: REFRESH_REINDEX rebuilds the tree and
// sets ReservedFlag to 0; REFRESH_TREE re-anchors the home page and profiles.
void RefreshModel(tnNode& root, unsigned flags, UserInterface& ui);
