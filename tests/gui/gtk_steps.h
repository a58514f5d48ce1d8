// Steps of the window's tests that read what GTK draws, or wx draws itself
// on GTK, and that have no counterpart where wx uses Windows' own controls.
// There the test is skipped with the reason, said the same way by every test
// that takes the step: SKIP_WITHOUT(step) of posix_steps.h.
#pragma once

#include "support/posix_steps.h"

enum class GtkStep {
    TreeCells,      // the cell areas and renderers of GTK's tree view
    WaitBoxWindow,  // the box of a wait, found and cancelled as one of wx's windows
};

// Why the window on this system cannot take step; nullptr where it can.
const char* WhyWithout(GtkStep step);
