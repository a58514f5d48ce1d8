// The form's handlers: each hands the controls over to the project, has the
// project carry out the user's action, and lets the refresh that follows
// show the result in the tree, the lists, the panel and the controls.
#include "editor/file_tree_view.h"
#include "editor/form/controls.h"
#include "editor/form/spin.h"
#include "editor/form/tessarine_view.h"
#include "editor/wx_strings.h"
#include "project/form_exchange.h"
#include "project/operations.h"

#include <wx/listbox.h>
#include <wx/textctrl.h>

// A move button of the rule lists: the list whose selected name it takes
// and the project's operation that moves the name.
struct ListMove {
    int button;
    int sourceList;
    unsigned (*move)(tnProject& project, const std::string& name);
};

namespace {

constexpr ListMove listMoves[] = {
    {FormId::IgnoreFolder, FormId::RecognizedFolders, IgnoreFolder},
    {FormId::RecognizeFolder, FormId::IgnoredFolders, RecognizeFolder},
    {FormId::IgnoreExtension, FormId::RecognizedExtensions, IgnoreExtension},
    {FormId::RecognizeExtension, FormId::IgnoredExtensions, RecognizeExtension},
};

constexpr int titleCharacterFields[] = {FormId::SpaceProxy, FormId::Proxy1, FormId::Proxy2,
                                        FormId::Proxy1Becomes, FormId::Proxy2Becomes};

// The keyboard order is the order in which the page's controls were made.
void FocusControlBefore(wxWindow& control)
{
    const wxWindowList& siblings = control.GetParent()->GetChildren();
    auto at = siblings.Find(&control);
    for (at = at ? at->GetPrevious() : nullptr; at; at = at->GetPrevious()) {
        wxWindow* sibling = at->GetData();
        if (sibling->IsShown() && sibling->IsEnabled() && sibling->CanAcceptFocusFromKeyboard()) {
            sibling->SetFocus();
            return;
        }
    }
}

} // namespace

void CTessarineView::BindHandlers()
{
    Control(FormId::CompanyName)->Bind(wxEVT_TEXT, &CTessarineView::OnCompanyName, this);
    BindClick(FormId::RefreshIndex, &CTessarineView::OnRefreshIndex);
    BindClick(FormId::ChooseFolder, &CTessarineView::OnChooseFolder);
    for (int box : {FormId::HideIgnoredFiles, FormId::HideDefinitions})
        Control(box)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnHide(); });
    for (const ListMove& move : listMoves) {
        Control(move.button)->Bind(wxEVT_BUTTON, [this, &move](wxCommandEvent&) {
            OnListMove(move);
        });
    }
    for (int field : titleCharacterFields)
        Control(field)->Bind(wxEVT_TEXT, &CTessarineView::OnTitleCharacters, this);
    spin->Changed = [this](int value) {
        static_cast<wxTextCtrl*>(Control(FormId::OrderingChars))
            ->ChangeValue(ToWx(std::to_string(value)));
        OnOrderingChars();
    };
    wxWindow* orderingChars = Control(FormId::OrderingChars);
    orderingChars->Bind(wxEVT_SET_FOCUS, &CTessarineView::OnOrderingCharsFocus, this);
    // Backwards from the spin, the field would hand the focus straight back.
    spin->ShiftTabbed = [orderingChars] { FocusControlBefore(*orderingChars); };

    BindClick(FormId::OverrideTitle, &CTessarineView::OnOverrideTitle);
    BindClick(FormId::OverrideHeader, &CTessarineView::OnOverrideHeader);
    BindClick(FormId::RevertTitle, &CTessarineView::OnRevertTitle);
    BindClick(FormId::RevertHeader, &CTessarineView::OnRevertHeader);
    BindClick(FormId::Raise, &CTessarineView::OnRaise);
    BindClick(FormId::Lower, &CTessarineView::OnLower);
    BindClick(FormId::Recognize, &CTessarineView::OnRecognize);
    BindClick(FormId::Ignore, &CTessarineView::OnIgnore);
    BindClick(FormId::HomePage, &CTessarineView::OnHomePage);
}

void CTessarineView::BindClick(int id, void (CTessarineView::*handler)())
{
    Control(id)->Bind(wxEVT_BUTTON, [this, handler](wxCommandEvent&) { (this->*handler)(); });
}

// --- Basic page ---

// The header shown follows the name at once; the project counts the change
// only at the next exchange, as for every value without a refresh.
void CTessarineView::OnCompanyName(wxCommandEvent& event)
{
    event.Skip();
    const Fields fields = ReadFields();
    project.Settings.CompanyName = fields.settings.CompanyName;
    UpdateSelectionPanel();
    ShowFields(fields);
}

