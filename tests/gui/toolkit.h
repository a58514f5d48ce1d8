// What the window's tests do through the toolkit beneath wxWidgets: GTK
// (toolkit.cpp) or Windows' own controls (toolkit_windows.cpp). Keys are
// typed as the user types them, through the system's keyboard handling,
// wx's handlers and the focused control's own; the system's events are
// handled without a main loop; and what the accessibility interface and
// the native controls tell is read from them.
#pragma once

#include <wx/gdicmn.h>

#include <string>

class wxDataViewCtrl;
class wxTextCtrl;
class wxTopLevelWindow;
class wxWindow;

// Types key, a wx key code (WXK_TAB, WXK_F1, 'S' for the letter s), with
// modifiers (wxMOD_SHIFT, wxMOD_CONTROL) into window's top-level window,
// which hands it to its focused control. Returns once the key is handled.
void PressKey(wxWindow& window, int key, int modifiers = 0);

// The text control holds, as the system holds it: a multi-line field's line
// breaks as CR LF on Windows, which wx's GetValue gives as LF.
std::string TextIn(wxTextCtrl& control);

// Handles the system's events that are waiting: layout, painting, focus.
void DispatchSystemEvents();

// Asks the system to make window the active one; it may take a while.
void RequestActivation(wxTopLevelWindow& window);

// The id a screen reader or a whole-program test reads of control.
std::string AccessibleId(wxWindow& control);
// The name a screen reader reads of control.
std::string AccessibleName(wxWindow& control);

// Whether the user can resize the window with its frame.
bool IsResizable(wxTopLevelWindow& window);

// As a mouse click on button does: it takes the focus and is pressed.
void ClickButton(wxWindow& button);

// Whether the tree's rows hold the keyboard focus.
bool TreeHasFocus(wxDataViewCtrl& tree);

// Whether control is a one-line text field that shows a selection.
bool ShowsASelection(wxWindow& control);

// Whether button is drawn with the toolkit's own frame and face.
bool HasTheToolkitsButtonFrame(wxWindow& button);

// Where window's outer top left corner lies on the screen (wxMSW's
// GetScreenPosition gives a bordered control's client area instead).
wxPoint OuterScreenPosition(wxWindow& window);

// Saves what the screen shows of window, once painted, to path as PNG.
void SaveScreenshot(wxWindow& window, const std::string& path);
