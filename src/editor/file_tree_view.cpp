#include "editor/file_tree_view.h"

#include "editor/accessibility.h"
#include "editor/compact_style.h"
#include "editor/dialog_units.h"
#include "editor/texts.h"
#include "editor/tree_images.h"
#include "editor/wx_strings.h"
#include "indexer/path_trail.h"
#include "model/title.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "project/operations.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <algorithm>
#include <iterator>
#include <tuple>

namespace {

constexpr int treeDesignId = 1002;
constexpr char updatingStatus[] = "Updating ";
constexpr char homePrefix[] = "<HOME> ";
// Each level is indented by the expander arrow's size, and every cell is
// padded by the separator: small arrows and no padding leave the narrow
// pane's width to the labels of the deep levels.
constexpr char narrowIndentCss[] =
    "treeview { -GtkTreeView-expander-size: 8; -GtkTreeView-horizontal-separator: 0; }";

// Restores a flag on leaving the scope, also when an event handler throws.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag(flag), previous(flag) { flag = true; }
    ~RaisedFlag() { flag = previous; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag;
    bool previous;
};

wxDataViewItem ItemFor(const tnNode* node)
{
    return wxDataViewItem(const_cast<tnNode*>(node));
}

// The rows that are longest by their characters and indentation: among
// them is the row drawn widest, and only they are measured.
class LongestRows {
public:
    void Consider(const tnNode& node)
    {
        // An indentation step is about two characters wide.
        const std::size_t length = 2 * static_cast<std::size_t>(node.Depth) + node.Title.size();
        if (heap.size() == kept) {
            if (length <= heap.front().length)
                return;
            std::pop_heap(heap.begin(), heap.end(), Longer);
            heap.pop_back();
        }
        heap.push_back({length, &node});
        std::push_heap(heap.begin(), heap.end(), Longer);
    }

    std::vector<const tnNode*> Nodes() const
    {
        std::vector<const tnNode*> nodes;
        for (const Row& row : heap)
            nodes.push_back(row.node);
        return nodes;
    }

private:
    struct Row {
        std::size_t length;
        const tnNode* node;
    };
    // The heap's top is the shortest row kept.
    static bool Longer(const Row& a, const Row& b) { return a.length > b.length; }
    static constexpr std::size_t kept = 24;
    std::vector<Row> heap;
};

} // namespace

// What a refresh's walk gathers. Most refreshes (a keystroke in a title
// field) leave every row in its place: the walk compares the nodes with the
// rows as they stand, and the rows are built again only when one moved.
struct CFileTreeView::Walk {
    bool unchanged = true;
    LongestRows longest;
    // "Updating " and the path of the node visited.
    PathTrail status;
};

// The control's questions, answered from the shown rows and the nodes. An
// item is its node's address; the control never keeps one across a rebuild
// of the node tree, which it is told of first.
class CFileTreeView::Model : public wxDataViewModel {
public:
    explicit Model(const CFileTreeView& view) : view(view) {}

    unsigned GetColumnCount() const override { return 1; }
    wxString GetColumnType(unsigned) const override { return "wxDataViewIconText"; }

    void GetValue(wxVariant& value, const wxDataViewItem& item, unsigned) const override
    {
        const tnNode* node = view.NodeOf(item);
        if (!node)
            return;
        value << wxDataViewIconText(ToWx(view.TextOf(*node)), view.pictures.at(view.ImageOf(*node)));
    }

    bool SetValue(const wxVariant&, const wxDataViewItem&, unsigned) override { return false; }

    wxDataViewItem GetParent(const wxDataViewItem& item) const override
    {
        const tnNode* node = view.NodeOf(item);
        return node ? ItemFor(node->Parent) : wxDataViewItem();
    }

    // A folder with no shown children shows no expander.
    bool IsContainer(const wxDataViewItem& item) const override
    {
        const tnNode* node = view.NodeOf(item);
        return !item.IsOk() || (node && !view.rows.ChildrenOf(node).empty());
    }

    unsigned GetChildren(const wxDataViewItem& item, wxDataViewItemArray& children) const override
    {
        const tnNode* parent = view.NodeOf(item);
        if (item.IsOk() && !parent)
            return 0;
        const std::vector<tnNode*>& shown = view.rows.ChildrenOf(parent);
        children.reserve(children.size() + shown.size());
        for (const tnNode* child : shown)
            children.push_back(ItemFor(child));
        return static_cast<unsigned>(shown.size());
    }

private:
    const CFileTreeView& view;
};

