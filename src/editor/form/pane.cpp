#include "editor/form/pane.h"

#include "editor/dialog_units.h"
#include "editor/form/controls.h"

#include <wx/bookctrl.h>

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
    // Scrolled down one page, the next would open with nothing to say which
    // tab is current.
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
        event.Skip();
        if (auto* tabs = dynamic_cast<wxBookCtrlBase*>(event.GetEventObject()))
            ShowTabStrip(*tabs);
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
    ShowArea(wxRect(ScreenToClient(child.GetScreenPosition()), child.GetSize()));
}

// The strip lies between the tab control's top and its current page's.
void FormPane::ShowTabStrip(const wxBookCtrlBase& tabs)
{
    const wxWindow* page = tabs.GetCurrentPage();
    if (!page)
        return;
    const wxPoint top = ScreenToClient(tabs.GetScreenPosition());
    const int pageTop = ScreenToClient(page->GetScreenPosition()).y;
    ShowArea(wxRect(top, wxSize(tabs.GetSize().x, pageTop - top.y)));
}

void FormPane::ShowArea(const wxRect& rect)
{
    const wxRect view = GetClientRect();
    if (view.Contains(rect) || rect.height > view.height)
        return;
    const int shift = rect.GetTop() < view.GetTop() ? rect.GetTop() - view.GetTop()
                                                    : rect.GetBottom() - view.GetBottom();
    // Whole steps, as far as it takes.
    const int steps = shift < 0 ? -((scrollStep - 1 - shift) / scrollStep)
                                : (shift + scrollStep - 1) / scrollStep;
    Scroll(-1, GetViewStart().y + steps);
}
