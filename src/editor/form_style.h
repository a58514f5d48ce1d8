// Style rules for single controls of the form where GTK's theme would make
// them larger than their rectangles.
#pragma once

class wxWindow;

// The picture draws the button's whole face, edge included: no frame or
// padding of GTK's around it.
void DrawWithoutFrame(wxWindow& button);
// Check boxes and radio buttons: a smaller indicator, so that the caption
// keeps its room in the short rectangles of the form.
void UseSmallIndicator(wxWindow& button);
