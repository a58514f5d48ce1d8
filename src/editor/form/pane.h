// The right pane of the main window, which holds the form. On a screen
// shorter than the window's design the form keeps its own height and the
// pane scrolls it, so that every control can be reached; where the form
// fits, the pane shows all of it and nothing scrolls. A control that takes
// the keyboard focus is scrolled into view, and so is the tab strip when
// the tab changes.
#pragma once

#include <wx/scrolwin.h>

class wxBookCtrlBase;

class FormPane : public wxScrolledWindow {
public:
    explicit FormPane(wxWindow* parent);

    // The form, a child of the pane, which the pane sizes from now on.
    void Hold(wxWindow& form);

private:
    void FitForm();
    // Scrolls as little as it takes to show child whole, where it can be.
    void ShowWhole(const wxWindow& child);
    void ShowTabStrip(const wxBookCtrlBase& tabs);
    // rect in the pane's client coordinates.
    void ShowArea(const wxRect& rect);

    wxWindow* form = nullptr;
};
