#include "gtk_steps.h"

const char* WhyWithout(GtkStep step)
{
    switch (step) {
    case GtkStep::TreeCells:
        return "wx draws the tree on Windows itself: there are no GTK cells to measure";
    }
    return "a GTK step";
}
