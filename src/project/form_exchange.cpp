#include "project/form_exchange.h"

#include "model/settings.h"
#include "platform/ui.h"
#include "project/project.h"

namespace {

// A file may hold any number for a check box and any extension: the form
// shows a check box as checked for every number but 0, and the first radio
// button for every extension but the second's.
void AsTheControlsShowThem(tnSettings& settings)
{
    settings.HideIgnoredFiles = settings.HideIgnoredFiles != 0 ? 1 : 0;
    settings.HideDefinitions = settings.HideDefinitions != 0 ? 1 : 0;
    if (settings.DefaultExtension != HtmlExtension)
        settings.DefaultExtension = HtmExtension;
}

} // namespace

void ExchangeSettings(tnProject& project, std::string& contentFolder, bool toForm)
{
    tnSettings& settings = project.Settings;
    if (toForm) {
        contentFolder = settings.GetContentFolder();
    } else {
        StoreContentFolder(project, contentFolder);
        AsTheControlsShowThem(settings);
    }
    project.ApplyModifiedRule();
}

void StoreContentFolder(tnProject& project, std::string& folder)
{
    if (CheckContentFolder(folder))
        project.Ui().Message(WholeDriveRefused, BoxKind::Stop);
    project.Settings.SetContentFolder(folder);
}

bool RefusedAsWholeDrive(tnProject& project, const std::string& folder)
{
    if (!NamesWholeDrive(folder))
        return false;
    project.Ui().Message(WholeDriveRefused, BoxKind::Stop);
    return true;
}

void TakeSettingsAsShown(tnProject& project)
{
    std::string folder = project.Settings.GetContentFolder();
    StoreContentFolder(project, folder);
    AsTheControlsShowThem(project.Settings);
}
