// The pictures of the tree pane, one per kind of node, drawn by
// scripts/make_tree_images.py into resources/tree at 16 pixels and at 32 for
// HiDPI screens.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/vector.h>

// A picture's index is the kind of node it stands for (kinds 0 to 6), or one
// of the folder pictures shown while display pages and banners are hidden.
namespace TreePicture {
enum : int {
    FolderWithDisplayPage = 8,
    FolderWithDisplayPageAndBanner = 9,
    FolderWithBanner = 10,
    Count = 13,
};
} // namespace TreePicture

// The pictures in index order, each sharp at 16 and 32 pixels.
wxVector<wxBitmapBundle> TreePictures();
