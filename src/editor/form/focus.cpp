#include "editor/form/focus.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

namespace {

// The innermost window below parent whose widget holds widget.
wxWindow* WindowHolding(wxWindow& parent, GtkWidget* widget)
{
    for (wxWindow* child : parent.GetChildren()) {
        GtkWidget* own = child->GetHandle();
        if (own == widget || gtk_widget_is_ancestor(widget, own)) {
            wxWindow* inner = WindowHolding(*child, widget);
            return inner ? inner : child;
        }
    }
    return nullptr;
}

} // namespace

FocusMemory::FocusMemory(wxWindow& pane)
    : gtkWindow(wxGetTopLevelParent(&pane)->GetHandle()), pane(pane)
{
    handler = g_signal_connect(gtkWindow, "set-focus", G_CALLBACK(&FocusMemory::OnSetFocus), this);
}

FocusMemory::~FocusMemory()
{
    g_signal_handler_disconnect(gtkWindow, handler);
}

void FocusMemory::OnSetFocus(void*, void* widget, FocusMemory* memory)
{
    if (!widget)
        return;
    if (wxWindow* holder = WindowHolding(memory->pane, static_cast<GtkWidget*>(widget)))
        memory->last = holder;
}
