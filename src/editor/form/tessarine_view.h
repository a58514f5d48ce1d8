// The right pane of the main window: the site editor form, in which the
// settings, the rule lists and the selected node are edited. It holds a copy
// of the settings (the form's values) between its controls and the project.
#pragma once

#include "editor/form/binding.h"
#include "editor/form/dialogs.h"
#include "editor/form/focus.h"
#include "project/form_values.h"
#include "project/project.h"

#include <wx/panel.h>

#include <memory>
#include <string>

class CFileTreeView;
struct ListMove;
class OrderSpin;
class wxBookCtrlEvent;
class wxCommandEvent;
class wxFocusEvent;
class wxNotebook;
struct SelectionPanel;

class CTessarineView : public wxPanel, public tnView {
public:
    CTessarineView(wxWindow* parent, tnProject& project, CFileTreeView& tree);

    // Back to the control that last had the focus in the form, as a form
    // view does when its pane is activated again.
    void SetFocus() override;

    // --- tnView ---
    void CommitEdits() override;
    void OnSettingsReplaced() override;
    void OnRefreshed(unsigned flags, bool focusTree) override;

    // The tree's selection moved: the panel shows the new node.
    void OnTreeSelChanged();
    // Fills the panel's values and buttons from the tree's selection.
    void UpdateSelectionPanel();

    // The form's data exchange: false when a value failed its check.
    bool ReadControls();
    void WriteControls();

    // The name of a row of a rule list as the rule table holds it.
    std::string RuleListName(int listId, int row) const;

    const tnFormValues& Values() const { return values; }
    // The control of a design id, nullptr for none.
    wxWindow* Control(int id) const;
    wxNotebook& Tabs() { return *tabs; }
    // The selected node's whole header, as the panel last showed it.
    const std::string& CurrentHeaderText() const { return currentHeaderText; }

    // Where the title and header dialogs and the folder chooser are shown;
    // the window's own by default.
    void SetDialogs(std::unique_ptr<FormDialogs> dialogs) { formDialogs = std::move(dialogs); }

private:
    // --- handlers (handlers.cpp) ---
    void BindHandlers();
    void BindClick(int id, void (CTessarineView::*handler)());
    void OnCompanyName(wxCommandEvent& event);
    void OnRefreshIndex();
    void OnChooseFolder();
    void OnHide();
    void OnListMove(const ListMove& move);
    void OnTitleCharacters(wxCommandEvent& event);
    void OnOrderingChars();
    void OnOrderingCharsFocus(wxFocusEvent& event);
    // The node the panel's buttons act on: the selected one while the tree
    // still shows it and it is on disk, else nullptr.
    tnNode* ActedOnNode() const;
    // Hands the controls over and runs act on that node, if any; act
    // returns the refresh it needs, 0 for none, and the controls are
    // written back either way.
    template <typename Act>
    void ActOnSelection(Act act);
    void OnOverrideTitle();
    void OnOverrideHeader();
    void OnRevertTitle();
    void OnRevertHeader();
    void OnRaise();
    void OnLower();
    void SwapWith(tnNode* neighbour);
    void OnRecognize();
    void OnIgnore();
    void SetVisibility(bool visible);
    void OnHomePage();

    void FillRuleList(int listId, int shownArrayId, int presentArrayId);
    void ShowSelectionState(const SelectionPanel& panel);
    void ShowHeaderToolTip();
    void OnPageChanged(wxBookCtrlEvent& event);

    tnProject& project;
    CFileTreeView& tree;
    tnFormValues values;
    ControlMap controls;
    wxNotebook* tabs = nullptr;
    OrderSpin* spin = nullptr;
    std::string currentHeaderText;
    FocusMemory focusMemory;
    std::unique_ptr<FormDialogs> formDialogs;
};
