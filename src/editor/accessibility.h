// What screen readers and whole-program tests read of a control through
// ATK: its design id, and a name where the control shows none of its own.
#pragma once

#include <functional>
#include <string>

class wxWindow;

void SetAccessibleId(wxWindow& window, int designId);
void SetAccessibleName(wxWindow& window, const std::string& name);

// The control takes its label's text as its name, and the two are related
// (labelled-by and label-for), so that a screen reader announces them
// together.
void LabelBy(wxWindow& control, wxWindow& label);

// A control of ours that draws an up-down control: announced as a spin
// button whose value is value() within minimum to maximum.
void MakeSpinButtonAccessible(wxWindow& control, int minimum, int maximum,
                              std::function<int()> value);
// Tells a screen reader that the spin button's value changed.
void AnnounceValueChanged(wxWindow& control);
