// The box of a question about a list of names ("Generate default folder
// pages?" and the files it would write). A message box would be as wide as
// the longest path, wider than the window, and would break a path where
// GTK likes; here each name is one row of a list that scrolls, under the
// question's own text, and the box opens centred on the window.
#pragma once

#include "platform/ui.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxListBox;

class ListQuestionDialog : public wxDialog {
public:
    // question holds "%1" where the names go; parent may be null.
    ListQuestionDialog(wxWindow* parent, const std::string& question,
                       const std::vector<std::string>& names, BoxKind kind);

    wxListBox& Names() { return *names; }

private:
    wxListBox* names;
};
