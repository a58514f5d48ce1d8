// Placeholder display pages ("tnFolder") and banners ("tnBanner"), written
// into the content folder for the user to edit.
#pragma once

#include <string>

class tnNode;
class UserInterface;

// Whether a placeholder goes into folder, whose page pageName names: the page
// is known to be missing (what a folder that could not be listed holds is
// unknown), and the folder really lies inside the content folder (a linked
// folder elsewhere is published but never written into). The offers list
// and the writers write exactly these.
bool NeedsPlaceholder(const tnNode& folder, const std::string& pageName);

// Each sets the folder's DisplayPageName or BannerName once its page is
// written; false, with the field unchanged, when it could not be written,
// which ui is told.
bool WriteDefaultFolderPage(tnNode& folder, UserInterface& ui);
bool WriteDefaultBanner(tnNode& folder, UserInterface& ui);

// Write what NeedsPlaceholder below node (display pages never for the root);
// false when some page could not be written.
bool GenerateMissingFolderPages(tnNode& node, UserInterface& ui);
bool GenerateMissingBanners(tnNode& node, UserInterface& ui);
