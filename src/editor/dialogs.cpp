#include "editor/dialogs.h"

#include "editor/accessibility.h"
#include "editor/compact_style.h"
#include "editor/dialog_units.h"
#include "editor/program_icon.h"
#include "editor/texts.h"
#include "editor/wx_strings.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const TextDialogLayout titleLayout = {
    {178, 55},           {7, 17, 164, 12}, {70, 34, 50, 14}, {121, 34, 50, 14},
    {7, 7, 164, 10},     false,            Texts::TitleDialogLabel,
};

const TextDialogLayout headerLayout = {
    {245, 101},          {7, 17, 231, 55}, {137, 80, 50, 14}, {188, 80, 50, 14},
    {7, 7, 231, 10},     true,             Texts::HeaderDialogLabel,
};

const wxSize aboutSize(217, 36);
const wxRect aboutIcon(9, 8, 21, 20);
const wxRect aboutText(40, 8, 119, 8);
const wxRect aboutOk(178, 7, 32, 14);

// A modal dialog with the small font, its controls free to take the sizes
// given.
void PrepareDialog(wxDialog& dialog, const wxSize& units)
{
    dialog.SetFont(DialogFont());
    MakeCompact(dialog);
    dialog.SetClientSize(DialogUnitsToPixels(units, dialog));
}

wxButton* AddButton(wxDialog& dialog, wxWindowID id, int designId, const char* label,
                    const wxRect& units)
{
    auto* button = new wxButton(&dialog, id, ToWx(label));
    button->SetSize(DialogUnitsToPixels(units, dialog));
    SetAccessibleId(*button, designId);
    return button;
}

wxStaticText* AddLabel(wxDialog& dialog, const char* text, const wxRect& units)
{
    auto* label = new wxStaticText(&dialog, wxID_ANY, wxString());
    label->SetLabelText(ToWx(text));
    label->SetSize(DialogUnitsToPixels(units, dialog));
    return label;
}

} // namespace

TextEditDialog::TextEditDialog(wxWindow* parent, std::string& callerText,
                               const TextDialogLayout& layout)
    : wxDialog(parent, wxID_ANY, ToWx(Texts::DialogCaption)),
      callerText(callerText)
{
    PrepareDialog(*this, layout.size);
    // Multi-line: the field takes Enter for a new line instead of the
    // default button.
    const long style = layout.multiLine ? wxTE_MULTILINE | wxTE_PROCESS_ENTER : 0;
    edit = new wxTextCtrl(this, DialogId::Edit, wxString(), wxDefaultPosition, wxDefaultSize,
                          style);
    edit->SetSize(DialogUnitsToPixels(layout.edit, *this));
    SetAccessibleId(*edit, DialogId::Edit);
    AddButton(*this, wxID_OK, DialogId::Ok, Texts::OkButton, layout.ok)->SetDefault();
    AddButton(*this, wxID_CANCEL, DialogId::Cancel, Texts::CancelButton, layout.cancel);
    // The prompt names the field for a screen reader.
    LabelBy(*edit, *AddLabel(*this, layout.labelText, layout.label));
    CentreOnParent();
    edit->SetFocus();
}

bool TextEditDialog::TransferDataToWindow()
{
    edit->ChangeValue(ToWx(callerText));
    return true;
}

bool TextEditDialog::TransferDataFromWindow()
{
    callerText = WithCrLfLineBreaks(FromWx(edit->GetValue()));
    return true;
}

CTitleDlg::CTitleDlg(wxWindow* parent, std::string& callerText)
    : TextEditDialog(parent, callerText, titleLayout)
{
}

CHeaderDlg::CHeaderDlg(wxWindow* parent, std::string& callerText)
    : TextEditDialog(parent, callerText, headerLayout)
{
}

CAboutDlg::CAboutDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, ToWx(Texts::AboutCaption))
{
    PrepareDialog(*this, aboutSize);
    auto* icon = new wxStaticBitmap(this, wxID_ANY, ProgramIcon());
    icon->SetSize(DialogUnitsToPixels(aboutIcon, *this));
    AddLabel(*this, Texts::AboutLine, aboutText);
    AddButton(*this, wxID_OK, DialogId::Ok, Texts::OkButton, aboutOk)->SetDefault();
    CentreOnParent();
}
