#include "gtk_steps.h"

const char* WhyWithout(GtkStep step)
{
    switch (step) {
    case GtkStep::TreeCells:
        return "wx draws the tree on Windows itself: there are no GTK cells to measure";
    case GtkStep::WaitBoxWindow:
        return "wx shows the box of a wait on Windows as the system's task dialog, run on a "
               "thread of its own: it is none of wx's windows";
    }
    return "a GTK step";
}
