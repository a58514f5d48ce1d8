// The data exchange of the form's controls with the settings they show
// (their rows in controls.cpp): reading them with the checks, and writing
// them without raising a change notification.
#pragma once

#include <string>
#include <unordered_map>

class OrderSpin;
class UserInterface;
class tnSettings;
class wxWindow;

using ControlMap = std::unordered_map<int, wxWindow*>;

inline constexpr int OrderingCharsMinimum = 0;
inline constexpr int OrderingCharsMaximum = 3;

// The limit on the number of characters of the edit id, 0 for none.
int CharacterLimit(int id);

// Reads every control that shows a setting into it, and the content folder
// field, which holds its path whole until the exchange splits it, into
// contentFolder; the checked fields first, in the order of their checks. At
// the first value that fails its check: the message, the focus on that
// control, and false; the values read before it keep what was read, the
// others what they held. ui shows the message.
bool ReadControls(UserInterface& ui, const ControlMap& controls, tnSettings& settings,
                  std::string& contentFolder);
// Shows settings and contentFolder in every bound control, touching only
// controls whose content differs, and moves the spin to the ordering-chars
// value.
void WriteControls(const ControlMap& controls, const tnSettings& settings,
                   const std::string& contentFolder, OrderSpin& spin);
// Shows text in field, an edit, raising no change notification.
void ShowText(wxWindow& field, const std::string& text);

