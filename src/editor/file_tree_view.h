// The left pane of the main window, where the project's site tree is shown:
// one row per node that is to be shown, each with the picture of the node's
// kind. The control asks for the rows it draws (a folder's children when it
// opens, a row's text and picture when it is painted), so what a refresh
// costs follows what is on screen, not the size of the site.
#pragma once

#include "editor/shown_rows.h"
#include "project/project.h"

#include <wx/dataview.h>

#ifdef __WXGTK__
struct _GtkTreeIter;
using GtkTreeIter = _GtkTreeIter;
#endif

#include <functional>
#include <string>
#include <vector>

class CFileTreeView : public wxDataViewCtrl, public tnView {
public:
    CFileTreeView(wxWindow* parent, tnProject& project);

    // Brings the rows in line with the node tree.
    void RefreshTree();

    // The selection record, renewed on every selection change and after
    // every refresh; nullptr for none.
    tnNode* SelectedNode() const { return selected; }
    tnNode* PreviousSiblingNode() const { return previousSibling; }
    tnNode* NextSiblingNode() const { return nextSibling; }

    // Run when the user selects another row; never while Refilling or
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
    // Selects the node's row, puts the keyboard cursor on it and reports
    // the change as a click does.
    void SelectNode(const tnNode& node);

    // What a row shows, and the rows below a row (parent invalid for the
    // top level), as the control is answered.
    wxString GetItemText(const wxDataViewItem& item) const;
    wxIcon GetItemIcon(const wxDataViewItem& item) const;
    int GetChildCount(const wxDataViewItem& parent) const;
    wxDataViewItem GetNthChild(const wxDataViewItem& parent, int index) const;

private:
    class Model;
    struct Walk;

    // Visits node, the place-th child of parent that the walk has found
    // shown so far; false when node is not shown.
    bool VisitRows(tnNode& node, const tnNode* parent, std::size_t place, Walk& walk);
    void AddRows(tnNode& node, tnNode* parent, ShownRows& built) const;
    // The rows changed places: the control forgets them and is filled
    // again, open where it was open, with the selection kept.
    void Refill();
    // Only texts or pictures may have changed: the rows on screen are drawn
    // and read again.
    void RenewShownRows();
    bool IsWanted(int kind) const;
    std::string TextOf(const tnNode& node) const;
    std::string RowTitle(const tnNode& node) const;
    int ImageOf(const tnNode& node) const;
    // What a screen reader says of the picture of item's row.
    const char* PictureDescription(const wxDataViewItem& item) const;
    // Expands from the top down: GTK expands no row below a collapsed one.
    void ApplyExpansion(const tnNode& node);
    void ApplyChildrenExpansion(const tnNode& node);
    void RecordSelection();

    void OnSelectionChanged(wxDataViewEvent& event);
    void OnExpandedOrCollapsed(wxDataViewEvent& event);

    // --- GTK ---
    void UseFixedRowHeights();
    void FitColumnToWidestRow(const std::vector<const tnNode*>& longest);
#ifdef __WXGTK__
    // The items of the rows GTK shows on screen now, and of the cursor's.
    std::vector<wxDataViewItem> ItemsOnScreen();
#endif
    // The node of the row that has the keyboard cursor, nullptr for none.
    const tnNode* CursorNode();
#ifdef __WXGTK__
    // GTK's row of item; false while the control shows no rows.
    bool RowOf(const wxDataViewItem& item, GtkTreeIter& row);
#endif
    void PutCursorOn(const wxDataViewItem& item);
    double ScrollPosition();
    void ScrollTo(double position);

    tnProject& project;
    wxVector<wxBitmapBundle> pictures;
    Model* model = nullptr;
    ShownRows rows;
    // Set while the program itself expands or collapses rows.
    bool expanding = false;
    tnNode* selected = nullptr;
    tnNode* previousSibling = nullptr;
    tnNode* nextSibling = nullptr;
};
