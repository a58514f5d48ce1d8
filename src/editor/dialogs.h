// The small modal dialogs: the title and header dialogs, which edit a text
// of the caller's, and the About dialog.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

// Where the controls of a text dialog lie, in dialog units.
struct TextDialogLayout {
    wxSize size;
    wxRect edit;
    wxRect ok;
    wxRect cancel;
    wxRect label;
    bool multiLine;
    const char* labelText;
};

// OK stores the typed text into the caller's text, every line break as
// "\r\n"; Cancel, Esc and the close box leave the caller's text as it was.
class TextEditDialog : public wxDialog {
public:
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

protected:
    TextEditDialog(wxWindow* parent, std::string& callerText, const TextDialogLayout& layout);

private:
    std::string& callerText;
    wxTextCtrl* edit;
};

// Template 152: one line; Enter presses OK.
class CTitleDlg : public TextEditDialog {
public:
    CTitleDlg(wxWindow* parent, std::string& callerText);
};

// Template 156: several lines; Enter starts a new line.
class CHeaderDlg : public TextEditDialog {
public:
    CHeaderDlg(wxWindow* parent, std::string& callerText);
};

// Template 100: the program's icon, name and version.
class CAboutDlg : public wxDialog {
public:
    explicit CAboutDlg(wxWindow* parent);
};

// The design ids of the dialogs' controls.
namespace DialogId {
enum : int { Ok = 1, Cancel = 2, Edit = 1046 };
}
