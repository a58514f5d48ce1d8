/*
 * Asks GTK's tree view itself what the tree pane shows: its model for the rows, its cursor for the
 * current row, its cell renderers for widths and its accessible objects for texts. Model rows
 * become items through the id in their iterator, and the view turns the cursor's item into a node.
 * A held text is one accessible cell whose reference lasts as long as its holder, so its name can
 * be read again after the tree has changed.
 */
#include "tree_rows.h"

#include "editor/file_tree_view.h"

#include <gtk/gtk.h>

#include <algorithm>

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
    // Depth first: a row is compared before the rows below it are searched. When nothing matches,
    // found is left as it was.
    GtkTreeIter row;
    for (bool more = gtk_tree_model_iter_children(model, &row, parentRow); more;
         more = gtk_tree_model_iter_next(model, &row)) {
        if (ItemAt(row) == item) {
            found = row;
            return true;
        }
        // The recursion gets a copy as its parent, so row keeps its place for the step to the next
        // sibling.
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
    // An invalid parent needs no search and stands for the top level. A valid one without a row
    // gives an empty list.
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
    // The caller owns the path GTK hands out, and it is null when no row has the cursor. The
    // iterator does not depend on it, so the path can go before the row is used.
    gtk_tree_view_get_cursor(tree, &path, nullptr);
    GtkTreeIter row;
    const bool found = path && gtk_tree_model_get_iter(gtk_tree_view_get_model(tree), &row, path);
    gtk_tree_path_free(path);
    return found ? view.NodeOf(ItemAt(row)) : nullptr;
}

ShownColumn MeasureColumn(CFileTreeView& view)
{
    // GTK's walk takes a plain function, so its lambda captures nothing and gets the tree and the
    // results through the data pointer.
    struct Walk {
        GtkTreeView* tree;
        ShownColumn shown;
    } walk{GTK_TREE_VIEW(view.GtkGetTreeView()), {}};
    GtkTreeViewColumn* column = gtk_tree_view_get_column(walk.tree, 0);
    gtk_tree_model_foreach(
        gtk_tree_view_get_model(walk.tree),
        [](GtkTreeModel* model, GtkTreePath* path, GtkTreeIter* iter, gpointer data) -> gboolean {
            auto& walk = *static_cast<Walk*>(data);
            GtkTreeViewColumn* column = gtk_tree_view_get_column(walk.tree, 0);
            GdkRectangle cell;
            gtk_tree_view_get_cell_area(walk.tree, path, column, &cell);
            // GTK gives height 0 for a row that is not displayed, as below a collapsed one.
            // Returning FALSE goes on with the walk, where TRUE would end it.
            if (cell.height == 0)
                return FALSE;
            walk.shown.deepest = std::max(walk.shown.deepest, gtk_tree_path_get_depth(path));
            // The column has one set of renderers for its rows. Without loading this row's values,
            // the widths would be those of whichever row was loaded last.
            gtk_tree_view_column_cell_set_cell_data(column, model, iter, FALSE, FALSE);
            // Starts where the row's cells begin, so indentation counts: x 40, a picture of 16 and
            // a label of 100 give 156.
            int right = cell.x;
            GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column));
            for (GList* each = cells; each; each = each->next) {
                gint natural = 0;
                gtk_cell_renderer_get_preferred_width(GTK_CELL_RENDERER(each->data),
                                                      GTK_WIDGET(walk.tree), nullptr, &natural);
                right += natural;
            }
            // Frees the list alone; the renderers belong to the column.
            g_list_free(cells);
            walk.shown.widest = std::max(walk.shown.widest, right);
            return FALSE;
        },
        &walk);
    GdkRectangle visible;
    gtk_tree_view_get_visible_rect(walk.tree, &visible);
    walk.shown.width = gtk_tree_view_column_get_width(column);
    walk.shown.visible = visible.width;
    return walk.shown;
}

// GTK's accessible object of the row's text cell, which the reader keeps.
struct HeldRowText::Held {
    AtkObject* cell = nullptr;
};

namespace {

// Returns the first cell with this name, with a reference the caller must release, or nullptr. The
// references to the other cells and to the rows are given back on the way.
AtkObject* TextCell(CFileTreeView& view, const std::string& text)
{
    AtkObject* tree = gtk_widget_get_accessible(view.GtkGetTreeView());
    for (int index = 0; index < atk_object_get_n_accessible_children(tree); ++index) {
        AtkObject* row = atk_object_ref_accessible_child(tree, index);
        for (int cell = 0; cell < atk_object_get_n_accessible_children(row); ++cell) {
            AtkObject* child = atk_object_ref_accessible_child(row, cell);
            // A cell without a name counts as an empty text, since a string cannot be compared
            // with null.
            if (text == (atk_object_get_name(child) ? atk_object_get_name(child) : "")) {
                g_object_unref(row);
                return child;
            }
            g_object_unref(child);
        }
        g_object_unref(row);
    }
    return nullptr;
}

} // namespace

HeldRowText::HeldRowText(CFileTreeView& view, const std::string& text)
    : held(new Held{TextCell(view, text)})
{
}

// Deleting Held frees just the struct, so the reference taken by TextCell is given back here.
HeldRowText::~HeldRowText()
{
    if (held->cell)
        g_object_unref(held->cell);
}

bool HeldRowText::Found() const
{
    return held->cell != nullptr;
}

std::string HeldRowText::Read() const
{
    // The name is asked for anew at each call, so a changed title shows. No cell and no name both
    // read as empty.
    const char* name = held->cell ? atk_object_get_name(held->cell) : nullptr;
    return name ? name : "";
}
