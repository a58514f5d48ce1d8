#include "gtk_steps.h"

const char* WhyWithout(GtkStep)
{
    return nullptr;
}
