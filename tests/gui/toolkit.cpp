/*
 * Lets GUI tests drive and inspect wxWidgets windows through the GTK widgets beneath them. Key
 * presses are built as GDK events, a press and then its release, and handed straight to GTK's
 * dispatcher, so they are handled before the call returns. The remaining functions work on a
 * control's native widget or its accessibility object, and keep no state between calls. Work that
 * GTK has queued, such as layout, runs only when the waiting events are handled, so that comes
 * before reading its results.
 */
#include "toolkit.h"

#include <gtk/gtk.h>
#include <wx/dataview.h>
#include <wx/textctrl.h>
#include <wx/defs.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <cctype>

namespace {

// A key event dispatched by GTK itself to the top-level window, which hands
// it to its focused widget and wx's handlers, with no need for the X
// server's keyboard focus.
void Dispatch(GdkEventType type, GdkWindow* window, guint keyval, GdkModifierType modifiers)
{
    GdkDisplay* display = gdk_window_get_display(window);
    GdkEvent* event = gdk_event_new(type);
    // The event owns a reference to its window, which gdk_event_free releases; without the extra
    // one the window would lose a reference it still needs.
    event->key.window = GDK_WINDOW(g_object_ref(window));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.state = modifiers;
    event->key.keyval = keyval;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    // The keymap may offer several keys for one keyval, and the first is taken. With no entry, the
    // keycode and group keep the zeros from gdk_event_new.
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

guint KeyvalOf(int key, int modifiers)
{
    switch (key) {
    case WXK_TAB:
        // GTK binds backward focus movement to ISO_Left_Tab, the keyval X gives for Shift+Tab.
        return (modifiers & wxMOD_SHIFT) ? GDK_KEY_ISO_Left_Tab : GDK_KEY_Tab;
    case WXK_RETURN:
        return GDK_KEY_Return;
    case WXK_ESCAPE:
        return GDK_KEY_Escape;
    case WXK_F1:
        return GDK_KEY_F1;
    }
    // wx names letter keys by their capitals: 'S' without Shift becomes the keyval of 's', and
    // with Shift stays 'S'.
    const int letter = (modifiers & wxMOD_SHIFT) ? key : std::tolower(key);
    return gdk_unicode_to_keyval(static_cast<guint32>(letter));
}

GdkModifierType GdkModifiersOf(int modifiers)
{
    unsigned held = 0;
    if (modifiers & wxMOD_SHIFT)
        held |= GDK_SHIFT_MASK;
    if (modifiers & wxMOD_CONTROL)
        held |= GDK_CONTROL_MASK;
    return GdkModifierType(held);
}

} // namespace

void PressKey(wxWindow& window, int key, int modifiers)
{
    // The window must be realized by now, since a widget has no GdkWindow before that.
    GdkWindow* gdkWindow = gtk_widget_get_window(wxGetTopLevelParent(&window)->GetHandle());
    const guint keyval = KeyvalOf(key, modifiers);
    Dispatch(GDK_KEY_PRESS, gdkWindow, keyval, GdkModifiersOf(modifiers));
    Dispatch(GDK_KEY_RELEASE, gdkWindow, keyval, GdkModifiersOf(modifiers));
}

std::string TextIn(wxTextCtrl& control)
{
    return control.GetValue().utf8_string();
}

void DispatchSystemEvents()
{
    while (gtk_events_pending())
        gtk_main_iteration_do(FALSE);
}

// Without a window manager GTK does it at once.
void RequestActivation(wxTopLevelWindow& window)
{
    gdk_window_focus(gtk_widget_get_window(window.GetHandle()), GDK_CURRENT_TIME);
}

std::string AccessibleId(wxWindow& control)
{
    const char* id =
        atk_object_get_accessible_id(gtk_widget_get_accessible(control.GetConnectWidget()));
    return id ? id : "";
}

std::string AccessibleName(wxWindow& control)
{
    const char* name = atk_object_get_name(gtk_widget_get_accessible(control.GetConnectWidget()));
    return name ? name : "";
}

bool IsResizable(wxTopLevelWindow& window)
{
    return gtk_window_get_resizable(GTK_WINDOW(window.GetHandle()));
}

void ClickButton(wxWindow& button)
{
    // Emitting the click does not move the focus, so it is grabbed first, as a mouse press would.
    gtk_widget_grab_focus(button.GetHandle());
    gtk_button_clicked(GTK_BUTTON(button.GetHandle()));
}

bool TreeHasFocus(wxDataViewCtrl& tree)
{
    GtkWidget* topLevel = wxGetTopLevelParent(&tree)->GetHandle();
    // Compares the window's own focus widget, which GTK remembers even while the window is
    // inactive.
    return gtk_window_get_focus(GTK_WINDOW(topLevel)) == tree.GtkGetTreeView();
}

bool ShowsASelection(wxWindow& control)
{
    GtkWidget* widget = control.GetHandle();
    // Multi-line fields are not GtkEntry widgets and give false; a bare cursor is no selection.
    return GTK_IS_ENTRY(widget)
           && gtk_editable_get_selection_bounds(GTK_EDITABLE(widget), nullptr, nullptr);
}

bool HasTheToolkitsButtonFrame(wxWindow& button)
{
    return GTK_IS_BUTTON(button.GetHandle())
           && gtk_button_get_relief(GTK_BUTTON(button.GetHandle())) == GTK_RELIEF_NORMAL;
}

wxPoint OuterScreenPosition(wxWindow& window)
{
    return window.GetScreenPosition();
}

void SaveScreenshot(wxWindow& window, const std::string& path)
{
    window.Refresh();
    // GTK paints at the ticks of its frame clock.
    for (int tick = 0; tick < 50; ++tick) {
        // Never blocks, so the loop ends after 50 pauses of 10 ms, about half a second, even when
        // nothing is painted.
        g_main_context_iteration(nullptr, FALSE);
        wxMilliSleep(10);
    }
    const wxRect area = window.GetScreenRect();
    // Reads from the root window, so whatever overlaps the area appears in the picture too.
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.x, area.y,
                                                 area.width, area.height);
    gdk_pixbuf_save(shot, path.c_str(), "png", nullptr, nullptr);
    g_object_unref(shot);
}
