// The program's icon, 32 px, for the main window and the About dialog.
#pragma once

#include <wx/bitmap.h>

wxBitmap ProgramIcon();
