// Titles from names: the ordering prefix dropped, proxy sequences replaced.
#pragma once

#include <string>

class tnSettings;

// Replaces every occurrence of search in text, scanning from the left; the
// replacement is never searched again. An empty search changes nothing.
void ReplaceAllIn(std::string& text, const std::string& search, const std::string& replacement);

// The title of a name under the ordering and proxy settings.
std::string DeriveTitle(const std::string& name, const tnSettings& settings);
// The title of a name that carries no ordering characters: the proxies
// replaced, nothing dropped.
std::string ReplaceProxies(std::string name, const tnSettings& settings);
