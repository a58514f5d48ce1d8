// The right pane of the main window: the site editor form, in which the
// settings, the rule lists and the selected node are edited. It holds a copy
// of the settings (the form's values) between its controls and the project.
#pragma once

#include "editor/form_binding.h"
#include "editor/form_focus.h"
#include "model/form_values.h"
#include "model/project.h"

#include <wx/panel.h>

#include <string>

class CFileTreeView;
class OrderSpin;
class wxBookCtrlEvent;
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

private:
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
};