CFileTreeView::CFileTreeView(wxWindow* parent, tnProject& project)
    : wxDataViewCtrl(parent, treeDesignId, wxDefaultPosition, wxDefaultSize,
                     wxDV_NO_HEADER | wxDV_SINGLE | wxBORDER_SUNKEN),
      project(project), pictures(TreePictures()), model(new Model(*this))
{
    AssociateModel(model);
    model->DecRef();
    AppendIconTextColumn(wxString(), 0, wxDATAVIEW_CELL_INERT);
    SetFont(DialogFont());
#ifdef __WXGTK__
    AddWidgetCss(GtkGetTreeView(), narrowIndentCss);
    gtk_tree_view_set_enable_tree_lines(GTK_TREE_VIEW(GtkGetTreeView()), TRUE);
    UseFixedRowHeights();
    // The rows are the tree view's, inside the window wx makes around it.
    atk_object_set_name(gtk_widget_get_accessible(GtkGetTreeView()), Texts::TreeName);
#else
    // wx's own tree, which Windows gets, cuts a name too long for the pane
    // in its middle: the column grows with its longest name instead, and the
    // pane scrolls, as GTK's tree does.
    GetColumn(0)->GetRenderer()->EnableEllipsize(wxELLIPSIZE_NONE);
    GetColumn(0)->SetWidth(wxCOL_WIDTH_AUTOSIZE);
    SetAccessibleName(*this, Texts::TreeName);
#endif
    SetAccessibleId(*this, treeDesignId);
    DescribeRowPictures(*this,
                        [this](const wxDataViewItem& item) { return PictureDescription(item); });

    Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &CFileTreeView::OnSelectionChanged, this);
    Bind(wxEVT_DATAVIEW_ITEM_EXPANDED, &CFileTreeView::OnExpandedOrCollapsed, this);
    Bind(wxEVT_DATAVIEW_ITEM_COLLAPSED, &CFileTreeView::OnExpandedOrCollapsed, this);
}

wxDataViewItem CFileTreeView::ItemOf(const tnNode& node) const
{
    return rows.Has(node) ? ItemFor(&node) : wxDataViewItem();
}

// The address is only compared until it is known to be a shown node's.
tnNode* CFileTreeView::NodeOf(const wxDataViewItem& item) const
{
    auto* node = static_cast<tnNode*>(item.GetID());
    return node && rows.Has(*node) ? node : nullptr;
}

void CFileTreeView::SelectNode(const tnNode& node)
{
    const wxDataViewItem item = ItemOf(node);
    if (!item.IsOk())
        return;
    {
        RaisedFlag refilling(Refilling);
        PutCursorOn(item);
    }
    RecordSelection();
    if (SelectionChanged)
        SelectionChanged();
}

wxString CFileTreeView::GetItemText(const wxDataViewItem& item) const
{
    const tnNode* node = NodeOf(item);
    return node ? ToWx(TextOf(*node)) : wxString();
}

wxIcon CFileTreeView::GetItemIcon(const wxDataViewItem& item) const
{
    const tnNode* node = NodeOf(item);
    return node ? pictures.at(ImageOf(*node)).GetIcon(FromDIP(wxSize(16, 16))) : wxIcon();
}

int CFileTreeView::GetChildCount(const wxDataViewItem& parent) const
{
    return static_cast<int>(rows.ChildrenOf(NodeOf(parent)).size());
}

wxDataViewItem CFileTreeView::GetNthChild(const wxDataViewItem& parent, int index) const
{
    return ItemFor(rows.ChildrenOf(NodeOf(parent)).at(static_cast<std::size_t>(index)));
}

// --- the project's notifications ---

void CFileTreeView::OnRebuilding()
{
    RaisedFlag rebuilding(Rebuilding);
    rows = ShownRows();
    model->Cleared();
    RecordSelection();
}

void CFileTreeView::OnRefreshed(unsigned flags, bool focusTree)
{
    if (flags & REFRESH_TREE)
        RefreshTree();
    if (focusTree)
        SetFocus();
}

// --- the walk ---

