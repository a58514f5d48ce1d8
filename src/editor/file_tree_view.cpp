#include "editor/file_tree_view.h"

#include "editor/accessibility.h"
#include "editor/compact_style.h"
#include "editor/dialog_units.h"
#include "editor/texts.h"
#include "editor/tree_images.h"
#include "editor/wx_strings.h"
#include "model/title.h"
#include "platform/ui.h"
#include "project/operations.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif
#include <wx/wupdlock.h>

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

// An item's data: the node it shows. Items never outlive their nodes: a
// re-index deletes every item before it destroys the nodes.
class NodeData : public wxClientData {
public:
    explicit NodeData(tnNode& node) : node(node) {}
    tnNode& node;
};

// The rows keep the order they were inserted in, which is the model's:
// folders and files mixed, as the published tables of contents show them.
// The control's own store sorts folders before files.
class InsertionOrderStore : public wxDataViewTreeStore {
public:
    bool HasDefaultCompare() const override { return false; }
};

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

} // namespace

CFileTreeView::CFileTreeView(wxWindow* parent, tnProject& project)
    : wxDataViewTreeCtrl(parent, treeDesignId, wxDefaultPosition, wxDefaultSize,
                         wxDV_NO_HEADER | wxDV_SINGLE | wxBORDER_SUNKEN),
      project(project), pictures(TreePictures())
{
    auto* store = new InsertionOrderStore;
    AssociateModel(store);
    store->DecRef();
    SetImages(pictures);
    SetFont(DialogFont());
#ifdef __WXGTK__
    AddWidgetCss(GtkGetTreeView(), narrowIndentCss);
    gtk_tree_view_set_enable_tree_lines(GTK_TREE_VIEW(GtkGetTreeView()), TRUE);
#else
    // wx's own tree, which Windows gets, cuts a name too long for the pane
    // in its middle: the column grows with its longest name instead, and the
    // pane scrolls, as GTK's tree does.
    GetColumn(0)->GetRenderer()->EnableEllipsize(wxELLIPSIZE_NONE);
    GetColumn(0)->SetWidth(wxCOL_WIDTH_AUTOSIZE);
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
    const auto found = shown.find(&node);
    return found == shown.end() ? wxDataViewItem() : found->second.item;
}

tnNode* CFileTreeView::NodeOf(const wxDataViewItem& item) const
{
    if (!item.IsOk())
        return nullptr;
    const auto* data = static_cast<const NodeData*>(GetItemData(item));
    return data ? &data->node : nullptr;
}

wxDataViewItem CFileTreeView::DetachItem(const tnNode& node)
{
    const wxDataViewItem item = ItemOf(node);
    ForgetSubtree(node);
    return item;
}

void CFileTreeView::DeleteDetached(const wxDataViewItem& item)
{
    if (!item.IsOk())
        return;
    {
        // The selection that goes with the item is no choice of the user's.
        RaisedFlag refilling(Refilling);
        DeleteItem(item);
    }
    RecordSelection();
}

void CFileTreeView::SelectNode(const tnNode& node)
{
    const wxDataViewItem item = ItemOf(node);
    if (!item.IsOk())
        return;
    Select(item);
    EnsureVisible(item);
    RecordSelection();
    if (SelectionChanged)
        SelectionChanged();
}

// --- the project's notifications ---

void CFileTreeView::OnRebuilding()
{
    RaisedFlag rebuilding(Rebuilding);
    DeleteAllItems();
    shown.clear();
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
    {
        wxWindowUpdateLocker noRepaint(this);
        SynchronizeTreeItem(project.Root, wxDataViewItem(), wxDataViewItem(), true);
        ApplyExpansion(project.Root);
    }
    RecordSelection();
}

// Returns the item after which the next sibling's item goes: the node's own
// when it is shown, else after. open: the parent's row is shown open, its
// ancestors' too.
wxDataViewItem CFileTreeView::SynchronizeTreeItem(tnNode& node, const wxDataViewItem& parent,
                                                  const wxDataViewItem& after, bool open)
{
    project.Ui().ShowStatus(updatingStatus + node.GetOutputPath());
    const int kind = node.GetKind();
    const bool inTree = shown.count(&node) != 0;
    if (!IsWanted(kind)) {
        if (inTree)
            RemoveItem(node);
        return after;
    }
    const std::string text = TextOf(node);
    const int image = ImageOf(node, kind);
    ShownItem& item = inTree ? shown.at(&node) : InsertNodeItem(node, parent, after, text, image);
    ShowText(item, text, open);
    ShowImage(item, image, open);

    const bool childrenOpen = open && node.IsFolder && IsExpanded(item.item);
    wxDataViewItem last;
    for (const auto& child : node.Children)
        last = SynchronizeTreeItem(*child, item.item, last, childrenOpen);
    // A folder without child items shows no expander: it counts as collapsed.
    item.expanded = last.IsOk() && node.IsExpanded();
    return item.item;
}

