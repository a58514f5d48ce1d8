#include "editor/tree_images.h"

#include <wx/image.h>

wxVector<wxBitmapBundle> TreePictures()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxVector<wxBitmapBundle> pictures;
    for (const TreePicturePng& png : treePicturePngs) {
        pictures.push_back(wxBitmapBundle::FromBitmaps(
            wxBitmap::NewFromPNGData(png.normal, png.normalSize),
            wxBitmap::NewFromPNGData(png.doubleSize, png.doubleSizeSize)));
    }
    return pictures;
}