void CFileTreeView::RefreshTree()
{
    // Before any row is labelled: no row this tree shows ignored is home.
    DropIgnoredHome(project);
    RaisedFlag refilling(Refilling);
    Walk walk{true, {}, PathTrail(updatingStatus + project.Root.GetOutputPath(), PathSeparator)};
    const bool rootShown = VisitRows(project.Root, nullptr, 0, walk);
    if (walk.unchanged && rows.ChildrenOf(nullptr).size() == (rootShown ? 1u : 0u)) {
        RenewShownRows();
    } else {
        ShownRows built;
        AddRows(project.Root, nullptr, built);
        rows = std::move(built);
        Refill();
    }
    FitColumnToWidestRow(walk.longest.Nodes());
    RecordSelection();
}

bool CFileTreeView::VisitRows(tnNode& node, const tnNode* parent, std::size_t place, Walk& walk)
{
    project.Ui().ShowStatus(walk.status.Text());
    if (!IsWanted(node.GetKind()))
        return false;
    const std::vector<tnNode*>& siblings = rows.ChildrenOf(parent);
    walk.unchanged = walk.unchanged && place < siblings.size() && siblings[place] == &node;
    walk.longest.Consider(node);
    std::size_t shown = 0;
    for (const auto& child : node.Children) {
        walk.status.Enter(*child);
        if (VisitRows(*child, &node, shown, walk))
            ++shown;
        walk.status.Leave();
    }
    walk.unchanged = walk.unchanged && shown == rows.ChildrenOf(&node).size();
    return true;
}

void CFileTreeView::AddRows(tnNode& node, tnNode* parent, ShownRows& built) const
{
    if (!IsWanted(node.GetKind()))
        return;
    built.Add(parent, node);
    for (const auto& child : node.Children)
        AddRows(*child, &node, built);
}

// A row without the cursor would have GTK put it on the first row and
// select that, a choice the user never made: where the selected row left,
// the cursor goes to the nearest row above it that stays, unselected.
void CFileTreeView::Refill()
{
    tnNode* const keep = selected;
    const tnNode* place = CursorNode();
    const double scrolled = ScrollPosition();
    model->Cleared();
    ApplyExpansion(project.Root);
    if (keep && rows.Has(*keep)) {
        PutCursorOn(ItemFor(keep));
    } else {
        while (place && !rows.Has(*place))
            place = place->Parent;
        if (place) {
            PutCursorOn(ItemFor(place));
            UnselectAll();
        }
    }
    ScrollTo(scrolled);
}

bool CFileTreeView::IsWanted(int kind) const
{
    const tnSettings& settings = project.Settings;
    if (settings.HideIgnoredFiles && (kind == Kind::IgnoredFile || kind == Kind::Hidden))
        return false;
    return !(settings.HideDefinitions && (kind == Kind::DisplayPage || kind == Kind::Banner));
}

// By now no row this tree shows ignored is home: RefreshTree dropped it.
std::string CFileTreeView::TextOf(const tnNode& node) const
{
    const bool isHome = !project.Settings.HomePage.empty() && node.IsHome();
    return isHome ? homePrefix + RowTitle(node) : RowTitle(node);
}

// Ordering characters order siblings, and the content folder has none: its
// row shows the folder's whole name. The published pages keep the root's
// title as derived.
std::string CFileTreeView::RowTitle(const tnNode& node) const
{
    if (node.Parent || node.HasNodeRule(TitleMap))
        return node.Title;
    return ReplaceProxies(node.Name, project.Settings);
}

int CFileTreeView::ImageOf(const tnNode& node) const
{
    const int kind = node.GetKind();
    if (!project.Settings.HideDefinitions || kind != Kind::ExposedFolder)
        return kind;
    const bool hasDisplayPage = !node.DisplayPageName.empty();
    if (node.BannerName.empty())
        return hasDisplayPage ? TreePicture::FolderWithDisplayPage : kind;
    return hasDisplayPage ? TreePicture::FolderWithDisplayPageAndBanner
                          : TreePicture::FolderWithBanner;
}

static_assert(std::size(Texts::TreePictureDescriptions) == TreePicture::Count);

const char* CFileTreeView::PictureDescription(const wxDataViewItem& item) const
{
    const tnNode* node = NodeOf(item);
    return node ? Texts::TreePictureDescriptions[ImageOf(*node)] : nullptr;
}

