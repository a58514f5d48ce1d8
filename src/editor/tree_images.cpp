#include "editor/tree_images.h"

#include "editor/png_bitmap.h"

wxVector<wxBitmapBundle> TreePictures()
{
    wxVector<wxBitmapBundle> pictures;
    for (const TreePicturePng& png : treePicturePngs) {
        pictures.push_back(wxBitmapBundle::FromBitmaps(
            BitmapFromPng(png.normal, png.normalSize),
            BitmapFromPng(png.doubleSize, png.doubleSizeSize)));
    }
    return pictures;
}
