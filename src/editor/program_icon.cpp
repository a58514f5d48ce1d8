#include "editor/program_icon.h"

#include <wx/artprov.h>
#include <wx/image.h>

#ifdef TESSARINE_HAS_PROGRAM_ICON
namespace {
const unsigned char iconPng[] = {
#include "program_icon_data.inc"
};
} // namespace
#endif

wxBitmap ProgramIcon()
{
#ifdef TESSARINE_HAS_PROGRAM_ICON
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return wxBitmap::NewFromPNGData(iconPng, sizeof iconPng);
#else
    return wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX, wxSize(32, 32));
#endif
}
