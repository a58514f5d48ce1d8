#include "editor/document.h"

#include "editor/file_chooser.h"
#include "editor/texts.h"
#include "platform/ui.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Absolute(const std::string& path)
{
    return fs::absolute(fs::u8path(path)).lexically_normal().u8string();
}

// The read-only attribute of the design: nobody may write the file, or we
// may not. On Windows the attribute itself is all there is, and it shows as
// the permissions' write bits.
bool IsWritableFile(const std::string& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(fs::u8path(path), error);
    if (error || !fs::is_regular_file(status))
        return false;
    const fs::perms anyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const bool writable = (status.permissions() & anyWrite) != fs::perms::none;
#ifdef _WIN32
    return writable;
#else
    return writable && access(path.c_str(), W_OK) == 0;
#endif
}

std::string WithDefaultExtension(const std::string& path)
{
    if (fs::u8path(path).extension().empty())
        return path + Texts::ProjectFileExtension;
    return path;
}

} // namespace

CTessarineDoc::CTessarineDoc(FileChooser& chooser, wxConfigBase& config, UserInterface& ui)
    : chooser(chooser), recent(config), project(ui), title(Texts::Untitled)
{
}

std::string CTessarineDoc::Caption() const
{
    return title + Texts::CaptionSeparator + Texts::AppTitle;
}

void CTessarineDoc::AttachViews(std::vector<tnView*> views)
{
    project.AttachViews(std::move(views));
}

void CTessarineDoc::DetachViews()
{
    project.DetachViews();
}

bool CTessarineDoc::Start(const std::string& fileName)
{
    if (!StartForPublish(fileName))
        return false;
    project.InitialUpdate();
    return true;
}

bool CTessarineDoc::StartForPublish(const std::string& fileName)
{
    const bool isFile = IsProjectFile(fileName);
    const std::string path = fileName.empty() ? fileName : Absolute(fileName);
    if (!OpenStartProject(project, path))
        return false;
    SetDocumentFile(isFile ? path : "");
    return true;
}

void CTessarineDoc::New()
{
    if (!SaveModified())
        return;
    project.OnNewDocument();
    SetDocumentFile("");
    project.InitialUpdate();
}

void CTessarineDoc::Open()
{
    if (!SaveModified())
        return;
    if (const std::optional<std::string> path = chooser.ChooseFileToOpen())
        Load(Absolute(*path));
}

void CTessarineDoc::OpenRecent()
{
    const std::optional<std::string> path = recent.Path();
    if (!path || !SaveModified())
        return;
    if (!Load(*path)) {
        recent.Forget();
        Changed();
    }
}

void CTessarineDoc::OpenPath(const std::string& path)
{
    if (SaveModified())
        Load(Absolute(path));
}

bool CTessarineDoc::Save()
{
    return NeedsSaveAs() ? SaveAs() : Store(pathName);
}

bool CTessarineDoc::SaveAs()
{
    const std::optional<std::string> chosen =
        chooser.ChooseFileToSave(pathName.empty() ? ProposedFileName() : pathName);
    if (!chosen)
        return false;
    return Store(WithDefaultExtension(Absolute(*chosen)));
}

bool CTessarineDoc::SaveModified()
{
    project.RefreshModifiedFlag();
    if (!project.IsModified())
        return true;
    switch (project.Ui().Message(WithValue(Texts::SaveChanges, "%1", title), BoxKind::YesNoCancel)) {
    case BoxAnswer::Yes:
        return Save();
    case BoxAnswer::No:
        return true;
    default:
        return false;
    }
}

bool CTessarineDoc::Load(const std::string& path)
{
    std::error_code why;
    const OpenResult result = OpenProject(project, path, &why);
    if (result == OpenResult::Opened) {
        SetDocumentFile(path);
        project.InitialUpdate();
        return true;
    }
    project.Ui().Message(OpenFailureMessage(result, path, why), BoxKind::Exclamation);
    // A load that began reading has left a new project with the defaults.
    if (result == OpenResult::BadFormat) {
        SetDocumentFile("");
        project.InitialUpdate();
    }
    return false;
}

bool CTessarineDoc::Store(const std::string& path)
{
    std::error_code why;
    const SaveResult result = SaveProject(project, path, &why);
    if (result != SaveResult::Saved) {
        project.Ui().Message(SaveFailureMessage(result, path, why), BoxKind::Exclamation);
        return false;
    }
    SetDocumentFile(path);
    return true;
}

// A file read with another version's defaults is not overwritten without
// asking where to save, like a read-only one.
bool CTessarineDoc::NeedsSaveAs() const
{
    return pathName.empty() || project.ReadOtherVersion() || !IsWritableFile(pathName);
}

std::string CTessarineDoc::ProposedFileName() const
{
    return title.substr(0, title.find_first_of(" #%;/\\")) + Texts::ProjectFileExtension;
}

void CTessarineDoc::SetDocumentFile(const std::string& path)
{
    pathName = path;
    title = path.empty() ? Texts::Untitled : fs::u8path(path).filename().u8string();
    if (!path.empty())
        recent.Remember(path);
    Changed();
}

void CTessarineDoc::Changed()
{
    if (StateChanged)
        StateChanged();
}
