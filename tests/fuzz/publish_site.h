// The small content tree that fuzz_publish publishes under every input, and
// whose node keys the seed projects of fuzz_publish name in their rules:
// folders with and without a display page or a banner, pages of both
// extensions, an ignored file and an ignored folder.
#pragma once

#include <string>
#include <utility>
#include <vector>

class TempFolder;

// The content folder's name, which begins every node key.
inline constexpr const char* PublishSiteName = "content";

// The files below the content folder: paths with "/", and their bytes.
const std::vector<std::pair<std::string, std::string>>& PublishSiteFiles();

// Writes every file of the tree into the content folder, a path relative to
// folder.
void MakePublishSite(const TempFolder& folder, const std::string& contentFolder);

// The node key of a path below the content folder.
std::string PublishSiteKey(const std::string& relative);
