// wx draws the tree itself on Windows: its rows are numbered from the top,
// children below their expanded parent, in the order the store's comparison
// gives.
#include "tree_rows.h"

#include "accessible_windows.h"
#include "editor/file_tree_view.h"

namespace {

// The row numbers that the control keeps to itself.
struct NumberedRows : wxDataViewCtrl {
    using wxDataViewCtrl::GetItemByRow;
};

wxDataViewItem ItemAtRow(const wxDataViewCtrl& view, unsigned row)
{
    return (view.*(&NumberedRows::GetItemByRow))(row);
}

} // namespace

std::vector<wxDataViewItem> RowsShown(CFileTreeView& view, const wxDataViewItem& parent)
{
    std::vector<wxDataViewItem> rows;
    for (unsigned row = 0;; ++row) {
        const wxDataViewItem item = ItemAtRow(view, row);
        if (!item.IsOk())
            return rows;
        if (view.GetModel()->GetParent(item) == parent)
            rows.push_back(item);
    }
}

tnNode* CursorRow(CFileTreeView& view)
{
    return view.NodeOf(view.GetCurrentItem());
}

// The test that measures skips without GTK's cells (GtkStep::TreeCells).
ShownColumn MeasureColumn(CFileTreeView&)
{
    return {};
}

// A reader holds the tree's accessible object and the number of the row,
// and asks for its name again.
struct HeldRowText::Held {
    explicit Held(CFileTreeView& view) : tree(static_cast<HWND>(view.GetHWND())) {}
    AccessibleObject tree;
    long row = 0;
};

HeldRowText::HeldRowText(CFileTreeView& view, const std::string& text) : held(new Held(view))
{
    for (long child = 1; child <= held->tree.ChildCount() && !held->row; ++child) {
        if (held->tree.Name(child) == text)
            held->row = child;
    }
}

HeldRowText::~HeldRowText() = default;

bool HeldRowText::Found() const
{
    return held->row != 0;
}

std::string HeldRowText::Read() const
{
    return held->row ? held->tree.Name(held->row) : "";
}
