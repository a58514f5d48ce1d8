#include "editor/compact_style.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace {

constexpr char compactClass[] = "tessarine-compact";

constexpr char compactCss[] = R"(
.tessarine-compact button, .tessarine-compact entry, .tessarine-compact spinbutton,
.tessarine-compact notebook tab {
    min-height: 0;
    min-width: 0;
    padding: 1px 2px;
}
.tessarine-compact scrollbar slider {
    min-width: 4px;
    min-height: 4px;
}
)";

// One provider for the whole screen; the rule only reaches marked windows.
void InstallCompactRule()
{
    static const bool installed = [] {
        GtkCssProvider* provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(provider, compactCss, -1, nullptr);
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                                  GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        g_object_unref(provider);
        return true;
    }();
    (void)installed;
}

} // namespace

void MakeCompact(wxWindow& window)
{
    InstallCompactRule();
    gtk_style_context_add_class(gtk_widget_get_style_context(window.GetHandle()), compactClass);
}

void AddWidgetCss(GtkWidget* widget, const char* css)
{
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css, -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                   GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
    g_object_unref(provider);
}
