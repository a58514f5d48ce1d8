// The rows of the tree pane as the toolkit draws them (tree_rows.cpp for
// GTK's tree view, tree_rows_windows.cpp for wx's own on Windows). The
// control's own store keeps its items in the order they were inserted, but
// the view shows them in whatever order the store's comparison gives: tests
// of what the user sees read the view.
#pragma once

#include <wx/dataview.h>

#include <memory>
#include <string>
#include <vector>

class CFileTreeView;
class tnNode;

// The items of parent's child rows, top to bottom; parent invalid for the
// top level.
std::vector<wxDataViewItem> RowsShown(CFileTreeView& view, const wxDataViewItem& parent);

// The node of the row that has the keyboard cursor, nullptr for none.
tnNode* CursorRow(CFileTreeView& view);

// The tree's one column as drawn: the deepest level among the rows shown
// (the root's is 1), the width the widest of them needs to show its picture
// and label whole, the column's width and the width of the visible part.
struct ShownColumn {
    int deepest = 0;
    int widest = 0;
    int width = 0;
    int visible = 0;
};
// Where the toolkit measures its cells (GtkStep::TreeCells).
ShownColumn MeasureColumn(CFileTreeView& view);

// What a screen reader holds of the row that shows text while it reads on,
// and reads again when told the row changed.
class HeldRowText {
public:
    HeldRowText(CFileTreeView& view, const std::string& text);
    ~HeldRowText();
    HeldRowText(const HeldRowText&) = delete;
    HeldRowText& operator=(const HeldRowText&) = delete;

    // Whether a row showed the text when it was taken.
    bool Found() const;
    // What the reader reads of it now.
    std::string Read() const;

private:
    struct Held;
    std::unique_ptr<Held> held;
};
