// Placeholder display pages ("tnFolder") and banners ("tnBanner"), written
// into the content folder for the user to edit.
#pragma once

class tnNode;

// Each sets the folder's DisplayPageName or BannerName once its page is
// written; false, with the field unchanged, when it could not be written.
bool WriteDefaultFolderPage(tnNode& folder);
bool WriteDefaultBanner(tnNode& folder);

// Write what is missing below node (display pages never for the root);
// false when some page could not be written.
bool GenerateMissingFolderPages(tnNode& node);
bool GenerateMissingBanners(tnNode& node);
