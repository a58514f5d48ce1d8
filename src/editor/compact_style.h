// GTK's theme gives buttons, entries, spin buttons and tabs minimum sizes
// far above the design's; controls placed at dialog-unit rectangles would be
// clipped. A window marked compact lets its controls take the given sizes.
#pragma once

class wxWindow;
typedef struct _GtkWidget GtkWidget;

void MakeCompact(wxWindow& window);

// A style rule for this one widget and its parts, above the application-wide
// compact rule.
void AddWidgetCss(GtkWidget* widget, const char* css);
