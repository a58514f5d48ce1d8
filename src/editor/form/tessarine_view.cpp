#include "editor/form/tessarine_view.h"

#include "editor/compact_style.h"
#include "editor/dialog_units.h"
#include "editor/file_tree_view.h"
#include "editor/form/controls.h"
#include "editor/form/pages.h"
#include "editor/form/selection.h"
#include "editor/form/spin.h"
#include "editor/wx_strings.h"
#include "model/rules.h"
#include "project/form_exchange.h"

#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

namespace {

// The bytes of a name as the rule table holds them, for the moves between
// the lists: the text shown need not give them back.
class RuleName : public wxClientData {
public:
    explicit RuleName(std::string name) : name(std::move(name)) {}
    const std::string name;
};

} // namespace

CTessarineView::CTessarineView(wxWindow* parent, tnProject& project, CFileTreeView& tree)
    : wxPanel(parent, wxID_ANY), project(project), tree(tree), focusMemory(*this),
      formDialogs(std::make_unique<WxFormDialogs>(*this))
{
    SetFont(DialogFont());
    MakeCompact(*this);
    FormPages pages = BuildFormPages(*this);
    tabs = pages.tabs;
    spin = pages.spin;
    controls = std::move(pages.controls);
    BindHandlers();
    tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CTessarineView::OnPageChanged, this);
    WriteControls();
    // Nothing is selected until the tree has been filled.
    ShowSelectionState(SelectionPanel{});
    ShowHeaderToolTip();
}

wxWindow* CTessarineView::Control(int id) const
{
    const auto found = controls.find(id);
    return found == controls.end() ? nullptr : found->second;
}

// GTK's own focus chain would start again at the form's first control.
void CTessarineView::SetFocus()
{
    wxWindow* last = focusMemory.Last();
    if (last && last->IsShownOnScreen() && last->IsEnabled())
        last->SetFocus();
    else
        wxPanel::SetFocus();
}

// --- exchange with the project ---

void CTessarineView::CommitEdits()
{
    // A value that fails its check keeps its old value; the rest goes on.
    ReadControls(project.Ui(), controls, project.Settings, contentFolder);
    ExchangeSettings(project, contentFolder, false);
}

void CTessarineView::OnSettingsReplaced()
{
    ExchangeSettings(project, contentFolder, true);
    WriteControls();
    tabs->ChangeSelection(0);
}

void CTessarineView::OnRefreshed(unsigned flags, bool)
{
    if (flags & REFRESH_SELECTION)
        UpdateSelectionPanel();
    if (flags & REFRESH_FOLDER_LISTS) {
        FillRuleList(FormId::IgnoredFolders, IgnoredFolders, SeenFolders);
        FillRuleList(FormId::RecognizedFolders, RecognizedFolders, SeenFolders);
    }
    if (flags & REFRESH_EXTENSION_LISTS) {
        FillRuleList(FormId::IgnoredExtensions, IgnoredExtensions, SeenExtensions);
        FillRuleList(FormId::RecognizedExtensions, RecognizedExtensions, SeenExtensions);
    }
    ExchangeSettings(project, contentFolder, true);
    WriteControls();
}

void CTessarineView::WriteControls()
{
    ::WriteControls(controls, project.Settings, contentFolder, *spin);
}

// The checks run as at an exchange; a control that fails shows its message.
CTessarineView::Fields CTessarineView::ReadFields()
{
    Fields fields{project.Settings, contentFolder};
    ReadControls(project.Ui(), controls, fields.settings, fields.contentFolder);
    return fields;
}

void CTessarineView::ShowFields(const Fields& fields)
{
    ::WriteControls(controls, fields.settings, fields.contentFolder, *spin);
}

std::string CTessarineView::ShownTitle() const
{
    return FromWx(static_cast<wxTextCtrl*>(Control(FormId::SelectedTitle))->GetValue());
}

void CTessarineView::FillRuleList(int listId, int shownArrayId, int presentArrayId)
{
    auto& list = *static_cast<wxListBox*>(Control(listId));
    list.Clear();
    for (const std::string& name : project.Rules.FillListBox(shownArrayId, presentArrayId))
        list.Append(ShownName(name), new RuleName(name));
}

std::string CTessarineView::RuleListName(int listId, int row) const
{
    const auto& list = *static_cast<wxListBox*>(Control(listId));
    return static_cast<const RuleName*>(list.GetClientObject(row))->name;
}

// --- selection panel ---

void CTessarineView::OnTreeSelChanged()
{
    // Text typed into a field without a change handler would otherwise be
    // replaced by the value last handed over.
    const Fields fields = ReadFields();
    UpdateSelectionPanel();
    ShowFields(fields);
}

void CTessarineView::UpdateSelectionPanel()
{
    const SelectionPanel panel = DescribeSelection(tree.SelectedNode(), tree.PreviousSiblingNode(),
                                                   tree.NextSiblingNode());
    ShowText(*Control(FormId::SelectedPath), panel.path);
    ShowText(*Control(FormId::SelectedTitle), panel.title);
    ShowText(*Control(FormId::SelectedHeader), OnOneLine(panel.header));
    ShowSelectionState(panel);
    currentHeaderText = panel.header;
    ShowHeaderToolTip();
}

void CTessarineView::ShowSelectionState(const SelectionPanel& panel)
{
    const std::pair<int, bool> enabled[] = {
        {FormId::SelectedTitle, panel.titleAndHeaderEnabled},
        {FormId::SelectedHeader, panel.titleAndHeaderEnabled},
        {FormId::OverrideTitle, panel.overrideTitle},
        {FormId::RevertTitle, panel.revertTitle},
        {FormId::OverrideHeader, panel.overrideHeader},
        {FormId::RevertHeader, panel.revertHeader},
        {FormId::Raise, panel.raise},
        {FormId::Lower, panel.lower},
        {FormId::Ignore, panel.ignore},
        {FormId::Recognize, panel.recognize},
        {FormId::HomePage, panel.homePage},
    };
    for (const auto& [id, enable] : enabled)
        Control(id)->Enable(enable);
}

void CTessarineView::ShowHeaderToolTip()
{
    const char* ownTip = FormControlOf(FormId::SelectedHeader)->tip;
    Control(FormId::SelectedHeader)->SetToolTip(ToWx(HeaderToolTip(currentHeaderText, ownTip)));
}

// --- tabs ---

// What was typed stays in the controls; the project takes it at the next
// exchange.
void CTessarineView::OnPageChanged(wxBookCtrlEvent& event)
{
    ShowFields(ReadFields());
    event.Skip();
}
