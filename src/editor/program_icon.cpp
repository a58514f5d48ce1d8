#include "editor/program_icon.h"

#include "editor/png_bitmap.h"

#include <wx/artprov.h>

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
    return BitmapFromPng(iconPng, sizeof iconPng);
#else
    return wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX, wxSize(32, 32));
#endif
}
