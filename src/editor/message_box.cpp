#include "editor/message_box.h"

#include "editor/texts.h"
#include "editor/wx_strings.h"

#include <wx/msgdlg.h>

namespace {

long DialogStyle(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Plain:
        // Without an icon flag GTK would pick the information icon itself.
        return wxOK | wxICON_NONE;
    case BoxKind::Information:
        return wxOK | wxICON_INFORMATION;
    case BoxKind::OkCancel:
        return wxOK | wxCANCEL | wxICON_EXCLAMATION;
    case BoxKind::YesNo:
        return wxYES_NO | wxICON_QUESTION;
    case BoxKind::Stop:
        return wxOK | wxICON_ERROR;
    case BoxKind::Exclamation:
        return wxOK | wxICON_EXCLAMATION;
    case BoxKind::YesNoCancel:
        return wxYES_NO | wxCANCEL | wxICON_QUESTION;
    }
    return wxOK;
}

} // namespace

BoxAnswer ShowMessageBox(wxWindow* parent, const std::string& text, BoxKind kind)
{
    wxMessageDialog dialog(parent, ToWx(text), ToWx(Texts::AppTitle), DialogStyle(kind));
    return AnswerOfButton(dialog.ShowModal());
}
