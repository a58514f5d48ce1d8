#include "editor/form_buttons.h"

#include "editor/form_layout.h"
#include "editor/form_style.h"
#include "editor/png_bitmap.h"

#include <wx/bmpbuttn.h>

#include <cstddef>

namespace {

struct Picture {
    const unsigned char* data;
    std::size_t size;
};

const unsigned char refreshUp[] = {
#include "buttons/refresh_up.inc"
};
const unsigned char refreshPressed[] = {
#include "buttons/refresh_pressed.inc"
};
const unsigned char refreshFocused[] = {
#include "buttons/refresh_focused.inc"
};
const unsigned char homeUp[] = {
#include "buttons/home_up.inc"
};
const unsigned char homePressed[] = {
#include "buttons/home_pressed.inc"
};
const unsigned char homeFocused[] = {
#include "buttons/home_focused.inc"
};
const unsigned char homeDisabled[] = {
#include "buttons/home_disabled.inc"
};
const unsigned char chooseUp[] = {
#include "buttons/choose_folder_up.inc"
};
const unsigned char choosePressed[] = {
#include "buttons/choose_folder_pressed.inc"
};
const unsigned char chooseFocused[] = {
#include "buttons/choose_folder_focused.inc"
};

struct ButtonPictures {
    int id;
    Picture up, pressed, focused, disabled;
};

template <std::size_t N>
constexpr Picture PictureOf(const unsigned char (&bytes)[N])
{
    return {bytes, N};
}

const ButtonPictures buttonPictures[] = {
    {FormId::RefreshIndex, PictureOf(refreshUp), PictureOf(refreshPressed),
     PictureOf(refreshFocused), {}},
    {FormId::HomePage, PictureOf(homeUp), PictureOf(homePressed), PictureOf(homeFocused),
     PictureOf(homeDisabled)},
    {FormId::ChooseFolder, PictureOf(chooseUp), PictureOf(choosePressed),
     PictureOf(chooseFocused), {}},
};

wxBitmap BitmapOf(const Picture& picture)
{
    return BitmapFromPng(picture.data, picture.size);
}

} // namespace

wxBitmapButton* CreatePictureButton(wxWindow& parent, int id, const wxPoint& position)
{
    for (const ButtonPictures& pictures : buttonPictures) {
        if (pictures.id != id)
            continue;
        const wxBitmap up = BitmapOf(pictures.up);
        auto* button = new wxBitmapButton(&parent, id, up, position, up.GetSize(),
                                          wxBORDER_NONE);
        button->SetBitmapPressed(BitmapOf(pictures.pressed));
        button->SetBitmapFocus(BitmapOf(pictures.focused));
        if (pictures.disabled.data)
            button->SetBitmapDisabled(BitmapOf(pictures.disabled));
        DrawWithoutFrame(*button);
        button->SetSize(wxRect(position, up.GetSize()));
        return button;
    }
    return nullptr;
}
