// The files a save writes beside its project before moving one over it:
// named after the project, a mark and letters nobody can guess, so that
// nobody who may create files in the folder can have put one there first,
// and a later save knows the files that saves killed before their move left.
#pragma once

#include <string>
#include <vector>

// A new name for a save's file beside target at each call.
std::string UnguessableSaveName(const std::string& target);

// The files beside target named as its saves name theirs: files only, never
// a folder or a link.
std::vector<std::string> SaveFilesBeside(const std::string& target);
