// A project file as the window saves one.
#pragma once

#include <functional>
#include <string>

class tnProject;

// Saves at path a project of the default settings and rules for
// contentFolder, first changed by change, then indexed as the window indexes
// it: the home page is chosen, so that opening the file again changes
// nothing and no save prompt stands in the way. Returns path.
std::string SaveIndexedProject(const std::string& path, const std::string& contentFolder,
                               const std::function<void(tnProject&)>& change = {});
