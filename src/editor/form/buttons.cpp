#include "editor/form/buttons.h"

#include "editor/form/controls.h"
#include "editor/form/style.h"
#include "editor/png_bitmap.h"

#include <wx/bmpbuttn.h>
#include <wx/image.h>

#include <cstddef>

namespace {

struct Picture {
    const unsigned char* data;
    std::size_t size;
};

const unsigned char refreshUp[] = {
#include "buttons/refresh_up.inc"
};
const unsigned char homeUp[] = {
#include "buttons/home_up.inc"
};
const unsigned char homeDisabled[] = {
#include "buttons/home_disabled.inc"
};
const unsigned char chooseUp[] = {
#include "buttons/choose_folder_up.inc"
};

// GTK's button draws the pressed and focused states itself.
struct ButtonPictures {
    int id;
    Picture up, disabled;
};

template <std::size_t N>
constexpr Picture PictureOf(const unsigned char (&bytes)[N])
{
    return {bytes, N};
}

const ButtonPictures buttonPictures[] = {
    {FormId::RefreshIndex, PictureOf(refreshUp), {}},
    {FormId::HomePage, PictureOf(homeUp), PictureOf(homeDisabled)},
    {FormId::ChooseFolder, PictureOf(chooseUp), {}},
};

wxBitmap BitmapOf(const Picture& picture)
{
    return BitmapFromPng(picture.data, picture.size);
}

// The pictures are drawn as whole raised buttons: a light edge at the top
// and left, a dark one two pixels wide at the bottom and right, and a grey
// face. Inside GTK's own button only the symbol is left, on no face.
wxBitmap SymbolOf(const wxBitmap& picture)
{
    wxImage symbol = picture.ConvertToImage().GetSubImage(
        wxRect(1, 1, picture.GetWidth() - 3, picture.GetHeight() - 3));
    symbol.SetMaskColour(symbol.GetRed(0, 0), symbol.GetGreen(0, 0), symbol.GetBlue(0, 0));
    return wxBitmap(symbol);
}

} // namespace

wxBitmapButton* CreatePictureButton(wxWindow& parent, int id, const wxPoint& position)
{
    for (const ButtonPictures& pictures : buttonPictures) {
        if (pictures.id != id)
            continue;
        const wxBitmap up = BitmapOf(pictures.up);
        auto* button = new wxBitmapButton(&parent, id, SymbolOf(up), position, up.GetSize());
        if (pictures.disabled.data)
            button->SetBitmapDisabled(SymbolOf(BitmapOf(pictures.disabled)));
        FitPictureToButton(*button);
        button->SetSize(wxRect(position, up.GetSize()));
        return button;
    }
    return nullptr;
}
