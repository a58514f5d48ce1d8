#include "editor/list_question.h"

#include "editor/texts.h"
#include "editor/wx_strings.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <utility>

namespace {

long ButtonFlags(BoxKind kind)
{
    switch (kind) {
    case BoxKind::OkCancel:
        return wxOK | wxCANCEL;
    case BoxKind::YesNo:
        return wxYES_NO;
    case BoxKind::YesNoCancel:
        return wxYES_NO | wxCANCEL;
    default:
        return wxOK;
    }
}

// The question's text on either side of "%1", without the line breaks that
// set the list apart in a box of text alone.
std::pair<std::string, std::string> AroundTheList(const std::string& question)
{
    const std::size_t at = question.find("%1");
    std::string before = question.substr(0, at);
    std::string after = at == std::string::npos ? std::string() : question.substr(at + 2);
    while (!before.empty() && before.back() == '\n')
        before.pop_back();
    after.erase(0, after.find_first_not_of('\n'));
    return {before, after};
}

void AddText(wxWindow& box, wxSizer& column, const std::string& text, int width)
{
    if (text.empty())
        return;
    auto* label = new wxStaticText(&box, wxID_ANY, wxString());
    label->SetLabelText(ToWx(text));
    // Only a window narrower than the question's lines breaks them again.
    label->Wrap(width);
    column.Add(label, wxSizerFlags().Border(wxBOTTOM));
}

// As wide as the window it belongs to, or the screen when there is none.
int WidestBox(const wxWindow* parent)
{
    if (parent)
        return parent->GetSize().x;
    return wxDisplay(0u).GetClientArea().width;
}

} // namespace

ListQuestionDialog::ListQuestionDialog(wxWindow* parent, const std::string& question,
                                       const std::vector<std::string>& listed, BoxKind kind)
    : wxDialog(parent, wxID_ANY, ToWx(Texts::AppTitle))
{
    const int border = wxSizerFlags::GetDefaultBorder();
    // The frame drawn around the box (Windows draws one) is part of its
    // width.
    const int frame = GetSize().x - GetClientSize().x;
    const int contentWidth = WidestBox(parent) - 4 * border - frame;
    const auto [before, after] = AroundTheList(question);
    auto* column = new wxBoxSizer(wxVERTICAL);
    AddText(*this, *column, before, contentWidth);
    names = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                          wxLB_SINGLE | wxLB_HSCROLL);
    for (const std::string& name : listed)
        names->Append(ShownName(OnOneLine(name)));
    // A long path scrolls in its row instead of widening the box.
    names->SetMinSize(wxSize(std::min(names->GetBestSize().x, contentWidth), wxDefaultCoord));
    column->Add(names, wxSizerFlags().Expand().Border(wxBOTTOM));
    AddText(*this, *column, after, contentWidth);
    column->Add(CreateSeparatedButtonSizer(ButtonFlags(kind)), wxSizerFlags().Expand());
    // Each button answers with its own id; wx's dialog would close only on
    // OK and Cancel. Esc and the close box answer No where there is no
    // Cancel.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { EndModal(event.GetId()); });
    if (kind == BoxKind::YesNo)
        SetEscapeId(wxID_NO);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(column, wxSizerFlags(1).Expand().DoubleBorder());
    SetSizerAndFit(outer);
    CentreOnParent();
}
