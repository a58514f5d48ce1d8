// The system's message box: a text under the program's title, with the icon
// and buttons of its kind, over parent (which may be null) until the user
// answers. On GTK it is wx's message dialog (message_box.cpp). On Windows it
// is the system's own box (message_box_windows.cpp): wx's dialog there is
// the common controls' task dialog, which has no question mark.
#pragma once

#include "platform/ui.h"

#include <wx/defs.h>

#include <string>

class wxWindow;

BoxAnswer ShowMessageBox(wxWindow* parent, const std::string& text, BoxKind kind);

// The answer of a dialog that ended with the wx id of the button pressed.
inline BoxAnswer AnswerOfButton(int id)
{
    switch (id) {
    case wxID_YES:
        return BoxAnswer::Yes;
    case wxID_NO:
        return BoxAnswer::No;
    case wxID_CANCEL:
        return BoxAnswer::Cancel;
    default:
        return BoxAnswer::Ok;
    }
}
