// Style rules for single controls of the form where GTK's theme would make
// them larger than their rectangles, or take room their texts need.
#pragma once

class wxWindow;

// A picture button as large as its design picture: GTK's frame with no
// padding around the symbol.
void FitPictureToButton(wxWindow& button);
// Check boxes and radio buttons: a smaller indicator, so that the caption
// keeps its room in the short rectangles of the form.
void UseSmallIndicator(wxWindow& button);