CFileTreeView::ShownItem& CFileTreeView::InsertNodeItem(tnNode& node,
                                                        const wxDataViewItem& parent,
                                                        const wxDataViewItem& after,
                                                        const std::string& text, int image)
{
    const wxString label = ToWx(text);
    auto* data = new NodeData(node);
    constexpr int sameWhenExpanded = wxWithImages::NO_IMAGE;
    const wxDataViewItem before = ItemFollowing(parent, after);
    wxDataViewItem item;
    if (node.IsFolder) {
        item = before.IsOk()
                   ? InsertContainer(parent, before, label, image, sameWhenExpanded, data)
                   : AppendContainer(parent, label, image, sameWhenExpanded, data);
    } else {
        item = before.IsOk() ? InsertItem(parent, before, label, image, data)
                             : AppendItem(parent, label, image, data);
    }
    return shown[&node] = ShownItem{item, text, image, false};
}

// The control inserts before the item it is given: the place after `after`
// is before the item that follows it, or at the end. An invalid `after`
// stands for the first place.
wxDataViewItem CFileTreeView::ItemFollowing(const wxDataViewItem& parent,
                                            const wxDataViewItem& after) const
{
    const int count = GetChildCount(parent);
    if (count == 0)
        return wxDataViewItem();
    if (!after.IsOk())
        return GetNthChild(parent, 0);
    // A first fill appends: look at the end first.
    if (GetNthChild(parent, count - 1) == after)
        return wxDataViewItem();
    for (int index = 0; index + 1 < count; ++index) {
        if (GetNthChild(parent, index) == after)
            return GetNthChild(parent, index + 1);
    }
    return wxDataViewItem();
}

void CFileTreeView::RemoveItem(const tnNode& node)
{
    const wxDataViewItem item = shown.at(&node).item;
    ForgetSubtree(node);
    DeleteItem(item);
    RecordSelection();
}

void CFileTreeView::ForgetSubtree(const tnNode& node)
{
    if (shown.erase(&node) == 0)
        return;
    for (const auto& child : node.Children)
        ForgetSubtree(*child);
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

int CFileTreeView::ImageOf(const tnNode& node, int kind) const
{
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
    const auto found = node ? shown.find(node) : shown.end();
    return found == shown.end() ? nullptr : Texts::TreePictureDescriptions[found->second.image];
}

// The row of an item inside a closed folder is not drawn and has no
// accessible object yet: GTK reads its text and picture from the store when
// the folder opens, so only the store changes. A row that is open is also
// told to GTK, which draws it again and renews what a screen reader reads.
// (The control's own SetItemText and SetItemIcon only redraw the row: a
// screen reader would go on hearing the old text and picture; and a redraw
// per row made a keystroke in a title-character field, which changes every
// title, slow on a large site.)
void CFileTreeView::ShowText(ShownItem& item, const std::string& text, bool open)
{
    if (item.text == text)
        return;
    GetStore()->SetItemText(item.item, ToWx(text));
    if (open)
        GetStore()->ItemChanged(item.item);
    item.text = text;
}

void CFileTreeView::ShowImage(ShownItem& item, int image, bool open)
{
    if (item.image == image)
        return;
    GetStore()->SetItemIcon(item.item, pictures.at(image));
    item.image = image;
    if (open)
        GetStore()->ItemChanged(item.item);
}

void CFileTreeView::ApplyExpansion(const tnNode& node)
{
    const auto found = shown.find(&node);
    if (found == shown.end() || !node.IsFolder)
        return;
    const ShownItem& item = found->second;
    RaisedFlag programmatic(expanding);
    if (item.expanded) {
        if (!IsExpanded(item.item))
            Expand(item.item);
        ApplyChildrenExpansion(node);
    } else if (IsExpanded(item.item)) {
        Collapse(item.item);
    }
}

void CFileTreeView::ApplyChildrenExpansion(const tnNode& node)
{
    for (const auto& child : node.Children)
        ApplyExpansion(*child);
}

// --- selection and expansion by the user ---

void CFileTreeView::RecordSelection()
{
    const wxDataViewItem item = GetSelection();
    selected = NodeOf(item);
    std::tie(previousSibling, nextSibling) =
        selected ? Neighbours(item) : std::pair<tnNode*, tnNode*>();
}

std::pair<tnNode*, tnNode*> CFileTreeView::Neighbours(const wxDataViewItem& item) const
{
    const wxDataViewItem parent = GetItemParent(item);
    const int count = GetChildCount(parent);
    const auto nodeAt = [&](int index) {
        return index >= 0 && index < count ? NodeOf(GetNthChild(parent, index)) : nullptr;
    };
    for (int index = 0; index < count; ++index) {
        if (GetNthChild(parent, index) == item)
            return {nodeAt(index - 1), nodeAt(index + 1)};
    }
    return {};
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
    const auto found = node ? shown.find(node) : shown.end();
    if (found == shown.end())
        return;
    const bool expanded = event.GetEventType() == wxEVT_DATAVIEW_ITEM_EXPANDED;
    RememberExpansion(*node, expanded);
    found->second.expanded = expanded;
    // GTK forgets the expansion of the rows below a collapsed one.
    if (expanded) {
        RaisedFlag programmatic(expanding);
        ApplyChildrenExpansion(*node);
    }
}
