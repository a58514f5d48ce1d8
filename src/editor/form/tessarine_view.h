// The right pane of the main window: the site editor form, in which the
// settings, the rule lists and the selected node are edited. Its controls
// show the project's settings and hand them back at each exchange; until
// then what the user types stays in the controls.
#pragma once

#include "editor/form/binding.h"
#include "editor/form/dialogs.h"
#include "editor/form/focus.h"
#include "model/settings.h"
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
    // Fills the panel's fields and buttons from the tree's selection.
    void UpdateSelectionPanel();

    // Shows the project's settings in the controls.
    void WriteControls();

    // The name of a row of a rule list as the rule table holds it.
    std::string RuleListName(int listId, int row) const;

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
    void OnHomePage();

    // What the controls hold, read without handing it to the project: the
    // project's own value for each control that reading did not reach.
    struct Fields {
        tnSettings settings;
        std::string contentFolder;
    };
    Fields ReadFields();
    void ShowFields(const Fields& fields);
    // The title as its field shows it: the title dialog starts from it.
    std::string ShownTitle() const;

    void FillRuleList(int listId, int shownArrayId, int presentArrayId);
    void ShowSelectionState(const SelectionPanel& panel);
    void ShowHeaderToolTip();
    void OnPageChanged(wxBookCtrlEvent& event);

    tnProject& project;
    CFileTreeView& tree;
    // The content folder as its field holds it: whole, until the exchange
    // checks it and splits it into the project's two settings.
    std::string contentFolder;
    ControlMap controls;
    wxNotebook* tabs = nullptr;
    OrderSpin* spin = nullptr;
    std::string currentHeaderText;
    FocusMemory focusMemory;
    std::unique_ptr<FormDialogs> formDialogs;
};
