// Keys typed as GTK sees them: a key event dispatched by GTK itself to the
// top-level window, which hands it to its focused widget and wx's handlers,
// with no need for the X server's keyboard focus.
#pragma once

#include <gdk/gdk.h>

class wxWindow;

void PressKey(wxWindow& window, guint keyval, GdkModifierType modifiers = GdkModifierType(0));
