// The up-down control beside the ordering-chars field. GTK's own spin button
// is an entry with two buttons side by side, far wider than the narrow strip
// the form leaves it; this one draws two arrows one above the other, takes
// the focus, and answers the Up and Down keys and clicks on either half.
#pragma once

#include <wx/control.h>

#include <functional>

class OrderSpin : public wxControl {
public:
    OrderSpin(wxWindow* parent, int id, int minimum, int maximum);

    int GetValue() const { return value; }
    // Clamped to the range; never runs Changed.
    void SetValue(int newValue);
    // One step up or down, stopping at the ends; Changed runs when the
    // value moved.
    void Step(int delta);

    // Run with the new value after the user moved it.
    std::function<void(int)> Changed;
    // Run on Shift+Tab in place of the toolkit's move to the previous
    // control, when set.
    std::function<void()> ShiftTabbed;

    bool AcceptsFocus() const override { return true; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocusChanged(wxFocusEvent& event);

    int minimum;
    int maximum;
    int value;
};