// A typed content folder is taken over and indexed here.
void CTessarineView::OnRefreshIndex()
{
    project.Refresh(REFRESH_ALL, true);
}

// A chosen drive is refused here; a typed one is caught when it is stored.
void CTessarineView::OnChooseFolder()
{
    project.CommitEdits();
    const std::optional<std::string> chosen =
        formDialogs->ChooseContentFolder(contentFolder);
    if (!chosen)
        return;
    if (RefusedAsWholeDrive(project, *chosen)) {
        WriteControls();
        return;
    }
    // The refresh takes the folder over from the field, as a typed one.
    static_cast<wxTextCtrl*>(Control(FormId::ContentFolder))->ChangeValue(ToWx(*chosen));
    project.Refresh(REFRESH_ALL, true);
}

// The check boxes' values reach the settings with the controls.
void CTessarineView::OnHide()
{
    project.Refresh(TitleSettingsChanged, true);
}

void CTessarineView::OnListMove(const ListMove& move)
{
    const int row = static_cast<wxListBox*>(Control(move.sourceList))->GetSelection();
    if (row == wxNOT_FOUND)
        return;
    const unsigned redo = move.move(project, RuleListName(move.sourceList, row));
    // The refresh reads the controls first and writes them back at its end.
    project.Refresh(redo, true);
}

// Every keystroke derives the titles again; the focus stays in the field.
void CTessarineView::OnTitleCharacters(wxCommandEvent& event)
{
    event.Skip();
    project.Refresh(TitleSettingsChanged, false);
}

void CTessarineView::OnOrderingChars()
{
    project.Refresh(TitleSettingsChanged, false);
}

// The number is set with the up-down control only, however the field got
// the focus: a click, Tab, or a click while the spin had it.
void CTessarineView::OnOrderingCharsFocus(wxFocusEvent& event)
{
    event.Skip();
    CallAfter([this] { spin->SetFocus(); });
}

// --- selection panel ---

// After a save, publish or completeness check rebuilt the tree, the panel
// may still show a node that is gone. A node no longer on disk offers
// nothing either.
tnNode* CTessarineView::ActedOnNode() const
{
    tnNode* node = tree.SelectedNode();
    return MayActOn(node) && tree.ItemOf(*node).IsOk() ? node : nullptr;
}

template <typename Act>
void CTessarineView::ActOnSelection(Act act)
{
    project.CommitEdits();
    tnNode* node = ActedOnNode();
    const unsigned flags = node ? act(*node) : 0;
    if (flags)
        project.Refresh(flags, true);
    else
        WriteControls();
}

void CTessarineView::OnOverrideTitle()
{
    ActOnSelection([this](tnNode& node) -> unsigned {
        const std::string shown = ShownTitle();
        std::string title = shown;
        if (!formDialogs->EditTitle(title) || title == shown)
            return 0;
        return OverrideTitle(node, title);
    });
}

// A header shows only in the panel and the published pages: the tree stays.
void CTessarineView::OnOverrideHeader()
{
    ActOnSelection([this](tnNode& node) -> unsigned {
        std::string header = currentHeaderText;
        if (formDialogs->EditHeader(header) && header != currentHeaderText) {
            OverrideHeader(node, header);
            UpdateSelectionPanel();
        }
        return 0;
    });
}

void CTessarineView::OnRevertTitle()
{
    ActOnSelection(RevertTitle);
}

void CTessarineView::OnRevertHeader()
{
    ActOnSelection([this](tnNode& node) -> unsigned {
        RevertHeader(node);
        UpdateSelectionPanel();
        return 0;
    });
}

void CTessarineView::OnRaise()
{
    SwapWith(tree.PreviousSiblingNode());
}

void CTessarineView::OnLower()
{
    SwapWith(tree.NextSiblingNode());
}

// The moved node stays selected, and the keyboard goes on from it.
void CTessarineView::SwapWith(tnNode* neighbour)
{
    project.CommitEdits();
    tnNode* moved = ActedOnNode();
    if (!moved || !neighbour || !tree.ItemOf(*neighbour).IsOk()) {
        WriteControls();
        return;
    }
    project.Refresh(SwapPlaces(*moved, *neighbour), true);
    tree.SelectNode(*moved);
}

void CTessarineView::OnRecognize()
{
    ActOnSelection(RecognizeNode);
}

void CTessarineView::OnIgnore()
{
    ActOnSelection(IgnoreNode);
}

void CTessarineView::OnHomePage()
{
    ActOnSelection(MakeHome);
}
