#include "tree_rows.h"

#include "editor/file_tree_view.h"

#include <gtk/gtk.h>

namespace {

// wx's GTK model keeps the item's id in the row's iterator.
wxDataViewItem ItemAt(const GtkTreeIter& iter)
{
    return wxDataViewItem(iter.user_data);
}

// Finds item's row below parentRow (nullptr: the top); true when found.
bool FindRow(GtkTreeModel* model, GtkTreeIter* parentRow, const wxDataViewItem& item,
             GtkTreeIter& found)
{
    GtkTreeIter row;
    for (bool more = gtk_tree_model_iter_children(model, &row, parentRow); more;
         more = gtk_tree_model_iter_next(model, &row)) {
        if (ItemAt(row) == item) {
            found = row;
            return true;
        }
        GtkTreeIter below = row;
        if (FindRow(model, &below, item, found))
            return true;
    }
    return false;
}

} // namespace

std::vector<wxDataViewItem> RowsShown(CFileTreeView& view, const wxDataViewItem& parent)
{
    GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(view.GtkGetTreeView()));
    GtkTreeIter parentRow;
    if (parent.IsOk() && !FindRow(model, nullptr, parent, parentRow))
        return {};
    std::vector<wxDataViewItem> rows;
    GtkTreeIter row;
    for (bool more = gtk_tree_model_iter_children(model, &row, parent.IsOk() ? &parentRow : nullptr);
         more; more = gtk_tree_model_iter_next(model, &row))
        rows.push_back(ItemAt(row));
    return rows;
}

tnNode* CursorRow(CFileTreeView& view)
{
    GtkTreeView* tree = GTK_TREE_VIEW(view.GtkGetTreeView());
    GtkTreePath* path = nullptr;
    gtk_tree_view_get_cursor(tree, &path, nullptr);
    GtkTreeIter row;
    const bool found = path && gtk_tree_model_get_iter(gtk_tree_view_get_model(tree), &row, path);
    gtk_tree_path_free(path);
    return found ? view.NodeOf(ItemAt(row)) : nullptr;
}
