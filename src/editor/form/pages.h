// The form's two pages and every control on them, each at its rectangle
// with its caption, limit, tool tip and accessible id.
#pragma once

#include "editor/form/binding.h"

class OrderSpin;
class wxNotebook;

struct FormPages {
    wxNotebook* tabs = nullptr;
    OrderSpin* spin = nullptr;
    // Every control by its design id, group boxes and labels included.
    ControlMap controls;
};

// Builds the tab control with the pages "Basic" and "Advanced" on form.
// The controls lie at their rectangles in form's coordinates whatever room
// the tabs themselves take.
FormPages BuildFormPages(wxWindow& form);
