#include "editor/form/pane.h"

#include "editor/dialog_units.h"
#include "editor/form/controls.h"

#include <algorithm>

namespace {

constexpr int scrollStep = 10;

} // namespace

FormPane::FormPane(wxWindow* parent) : wxScrolledWindow(parent, wxID_ANY)
{
    SetScrollRate(0, scrollStep);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        FitForm();
        event.Skip();
    });
    Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& event) {
        event.Skip();
        // The pages and the form itself are told too, as the focus passes
        // through them.
        if (event.GetWindow() == FindFocus())
            ShowWhole(*event.GetWindow());
    });
}

void FormPane::Hold(wxWindow& held)
{
    form = &held;
    FitForm();
}

// As wide as the pane, and never shorter than the design's form.
void FormPane::FitForm()
{
    if (!form)
        return;
    const int formHeight = DialogUnitsToPixels(wxSize(FormWidthUnits, FormHeightUnits), *this).y;
    const wxSize size(GetClientSize().x, std::max(GetClientSize().y, formHeight));
    form->SetSize(size);
    SetVirtualSize(size);
}

// wx's own scrolling to a child that takes the focus does not happen for
// this pane (wxGTK 3.2): the controls lie inside the form's notebook.
void FormPane::ShowWhole(const wxWindow& child)
{
    const wxRect view = GetClientRect();
    const wxRect rect(ScreenToClient(child.GetScreenPosition()), child.GetSize());
    if (view.Contains(rect) || rect.height > view.height)
        return;
    const int shift = rect.GetTop() < view.GetTop() ? rect.GetTop() - view.GetTop()
                                                    : rect.GetBottom() - view.GetBottom();
    // Whole steps, as far as it takes.
    const int steps = shift < 0 ? -((scrollStep - 1 - shift) / scrollStep)
                                : (shift + scrollStep - 1) / scrollStep;
    Scroll(-1, GetViewStart().y + steps);
}
