// The exchange of the settings store with the site editor form. The form
// shows every setting straight from the store and hands it straight back;
// of its own it holds only the content folder, typed whole, until the
// exchange checks it and splits it into the store's two settings. A file's
// settings are taken as the form shows them when they are read, so that a
// project publishes the same bytes with a display and without one.
#pragma once

#include <string>

class tnProject;

// The default extensions that the form offers, one radio button each.
inline constexpr char HtmExtension[] = ".htm";
inline constexpr char HtmlExtension[] = ".html";

// toForm: contentFolder := the store's content folder. Otherwise into the
// store: contentFolder as StoreContentFolder takes it, and the check box
// and radio button settings as their controls show them. Either way the
// project's modified rule follows.
void ExchangeSettings(tnProject& project, std::string& contentFolder, bool toForm);

// The one way a content folder enters the store, typed, chosen, named on
// the command line or read from a file: one trailing separator dropped, a
// whole drive refused with WholeDriveRefused and the default folder in its
// place (folder keeps the path stored), split into the store's two settings.
void StoreContentFolder(tnProject& project, std::string& folder);

// A folder chosen in the folder dialog, which ends in no separator: true,
// with WholeDriveRefused told, when it names a whole drive.
bool RefusedAsWholeDrive(tnProject& project, const std::string& folder);

// The settings just read from a file, as the form would show them and hand
// them back: a run without a display publishes what the window would.
void TakeSettingsAsShown(tnProject& project);
