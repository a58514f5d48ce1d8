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
