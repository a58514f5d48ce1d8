#include "editor/form/spin.h"

#include "editor/accessibility.h"

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

namespace {

#ifdef __WXMSW__
// Windows' dialog navigation takes Tab before a control sees it, unless the
// control asks for every key; the control then moves the focus itself.
constexpr long spinStyle = wxBORDER_NONE | wxWANTS_CHARS;
#else
constexpr long spinStyle = wxBORDER_NONE;
#endif

void DrawArrow(wxDC& dc, const wxRect& half, bool up)
{
    const int width = std::max(3, std::min(half.width - 6, 2 * (half.height - 4)) | 1);
    const int height = (width + 1) / 2;
    const int left = half.x + (half.width - width) / 2;
    const int top = half.y + (half.height - height) / 2;
    const wxPoint upArrow[] = {{left, top + height - 1},
                               {left + width - 1, top + height - 1},
                               {left + width / 2, top}};
    const wxPoint downArrow[] = {{left, top}, {left + width - 1, top},
                                 {left + width / 2, top + height - 1}};
    dc.DrawPolygon(3, up ? upArrow : downArrow);
}

} // namespace

OrderSpin::OrderSpin(wxWindow* parent, int id, int minimum, int maximum)
    : wxControl(parent, id, wxDefaultPosition, wxDefaultSize, spinStyle),
      minimum(minimum),
      maximum(maximum),
      value(minimum)
{
    MakeSpinButtonAccessible(*this, minimum, maximum, [this] { return value; });
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &OrderSpin::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &OrderSpin::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &OrderSpin::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &OrderSpin::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &OrderSpin::OnFocusChanged, this);
    Bind(wxEVT_KILL_FOCUS, &OrderSpin::OnFocusChanged, this);
}

void OrderSpin::SetValue(int newValue)
{
    const int old = value;
    value = std::clamp(newValue, minimum, maximum);
    if (value != old)
        AnnounceValueChanged(*this);
}

void OrderSpin::Step(int delta)
{
    const int old = value;
    SetValue(value + delta);
    if (value != old && Changed)
        Changed(value);
}

wxSize OrderSpin::DoGetBestSize() const
{
    return FromDIP(wxSize(16, 29));
}

void OrderSpin::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    const wxRect upper(0, 0, size.x, size.y / 2);
    const wxRect lower(0, size.y / 2, size.x, size.y - size.y / 2);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    wxRendererNative& renderer = wxRendererNative::Get();
    const int focus = HasFocus() ? int{wxCONTROL_FOCUSED} : 0;
    const int disabled = wxCONTROL_DISABLED;
    renderer.DrawPushButton(this, dc, upper, value < maximum ? focus : disabled);
    renderer.DrawPushButton(this, dc, lower, value > minimum ? focus : disabled);
    const wxColour ink = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
    dc.SetPen(wxPen(ink));
    dc.SetBrush(wxBrush(ink));
    DrawArrow(dc, upper, true);
    DrawArrow(dc, lower, false);
}

void OrderSpin::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    Step(event.GetY() < GetClientSize().y / 2 ? 1 : -1);
    Refresh();
}

void OrderSpin::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_UP:
    case WXK_NUMPAD_UP:
        Step(1);
        break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        Step(-1);
        break;
    case WXK_TAB:
        if (event.GetModifiers() == wxMOD_SHIFT && ShiftTabbed)
            ShiftTabbed();
        else if (HasFlag(wxWANTS_CHARS))
            Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward
                                       : wxNavigationKeyEvent::IsForward);
        else
            event.Skip();
        return;
    default:
        event.Skip();
        return;
    }
    Refresh();
}

void OrderSpin::OnFocusChanged(wxFocusEvent& event)
{
    Refresh();
    event.Skip();
}
