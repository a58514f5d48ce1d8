// The binding of the form's controls to its values: reading them with the
// checks, in binding order, and writing them without raising a change
// notification.
#pragma once

#include "project/form_values.h"

#include <string>
#include <unordered_map>

class OrderSpin;
class wxWindow;

using ControlMap = std::unordered_map<int, wxWindow*>;

inline constexpr int OrderingCharsMinimum = 0;
inline constexpr int OrderingCharsMaximum = 3;

// The limit on the number of characters of the edit id, 0 for none.
int CharacterLimit(int id);

// Reads every bound control into values in binding order. At the first
// value that fails its check: the message, the focus on that control, and
// false; the values read before it keep what was read.
bool ReadControls(tnFormValues& values, const ControlMap& controls);
// Writes every value into its control, touching only controls whose content
// differs, and moves the spin to the ordering-chars value.
void WriteControls(const tnFormValues& values, const ControlMap& controls, OrderSpin& spin);

