#include "editor/form_dialogs.h"

#include "editor/dialogs.h"
#include "editor/form_texts.h"
#include "editor/wx_strings.h"

#include <wx/dirdlg.h>

bool WxFormDialogs::EditTitle(std::string& text)
{
    CTitleDlg dialog(&owner, text);
    return dialog.ShowModal() == wxID_OK;
}

bool WxFormDialogs::EditHeader(std::string& text)
{
    CHeaderDlg dialog(&owner, text);
    return dialog.ShowModal() == wxID_OK;
}

std::optional<std::string> WxFormDialogs::ChooseContentFolder(const std::string& current)
{
    wxDirDialog dialog(&owner, ToWx(FormTexts::ChooseFolderTitle), ToWx(current));
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return FromWx(dialog.GetPath());
}
