#include "editor/form/pages.h"

#include "editor/accessibility.h"
#include "editor/dialog_units.h"
#include "editor/form/buttons.h"
#include "editor/form/controls.h"
#include "editor/form/spin.h"
#include "editor/form/style.h"
#include "editor/form/texts.h"
#include "editor/wx_strings.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

wxString CaptionOf(const FormControl& control)
{
    return control.caption ? ToWx(control.caption) : wxString();
}

wxWindow* CreateLabel(wxWindow& page, const FormControl& control, long alignment)
{
    auto* label = new wxStaticText(&page, control.id, wxString(), wxDefaultPosition,
                                   wxDefaultSize, alignment | wxST_NO_AUTORESIZE);
    // The captions are shown as they are: no "&" marks a mnemonic.
    label->SetLabelText(CaptionOf(control));
    return label;
}

wxWindow* CreateEdit(wxWindow& page, int id, long style)
{
    auto* edit = new wxTextCtrl(&page, id, wxString(), wxDefaultPosition, wxDefaultSize, style);
    if (const int limit = CharacterLimit(id))
        edit->SetMaxLength(limit);
    return edit;
}

wxWindow* WithSmallIndicator(wxWindow* button)
{
    UseSmallIndicator(*button);
    return button;
}

constexpr long listStyle = wxLB_SINGLE | wxLB_SORT | wxLB_ALWAYS_SB;

// A label's text is never cut: where the form's font draws it a little wider
// than the design's rectangle (as one of Windows' fonts may), the label
// grows away from the side its text keeps to.
wxRect FitLabel(const wxWindow& window, const FormControl& control, wxRect rect)
{
    const auto* label = dynamic_cast<const wxStaticText*>(&window);
    if (!label)
        return rect;
    const int missing = label->GetTextExtent(label->GetLabelText()).x - rect.width;
    if (missing <= 0)
        return rect;
    rect.width += missing;
    if (control.kind == ControlKind::RightLabel)
        rect.x -= missing;
    else if (control.kind == ControlKind::CentredLabel)
        rect.x -= missing / 2;
    return rect;
}

wxWindow* CreateControl(wxWindow& page, const FormControl& control)
{
    const int id = control.id;
    switch (control.kind) {
    case ControlKind::GroupBox:
        return new wxStaticBox(&page, id, CaptionOf(control));
    case ControlKind::Label:
        return CreateLabel(page, control, wxALIGN_LEFT);
    case ControlKind::RightLabel:
        return CreateLabel(page, control, wxALIGN_RIGHT);
    case ControlKind::CentredLabel:
        return CreateLabel(page, control, wxALIGN_CENTRE_HORIZONTAL);
    case ControlKind::Edit:
        return CreateEdit(page, id, 0);
    case ControlKind::CentredEdit:
        return CreateEdit(page, id, wxTE_CENTRE);
    case ControlKind::ReadOnlyEdit:
        return CreateEdit(page, id, wxTE_READONLY);
    case ControlKind::MultiLineEdit:
        return CreateEdit(page, id, wxTE_MULTILINE);
    case ControlKind::CheckBox:
        return WithSmallIndicator(new wxCheckBox(&page, id, CaptionOf(control)));
    case ControlKind::FirstRadio:
        return WithSmallIndicator(new wxRadioButton(&page, id, CaptionOf(control),
                                                    wxDefaultPosition, wxDefaultSize, wxRB_GROUP));
    case ControlKind::Radio:
        return WithSmallIndicator(new wxRadioButton(&page, id, CaptionOf(control)));
    case ControlKind::ListBox:
        return new wxListBox(&page, id, wxDefaultPosition, wxDefaultSize, 0, nullptr, listStyle);
    case ControlKind::PushButton:
        return new wxButton(&page, id, CaptionOf(control), wxDefaultPosition, wxDefaultSize,
                            wxBU_EXACTFIT);
    case ControlKind::PictureButton:
        return CreatePictureButton(page, id, wxDefaultPosition);
    case ControlKind::Spin:
        return new OrderSpin(&page, id, OrderingCharsMinimum, OrderingCharsMaximum);
    }
    return nullptr;
}

