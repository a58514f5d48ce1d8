#include "editor/tree_images.h"

#include "editor/png_bitmap.h"

#include <cstddef>

namespace {

// The PNG files of resources/tree, compiled in (src/editor/CMakeLists.txt).
const unsigned char picture00_16[] = {
#include "tree/tree-00-16.inc"
};
const unsigned char picture00_32[] = {
#include "tree/tree-00-32.inc"
};
const unsigned char picture01_16[] = {
#include "tree/tree-01-16.inc"
};
const unsigned char picture01_32[] = {
#include "tree/tree-01-32.inc"
};
const unsigned char picture02_16[] = {
#include "tree/tree-02-16.inc"
};
const unsigned char picture02_32[] = {
#include "tree/tree-02-32.inc"
};
const unsigned char picture03_16[] = {
#include "tree/tree-03-16.inc"
};
const unsigned char picture03_32[] = {
#include "tree/tree-03-32.inc"
};
const unsigned char picture04_16[] = {
#include "tree/tree-04-16.inc"
};
const unsigned char picture04_32[] = {
#include "tree/tree-04-32.inc"
};
const unsigned char picture05_16[] = {
#include "tree/tree-05-16.inc"
};
const unsigned char picture05_32[] = {
#include "tree/tree-05-32.inc"
};
const unsigned char picture06_16[] = {
#include "tree/tree-06-16.inc"
};
const unsigned char picture06_32[] = {
#include "tree/tree-06-32.inc"
};
const unsigned char picture07_16[] = {
#include "tree/tree-07-16.inc"
};
const unsigned char picture07_32[] = {
#include "tree/tree-07-32.inc"
};
const unsigned char picture08_16[] = {
#include "tree/tree-08-16.inc"
};
const unsigned char picture08_32[] = {
#include "tree/tree-08-32.inc"
};
const unsigned char picture09_16[] = {
#include "tree/tree-09-16.inc"
};
const unsigned char picture09_32[] = {
#include "tree/tree-09-32.inc"
};
const unsigned char picture10_16[] = {
#include "tree/tree-10-16.inc"
};
const unsigned char picture10_32[] = {
#include "tree/tree-10-32.inc"
};
const unsigned char picture11_16[] = {
#include "tree/tree-11-16.inc"
};
const unsigned char picture11_32[] = {
#include "tree/tree-11-32.inc"
};
const unsigned char picture12_16[] = {
#include "tree/tree-12-16.inc"
};
const unsigned char picture12_32[] = {
#include "tree/tree-12-32.inc"
};

struct Picture {
    const unsigned char* bytes;
    std::size_t size;
};

template <std::size_t N>
constexpr Picture PictureOf(const unsigned char (&bytes)[N])
{
    return {bytes, N};
}

// In index order, each at 16 and 32 pixels.
const Picture pictures[TreePicture::Count][2] = {
    {PictureOf(picture00_16), PictureOf(picture00_32)},
    {PictureOf(picture01_16), PictureOf(picture01_32)},
    {PictureOf(picture02_16), PictureOf(picture02_32)},
    {PictureOf(picture03_16), PictureOf(picture03_32)},
    {PictureOf(picture04_16), PictureOf(picture04_32)},
    {PictureOf(picture05_16), PictureOf(picture05_32)},
    {PictureOf(picture06_16), PictureOf(picture06_32)},
    {PictureOf(picture07_16), PictureOf(picture07_32)},
    {PictureOf(picture08_16), PictureOf(picture08_32)},
    {PictureOf(picture09_16), PictureOf(picture09_32)},
    {PictureOf(picture10_16), PictureOf(picture10_32)},
    {PictureOf(picture11_16), PictureOf(picture11_32)},
    {PictureOf(picture12_16), PictureOf(picture12_32)},
};

} // namespace

wxVector<wxBitmapBundle> TreePictures()
{
    wxVector<wxBitmapBundle> bundles;
    for (const auto& [normal, doubleSize] : pictures) {
        bundles.push_back(
            wxBitmapBundle::FromBitmaps(BitmapFromPng(normal.bytes, normal.size),
                                        BitmapFromPng(doubleSize.bytes, doubleSize.size)));
    }
    return bundles;
}
