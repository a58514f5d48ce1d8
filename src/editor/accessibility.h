// What screen readers and whole-program tests read of a control through
// ATK: its design id, and a name where the control shows none of its own.
#pragma once

#include <functional>
#include <string>

class wxDataViewCtrl;
class wxDataViewItem;
class wxWindow;

void SetAccessibleId(wxWindow& window, int designId);
void SetAccessibleName(wxWindow& window, const std::string& name);
// A window that wx draws as a status bar is a plain panel to ATK: a screen
// reader's "read the status bar" finds it only by this role.
void MakeStatusBarRole(wxWindow& window);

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

// What a screen reader says of the picture of a tree's row: describe gives
// the text for an item's picture (a text that lives as long as the program),
// or nullptr for none. It is asked only as a screen reader reads a row and
// again when the row changes while it is read.
void DescribeRowPictures(wxDataViewCtrl& tree,
                         std::function<const char*(const wxDataViewItem&)> describe);