// A folder is shown open when it has shown children and the user has not
// collapsed it.
void CFileTreeView::ApplyExpansion(const tnNode& node)
{
    if (!node.IsFolder || rows.ChildrenOf(&node).empty())
        return;
    const wxDataViewItem item = ItemFor(&node);
    RaisedFlag programmatic(expanding);
    if (node.IsExpanded()) {
        if (!IsExpanded(item))
            Expand(item);
        ApplyChildrenExpansion(node);
    } else if (IsExpanded(item)) {
        Collapse(item);
    }
}

void CFileTreeView::ApplyChildrenExpansion(const tnNode& node)
{
    for (tnNode* child : rows.ChildrenOf(&node))
        ApplyExpansion(*child);
}

// --- selection and expansion by the user ---

void CFileTreeView::RecordSelection()
{
    selected = NodeOf(GetSelection());
    std::tie(previousSibling, nextSibling) =
        selected ? rows.Neighbours(*selected) : std::pair<tnNode*, tnNode*>();
}

void CFileTreeView::OnSelectionChanged(wxDataViewEvent& event)
{
    event.Skip();
    RecordSelection();
    if (!Refilling && !Rebuilding && SelectionChanged)
        SelectionChanged();
}

// Only the user's own expanding and collapsing is a choice to remember.
void CFileTreeView::OnExpandedOrCollapsed(wxDataViewEvent& event)
{
    event.Skip();
    if (Refilling || Rebuilding || expanding)
        return;
    tnNode* node = NodeOf(event.GetItem());
    if (!node)
        return;
    const bool expanded = event.GetEventType() == wxEVT_DATAVIEW_ITEM_EXPANDED;
    RememberExpansion(*node, expanded);
    // GTK forgets the expansion of the rows below a collapsed one.
    if (expanded) {
        RaisedFlag programmatic(expanding);
        ApplyChildrenExpansion(*node);
    }
}

// --- GTK ---

#ifdef __WXGTK__

// A row's text and picture are read as GTK draws it, but what a screen reader
// reads of a row is renewed only when the row is said to have changed.
void CFileTreeView::RenewShownRows()
{
    wxDataViewItemArray items;
    for (const wxDataViewItem& item : ItemsOnScreen())
        items.push_back(item);
    if (!items.empty())
        model->ItemsChanged(items);
}

// With rows of one height GTK measures one row, not every row of the site,
// and a changed row is drawn again without measuring it.
void CFileTreeView::UseFixedRowHeights()
{
    GtkTreeView* view = GTK_TREE_VIEW(GtkGetTreeView());
    GtkTreeViewColumn* column = gtk_tree_view_get_column(view, 0);
    gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_set_fixed_height_mode(view, TRUE);
}

// A column of fixed width is as wide as its widest row, so that the pane
// scrolls to the end of every label. Measuring every row would cost as much
// as drawing every row: GTK measures the longest.
void CFileTreeView::FitColumnToWidestRow(const std::vector<const tnNode*>& longest)
{
    GtkTreeView* view = GTK_TREE_VIEW(GtkGetTreeView());
    GtkTreeViewColumn* column = gtk_tree_view_get_column(view, 0);
    gint expander = 0;
    gtk_widget_style_get(GTK_WIDGET(view), "expander-size", &expander, nullptr);
    // GTK pads every expander by 4 pixels; the top level draws none.
    const int indent = expander + 4;
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column));
    const int spacing = gtk_tree_view_column_get_spacing(column);
    int widest = 0;
    for (const tnNode* node : longest) {
        GtkTreeIter row;
        if (!RowOf(ItemFor(node), row))
            continue;
        gtk_tree_view_column_cell_set_cell_data(column, gtk_tree_view_get_model(view), &row,
                                                FALSE, FALSE);
        // The column's own size is the largest it has met, not this row's.
        int width = node->Depth * indent;
        for (GList* cell = cells; cell; cell = cell->next) {
            gint natural = 0;
            gtk_cell_renderer_get_preferred_width(GTK_CELL_RENDERER(cell->data), GTK_WIDGET(view),
                                                  nullptr, &natural);
            width += natural + (cell->next ? spacing : 0);
        }
        widest = std::max(widest, width);
    }
    g_list_free(cells);
    if (widest > 0 && gtk_tree_view_column_get_fixed_width(column) != widest)
        gtk_tree_view_column_set_fixed_width(column, widest);
}

