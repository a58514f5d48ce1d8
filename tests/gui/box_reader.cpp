/*
 * Reads and answers a GTK message dialog while the code that opened it is still waiting for the
 * answer. A repeating timer, started before show runs, searches GTK's top-level windows from the
 * dialog's own event loop; the first tick that finds a visible message dialog stops the timer,
 * copies icon, title and buttons, and then sends the response. One table of button and response
 * pairs serves both the reading and the pressing.
 */
#include "box_reader.h"

#include <gtk/gtk.h>
#include <wx/timer.h>

#include <utility>

namespace {

GtkMessageDialog* OpenMessageDialog()
{
    GList* windows = gtk_window_list_toplevels();
    GtkMessageDialog* found = nullptr;
    for (GList* item = windows; item; item = item->next) {
        if (GTK_IS_MESSAGE_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data)))
            found = GTK_MESSAGE_DIALOG(item->data);
    }
    // The list is the caller's to free, but not the windows in it.
    g_list_free(windows);
    return found;
}

BoxIcon IconOf(GtkMessageType type)
{
    switch (type) {
    case GTK_MESSAGE_INFO:
        return BoxIcon::Information;
    case GTK_MESSAGE_WARNING:
        return BoxIcon::Warning;
    case GTK_MESSAGE_ERROR:
        return BoxIcon::Error;
    case GTK_MESSAGE_QUESTION:
        return BoxIcon::Question;
    default:
        return BoxIcon::None;
    }
}

// Read walks this table, so its order becomes the order of the buttons in ShownBox.
const std::pair<BoxButton, GtkResponseType> responses[] = {
    {BoxButton::Ok, GTK_RESPONSE_OK},
    {BoxButton::Cancel, GTK_RESPONSE_CANCEL},
    {BoxButton::Yes, GTK_RESPONSE_YES},
    {BoxButton::No, GTK_RESPONSE_NO},
};

ShownBox Read(GtkMessageDialog* dialog)
{
    ShownBox shown;
    GtkMessageType type = GTK_MESSAGE_OTHER;
    g_object_get(dialog, "message-type", &type, nullptr);
    shown.icon = IconOf(type);
    shown.caption = gtk_window_get_title(GTK_WINDOW(dialog));
    for (const auto& [button, response] : responses) {
        if (gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response))
            shown.buttons.push_back(button);
    }
    return shown;
}

void Press(GtkMessageDialog* dialog, BoxButton press)
{
    for (const auto& [button, response] : responses) {
        if (button == press)
            gtk_dialog_response(GTK_DIALOG(dialog), response);
    }
}

} // namespace

void AnswerMessageBox(const std::function<void()>& show, BoxButton press, ShownBox& shown)
{
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (GtkMessageDialog* dialog = OpenMessageDialog()) {
            // Stopped before the response, so no later tick answers a second time.
            poll.Stop();
            shown = Read(dialog);
            Press(dialog, press);
        }
    });
    poll.Start(10);
    show();
}
