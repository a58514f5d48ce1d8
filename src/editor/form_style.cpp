#include "editor/form_style.h"

#include <gtk/gtk.h>
#include <wx/window.h>

void AddWidgetCss(GtkWidget* widget, const char* css)
{
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css, -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                   GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
    g_object_unref(provider);
}

void FitPictureToButton(wxWindow& button)
{
    AddWidgetCss(button.GetHandle(), "button { padding: 0; min-width: 0; min-height: 0; }");
}

void UseSmallIndicator(wxWindow& button)
{
    AddWidgetCss(button.GetHandle(),
                 "checkbutton, radiobutton { padding: 0; min-height: 0; }"
                 " check, radio { min-width: 10px; min-height: 10px;"
                 " margin: 0 3px 0 0; -gtk-icon-transform: scale(0.75); }");
}
