#include "editor/compact_style.h"

// Windows' controls have no minimum size of a theme's: nothing to lift.
void MakeCompact(wxWindow&) {}
