// The rows of the tree pane as GTK draws them. The control's own store
// keeps its items in the order they were inserted, but the view shows them
// in whatever order the store's comparison gives: tests of what the user
// sees read the view.
#pragma once

#include <wx/dataview.h>

#include <vector>

class CFileTreeView;
class tnNode;

// The items of parent's child rows, top to bottom; parent invalid for the
// top level.
std::vector<wxDataViewItem> RowsShown(CFileTreeView& view, const wxDataViewItem& parent);

// The node of the row that has GTK's keyboard cursor, nullptr for none.
tnNode* CursorRow(CFileTreeView& view);
