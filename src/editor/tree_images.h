// The pictures of the tree pane, one per kind of node, drawn by
// scripts/make_tree_images.py at 16 pixels and at 32 for HiDPI screens.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/vector.h>

#include <cstddef>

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

struct TreePicturePng {
    const unsigned char* normal;
    std::size_t normalSize;
    const unsigned char* doubleSize;
    std::size_t doubleSizeSize;
};

extern const TreePicturePng treePicturePngs[TreePicture::Count];

// The pictures in index order, each sharp at 16 and 32 pixels.
wxVector<wxBitmapBundle> TreePictures();
