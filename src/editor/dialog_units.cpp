#include "editor/dialog_units.h"

#include <wx/window.h>

#include <cmath>

namespace {

constexpr double pixelsAcross = 1.5;
constexpr double pixelsDown = 1.625;

int Across(int units)
{
    return static_cast<int>(std::lround(units * pixelsAcross));
}

int Down(int units)
{
    return static_cast<int>(std::lround(units * pixelsDown));
}

} // namespace

wxRect DialogUnitsToPixels(const wxRect& units, const wxWindow& window)
{
    const int left = Across(units.x);
    const int top = Down(units.y);
    const wxSize size(Across(units.GetRight() + 1) - left, Down(units.GetBottom() + 1) - top);
    return wxRect(window.FromDIP(wxPoint(left, top)), window.FromDIP(size));
}

wxSize DialogUnitsToPixels(const wxSize& units, const wxWindow& window)
{
    return DialogUnitsToPixels(wxRect(wxPoint(0, 0), units), window).GetSize();
}

wxFont DialogFont()
{
#ifdef __WXMSW__
    // The font the form's dialog units are measured in.
    return wxFont(wxFontInfo(8).FaceName("MS Sans Serif"));
#else
    return wxFont(wxFontInfo(7).FaceName("DejaVu Sans Condensed"));
#endif
}