// A picture button shows no text: its caption is what a screen reader reads.
void Describe(wxWindow& window, const FormControl& control)
{
    SetAccessibleId(window, control.id);
    if (control.kind == ControlKind::PictureButton && control.caption)
        SetAccessibleName(window, control.caption);
    if (control.tip)
        window.SetToolTip(ToWx(control.tip));
}

// The controls of both pages. The pages share one place inside the tab
// control; only the page shown reports it correctly, so the shown page's
// place serves for the hidden one too.
class FormLayout {
public:
    FormLayout(wxWindow& form, wxNotebook& tabs) : form(form), tabs(tabs) {}

    void Add(wxWindow& window, const FormControl& control)
    {
        placed.emplace_back(&window, &control);
    }

    void Place() const
    {
        wxWindow* shown = tabs.GetCurrentPage();
        if (!shown)
            return;
        const std::optional<wxPoint> origin = PageOrigin(*shown);
        if (!origin)
            return;
        for (const auto& [window, control] : placed) {
            wxRect rect = DialogUnitsToPixels(control->units, form);
            if (control->kind == ControlKind::PictureButton)
                rect.SetSize(window->GetSize());
            rect = FitLabel(*window, *control, rect);
            rect.Offset(-origin->x, -origin->y);
            window->SetSize(rect);
        }
    }

private:
    // The page's top left corner in the form.
    std::optional<wxPoint> PageOrigin(wxWindow& page) const
    {
#ifdef __WXGTK__
        // Until GTK has realized the window the page has no place yet; its
        // size event comes once it has. (Screen positions would also do,
        // but wx complains about them while the window is not shown.)
        int left = 0;
        int top = 0;
        if (!gtk_widget_translate_coordinates(page.GetHandle(), form.GetHandle(), 0, 0, &left,
                                              &top))
            return std::nullopt;
        return wxPoint(left, top);
#else
        return form.ScreenToClient(page.ClientToScreen(wxPoint(0, 0)));
#endif
    }

    wxWindow& form;
    wxNotebook& tabs;
    std::vector<std::pair<wxWindow*, const FormControl*>> placed;
};

wxPanel* AddPage(wxNotebook& tabs, const char* caption)
{
    auto* page = new wxPanel(&tabs, wxID_ANY);
    tabs.AddPage(page, ToWx(caption));
    return page;
}

} // namespace

FormPages BuildFormPages(wxWindow& form)
{
    FormPages pages;
    pages.tabs = new wxNotebook(&form, FormId::Tabs);
    pages.tabs->SetSize(DialogUnitsToPixels(TabControlUnits(), form));
    SetAccessibleId(*pages.tabs, FormId::Tabs);
    wxPanel* panels[] = {AddPage(*pages.tabs, FormTexts::BasicTab),
                         AddPage(*pages.tabs, FormTexts::AdvancedTab)};
    auto layout = std::make_shared<FormLayout>(form, *pages.tabs);
    for (const FormControl& control : FormControls()) {
        wxWindow* window = CreateControl(*panels[static_cast<int>(control.page)], control);
        Describe(*window, control);
        layout->Add(*window, control);
        pages.controls[control.id] = window;
    }
    for (const LabelledControl& labelled : LabelledControls)
        LabelBy(*pages.controls.at(labelled.control), *pages.controls.at(labelled.label));
    for (const SpokenControl& spoken : SpokenControls) {
        wxWindow& control = *pages.controls.at(spoken.control);
        if (spoken.label)
            LabelBy(control, *pages.controls.at(spoken.label));
        SetAccessibleName(control, spoken.name);
    }
    pages.spin = static_cast<OrderSpin*>(pages.controls.at(FormId::OrderingSpin));
    for (wxPanel* panel : panels) {
        // GTK tells the page its size before it has finished placing it.
        panel->Bind(wxEVT_SIZE, [layout, panel](wxSizeEvent& event) {
            panel->CallAfter([layout] { layout->Place(); });
            event.Skip();
        });
    }
    layout->Place();
    return pages;
}
