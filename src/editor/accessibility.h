// What screen readers and whole-program tests read of a control through
// ATK: its design id, and a name where the control shows none of its own.
#pragma once

#include <string>

class wxWindow;

void SetAccessibleId(wxWindow& window, int designId);
void SetAccessibleName(wxWindow& window, const std::string& name);
