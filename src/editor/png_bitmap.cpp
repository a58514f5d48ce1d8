#include "editor/png_bitmap.h"

#include <wx/image.h>

wxBitmap BitmapFromPng(const unsigned char* bytes, std::size_t size)
{
    // wx reads PNG only once its handler is added, which no one else does.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return wxBitmap::NewFromPNGData(bytes, size);
}
