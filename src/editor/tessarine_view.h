// The right pane of the main window: the site editor form, in which the
// settings, the rule lists and the selected node are edited.
#pragma once

#include "model/project.h"

#include <wx/panel.h>

class CTessarineView : public wxPanel, public tnView {
public:
    explicit CTessarineView(wxWindow* parent);
};
