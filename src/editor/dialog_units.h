// Placing controls at the design's dialog-unit rectangles. The design's
// units are fixed: 1 unit is 1.5 px across and 1.625 px down at 96 dpi.
// GTK's font metrics (ConvertDialogToPixels) would make every dialog and the
// form far wider than the room the main window leaves them.
#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>

class wxWindow;

// units in dialog units, the result in window's pixels. Neighbouring
// rectangles stay neighbours: each edge is rounded, not each size.
wxRect DialogUnitsToPixels(const wxRect& units, const wxWindow& window);
wxSize DialogUnitsToPixels(const wxSize& units, const wxWindow& window);

// The one small font of the form and the dialogs; every label fits its
// rectangle in it.
wxFont DialogFont();
