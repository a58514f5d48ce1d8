// Steps of the window's tests that read GTK's own objects, which have no
// counterpart in wxWidgets' port to Windows. Where the window is drawn with
// other controls, the test is skipped with the reason, said the same way by
// every test that takes the step: SKIP_WITHOUT(step) of posix_steps.h.
#pragma once

#include "support/posix_steps.h"

enum class GtkStep {
    TreeCells,      // the cell areas and renderers of GTK's tree view
};

// Why the window on this system cannot take step; nullptr where it can.
const char* WhyWithout(GtkStep step);
