// The left pane of the main window, where the project's site tree is shown:
// one item per node that is to be shown, each with the picture of the
// node's kind. A refresh changes only what differs from what the items
// show, so the tree never jumps under the user's eyes.
#pragma once

#include "project/project.h"

#include <wx/dataview.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

class CFileTreeView : public wxDataViewTreeCtrl, public tnView {
public:
    CFileTreeView(wxWindow* parent, tnProject& project);

    // Brings the items in line with the node tree.
    void RefreshTree();

    // The selection record, renewed on every selection change and after
    // every deletion; nullptr for none.
    tnNode* SelectedNode() const { return selected; }
    tnNode* PreviousSiblingNode() const { return previousSibling; }
    tnNode* NextSiblingNode() const { return nextSibling; }

    // Run when the user selects another item; never while Refilling or
    // Rebuilding.
    std::function<void()> SelectionChanged;
    bool Refilling = false;
    bool Rebuilding = false;

    void OnRebuilding() override;
    void OnRefreshed(unsigned flags, bool focusTree) override;

    // The node's item, or an invalid item when the node is not shown.
    wxDataViewItem ItemOf(const tnNode& node) const;
    // The node that item shows, or nullptr.
    tnNode* NodeOf(const wxDataViewItem& item) const;

    // Gives up the node's item and those beneath it, so that the next
    // refresh inserts the node anew at its place; the old item stays shown
    // until DeleteDetached.
    wxDataViewItem DetachItem(const tnNode& node);
    void DeleteDetached(const wxDataViewItem& item);
    // Selects the node's item and reports the change as a click does.
    void SelectNode(const tnNode& node);

private:
    // What a node's item shows now.
    struct ShownItem {
        wxDataViewItem item;
        std::string text;
        int image = 0;
        bool expanded = false;
    };

    wxDataViewItem SynchronizeTreeItem(tnNode& node, const wxDataViewItem& parent,
                                       const wxDataViewItem& after, bool open);
    ShownItem& InsertNodeItem(tnNode& node, const wxDataViewItem& parent,
                              const wxDataViewItem& after, const std::string& text,
                              int image);
    wxDataViewItem ItemFollowing(const wxDataViewItem& parent,
                                 const wxDataViewItem& after) const;
    void RemoveItem(const tnNode& node);
    void ForgetSubtree(const tnNode& node);
    bool IsWanted(int kind) const;
    std::string TextOf(const tnNode& node) const;
    std::string RowTitle(const tnNode& node) const;
    int ImageOf(const tnNode& node, int kind) const;
    // What a screen reader says of the picture of item's row.
    const char* PictureDescription(const wxDataViewItem& item) const;
    void ShowText(ShownItem& item, const std::string& text, bool open);
    void ShowImage(ShownItem& item, int image, bool open);
    // Expands from the top down: GTK expands no row below a collapsed one.
    void ApplyExpansion(const tnNode& node);
    void ApplyChildrenExpansion(const tnNode& node);
    void RecordSelection();
    // The nodes of the items before and after item among its siblings,
    // null where there is none.
    std::pair<tnNode*, tnNode*> Neighbours(const wxDataViewItem& item) const;

    void OnSelectionChanged(wxDataViewEvent& event);
    void OnExpandedOrCollapsed(wxDataViewEvent& event);

    tnProject& project;
    wxVector<wxBitmapBundle> pictures;
    std::unordered_map<const tnNode*, ShownItem> shown;
    // Set while the program itself expands or collapses items.
    bool expanding = false;
    tnNode* selected = nullptr;
    tnNode* previousSibling = nullptr;
    tnNode* nextSibling = nullptr;
};
