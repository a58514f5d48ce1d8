// The form's picture buttons: refresh (1044), home page (1112) and the
// folder chooser (1031), each sized to its picture.
#pragma once

class wxBitmapButton;
class wxPoint;
class wxWindow;

// A picture button of the form with the pictures of id, its top left corner
// at position, as large as its picture; nullptr for an id without pictures.
wxBitmapButton* CreatePictureButton(wxWindow& parent, int id, const wxPoint& position);
