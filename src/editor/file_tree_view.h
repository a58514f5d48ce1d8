// The left pane of the main window, where the project's site tree is shown.
#pragma once

#include "model/project.h"

#include <wx/panel.h>

class CFileTreeView : public wxPanel, public tnView {
public:
    explicit CFileTreeView(wxWindow* parent);
};
