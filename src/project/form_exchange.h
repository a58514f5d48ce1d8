// The exchange of the settings store with the site editor form. The form
// shows every setting straight from the store and hands it straight back;
// of its own it holds only the content folder, typed whole, until the
// exchange checks it and splits it into the store's two settings. The
// window's form and the run without a display both exchange through here,
// so that a project publishes the same bytes either way.
#pragma once

#include <string>

class tnProject;

// The default extensions that the form offers, one radio button each.
inline constexpr char HtmExtension[] = ".htm";
inline constexpr char HtmlExtension[] = ".html";

// toForm: contentFolder := the store's content folder. Otherwise into the
// store: contentFolder, with one trailing separator dropped and a whole
// drive refused (contentFolder keeps the path stored), and the check box
// and radio button settings as their controls show them. Either way the
// project's modified rule follows.
void ExchangeSettings(tnProject& project, std::string& contentFolder, bool toForm);
