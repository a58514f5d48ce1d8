// GTK's theme gives buttons, entries, spin buttons and tabs minimum sizes
// far above the design's; controls placed at dialog-unit rectangles would be
// clipped. A window marked compact lets its controls take the given sizes.
// Windows' own controls take any size they are given.
#pragma once

class wxWindow;

void MakeCompact(wxWindow& window);

#ifdef __WXGTK__
typedef struct _GtkWidget GtkWidget;

// A style rule for this one widget and its parts, above the application-wide
// compact rule.
void AddWidgetCss(GtkWidget* widget, const char* css);
#endif
