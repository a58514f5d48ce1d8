#include "editor/form/style.h"

#include <wx/window.h>

// Windows draws a picture button's frame around its picture, and check
// boxes and radio buttons with the system's small indicator: the design's
// rectangles hold them as they are.
void FitPictureToButton(wxWindow&) {}

void UseSmallIndicator(wxWindow&) {}
