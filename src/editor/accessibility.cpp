#include "editor/accessibility.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace {

// The widget that takes the focus and the input: a multi-line text control's
// text view rather than its scrolled window.
AtkObject* AccessibleOf(wxWindow& window)
{
    return gtk_widget_get_accessible(window.GetConnectWidget());
}

} // namespace

void SetAccessibleId(wxWindow& window, int designId)
{
    atk_object_set_accessible_id(AccessibleOf(window), std::to_string(designId).c_str());
}

void SetAccessibleName(wxWindow& window, const std::string& name)
{
    atk_object_set_name(AccessibleOf(window), name.c_str());
}
