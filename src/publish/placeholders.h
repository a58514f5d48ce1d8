// Placeholder display pages ("tnFolder") and banners ("tnBanner"), written
// into the content folder for the user to edit.
#pragma once

#include <string>

class tnNode;

// Whether folder is known to lack the page its field pageName names: what a
// folder that could not be listed holds is unknown, not missing. The offers
// list and the writers write exactly these.
bool IsMissing(const tnNode& folder, const std::string& pageName);

// Each sets the folder's DisplayPageName or BannerName once its page is
// written; false, with the field unchanged, when it could not be written.
bool WriteDefaultFolderPage(tnNode& folder);
bool WriteDefaultBanner(tnNode& folder);

// Write what IsMissing below node (display pages never for the root);
// false when some page could not be written.
bool GenerateMissingFolderPages(tnNode& node);
bool GenerateMissingBanners(tnNode& node);
