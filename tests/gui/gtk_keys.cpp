#include "gtk_keys.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

namespace {

void Dispatch(GdkEventType type, GdkWindow* window, guint keyval, GdkModifierType modifiers)
{
    GdkDisplay* display = gdk_window_get_display(window);
    GdkEvent* event = gdk_event_new(type);
    event->key.window = GDK_WINDOW(g_object_ref(window));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.state = modifiers;
    event->key.keyval = keyval;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys,
                                          &count)
        && count > 0) {
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        event->key.group = static_cast<guint8>(keys[0].group);
    }
    g_free(keys);
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

} // namespace

void PressKey(wxWindow& window, guint keyval, GdkModifierType modifiers)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(wxGetTopLevelParent(&window)->GetHandle());
    Dispatch(GDK_KEY_PRESS, gdkWindow, keyval, modifiers);
    Dispatch(GDK_KEY_RELEASE, gdkWindow, keyval, modifiers);
}
