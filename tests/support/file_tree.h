// What lies below a folder, for tests that compare a whole published site
// before and after a run.
#pragma once

#include <map>
#include <string>
#include <vector>

// Every entry below folder, links never followed: files by their bytes,
// folders as "name/" with "", links as "-> " + their target. Keys are paths
// relative to folder with "/", in byte order.
std::map<std::string, std::string> FileTree(const std::string& folder);

// The keys of FileTree: the paths alone.
std::vector<std::string> FileList(const std::string& folder);
