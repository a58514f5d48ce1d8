// Style rules for single controls of the window where GTK's theme would make
// them larger than their rectangles, or take room their texts need.
#pragma once

class wxWindow;
typedef struct _GtkWidget GtkWidget;

// A style rule for this one widget and its parts, above the application-wide
// compact rule.
void AddWidgetCss(GtkWidget* widget, const char* css);

// A picture button as large as its design picture: GTK's frame with no
// padding around the symbol.
void FitPictureToButton(wxWindow& button);
// Check boxes and radio buttons: a smaller indicator, so that the caption
// keeps its room in the short rectangles of the form.
void UseSmallIndicator(wxWindow& button);