std::vector<wxDataViewItem> CFileTreeView::ItemsOnScreen()
{
    GtkTreeView* view = GTK_TREE_VIEW(GtkGetTreeView());
    GtkTreeModel* rowsModel = gtk_tree_view_get_model(view);
    std::vector<wxDataViewItem> items;
    if (const tnNode* cursor = CursorNode())
        items.push_back(ItemFor(cursor));
    GtkTreeIter row;
    GtkTreePath* path = nullptr;
    GtkTreePath* end = nullptr;
    if (!gtk_tree_view_get_visible_range(view, &path, &end))
        return items;
    // Down the rows as drawn: into an open row, else on to the next row at
    // this level or the nearest level above.
    bool more = gtk_tree_model_get_iter(rowsModel, &row, path);
    while (more) {
        items.push_back(wxDataViewItem(row.user_data));
        if (gtk_tree_path_compare(path, end) >= 0)
            break;
        if (gtk_tree_view_row_expanded(view, path)) {
            gtk_tree_path_down(path);
        } else {
            gtk_tree_path_next(path);
            while (!gtk_tree_model_get_iter(rowsModel, &row, path)) {
                if (!gtk_tree_path_up(path) || gtk_tree_path_get_depth(path) == 0)
                    break;
                gtk_tree_path_next(path);
            }
        }
        more = gtk_tree_model_get_iter(rowsModel, &row, path);
    }
    gtk_tree_path_free(path);
    gtk_tree_path_free(end);
    return items;
}

const tnNode* CFileTreeView::CursorNode()
{
    GtkTreeView* view = GTK_TREE_VIEW(GtkGetTreeView());
    GtkTreePath* path = nullptr;
    gtk_tree_view_get_cursor(view, &path, nullptr);
    GtkTreeIter row;
    const bool found = path && gtk_tree_model_get_iter(gtk_tree_view_get_model(view), &row, path);
    gtk_tree_path_free(path);
    return found ? NodeOf(wxDataViewItem(row.user_data)) : nullptr;
}

// wx's GTK model names a row by its item, under the model's stamp, which
// any row carries.
bool CFileTreeView::RowOf(const wxDataViewItem& item, GtkTreeIter& row)
{
    if (!gtk_tree_model_get_iter_first(gtk_tree_view_get_model(GTK_TREE_VIEW(GtkGetTreeView())),
                                       &row))
        return false;
    row.user_data = item.GetID();
    return true;
}

// The cursor is where the keyboard acts and what a screen reader reads;
// setting it also selects its row.
void CFileTreeView::PutCursorOn(const wxDataViewItem& item)
{
    GtkTreeView* view = GTK_TREE_VIEW(GtkGetTreeView());
    GtkTreeIter row;
    GtkTreePath* path =
        RowOf(item, row) ? gtk_tree_model_get_path(gtk_tree_view_get_model(view), &row) : nullptr;
    if (!path)
        return;
    gtk_tree_view_set_cursor(view, path, nullptr, FALSE);
    gtk_tree_path_free(path);
}

double CFileTreeView::ScrollPosition()
{
    return gtk_adjustment_get_value(
        gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(GtkGetTreeView())));
}

void CFileTreeView::ScrollTo(double position)
{
    gtk_adjustment_set_value(gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(GtkGetTreeView())),
                             position);
}

#else

// wx's own tree measures and draws only the rows on screen by itself, and
// keeps its place across a refill.
void CFileTreeView::UseFixedRowHeights() {}

void CFileTreeView::FitColumnToWidestRow(const std::vector<const tnNode*>&) {}

void CFileTreeView::RenewShownRows()
{
    Refresh();
}

const tnNode* CFileTreeView::CursorNode()
{
    return NodeOf(GetCurrentItem());
}

void CFileTreeView::PutCursorOn(const wxDataViewItem& item)
{
    Select(item);
    SetCurrentItem(item);
    EnsureVisible(item);
}

double CFileTreeView::ScrollPosition()
{
    return 0;
}

void CFileTreeView::ScrollTo(double) {}

#endif
