#include "editor/form/focus.h"

FocusMemory::FocusMemory(wxWindow& pane) : pane(pane)
{
    pane.Bind(wxEVT_CHILD_FOCUS, &FocusMemory::OnChildFocus, this);
}

FocusMemory::~FocusMemory()
{
    pane.Unbind(wxEVT_CHILD_FOCUS, &FocusMemory::OnChildFocus, this);
}

// The event names the pane's child on the way to the control; the control
// itself is the one with the focus.
void FocusMemory::OnChildFocus(wxChildFocusEvent& event)
{
    event.Skip();
    wxWindow* focused = wxWindow::FindFocus();
    if (focused && focused != &pane && pane.IsDescendant(focused))
        last = focused;
}
