#include "editor/form/dialogs.h"

#include "editor/dialogs.h"
#include "editor/form/texts.h"
#include "editor/wx_strings.h"

#include <wx/dirdlg.h>
#include <wx/toplevel.h>

namespace {

// The dialogs belong to the main window and open centred over it, as the
// About box does, not over the form's pane.
wxWindow* MainWindowOf(wxWindow& owner)
{
    return wxGetTopLevelParent(&owner);
}

} // namespace

bool WxFormDialogs::EditTitle(std::string& text)
{
    CTitleDlg dialog(MainWindowOf(owner), text);
    return dialog.ShowModal() == wxID_OK;
}

bool WxFormDialogs::EditHeader(std::string& text)
{
    CHeaderDlg dialog(MainWindowOf(owner), text);
    return dialog.ShowModal() == wxID_OK;
}

std::optional<std::string> WxFormDialogs::ChooseContentFolder(const std::string& current)
{
    wxDirDialog dialog(MainWindowOf(owner), ToWx(FormTexts::ChooseFolderTitle), ToWx(current));
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return FromWx(dialog.GetPath());
}
