#include "editor/file_chooser.h"

#include "editor/texts.h"
#include "editor/wx_strings.h"

#include <wx/app.h>
#include <wx/filedlg.h>

#include <filesystem>

namespace {

std::optional<std::string> RunFileDialog(wxFileDialog& dialog)
{
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return FromWx(dialog.GetPath());
}

} // namespace

std::optional<std::string> WxFileChooser::ChooseFileToOpen()
{
    wxFileDialog dialog(wxTheApp->GetTopWindow(), ToWx(Texts::OpenDialogTitle), wxString(),
                        wxString(), ToWx(Texts::ProjectFileWildcard),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return RunFileDialog(dialog);
}

std::optional<std::string> WxFileChooser::ChooseFileToSave(const std::string& proposal)
{
    const std::filesystem::path proposed = std::filesystem::u8path(proposal);
    wxFileDialog dialog(wxTheApp->GetTopWindow(), ToWx(Texts::SaveAsDialogTitle),
                        ToWx(proposed.parent_path().u8string()),
                        ToWx(proposed.filename().u8string()), ToWx(Texts::ProjectFileWildcard),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    return RunFileDialog(dialog);
}
