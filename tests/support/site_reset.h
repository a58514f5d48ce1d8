// A site made ready for a test: the common first step of the tests that
// build or index a tree.
#pragma once

#include <string>

struct tnSite;

// Resets the site's settings store and rule tables to their defaults, with
// the content folder at contentFolder.
void ResetSiteTo(tnSite& site, const std::string& contentFolder);
