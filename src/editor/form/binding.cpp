#include "editor/form/binding.h"

#include "editor/form/controls.h"
#include "editor/form/spin.h"
#include "editor/form/texts.h"
#include "editor/wx_strings.h"
#include "model/settings.h"
#include "platform/ui.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

// The fields that reading checks, in the order in which it checks them, with
// the number of characters each takes; the ordering-chars field takes an
// integer of its spin's range instead. Reading takes these first and stops
// at the first that fails; every other control is read after them.
struct Check {
    int id;
    int limit;
};

constexpr Check checks[] = {
    {FormId::Proxy1, 3},        {FormId::Proxy2, 3},        {FormId::SpaceProxy, 3},
    {FormId::Proxy1Becomes, 1}, {FormId::Proxy2Becomes, 1}, {FormId::OrderingChars, 0},
};

bool IsChecked(int id)
{
    return std::any_of(std::begin(checks), std::end(checks),
                       [id](const Check& check) { return check.id == id; });
}

std::string WithNumbers(const std::string& text, int first, int second = 0)
{
    return WithValue(WithValue(text, "%1", std::to_string(first)), "%2", std::to_string(second));
}

// A decimal integer with an optional sign, blanks around it allowed.
std::optional<long long> ParseInteger(const std::string& text)
{
    std::size_t at = 0;
    auto skipBlanks = [&] {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
    };
    skipBlanks();
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    const std::size_t digitsStart = at;
    long long number = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        if (number < 1000000000000LL)
            number = number * 10 + (text[at] - '0');
    }
    if (at == digitsStart)
        return std::nullopt;
    skipBlanks();
    if (at != text.size())
        return std::nullopt;
    return negative ? -number : number;
}

template <typename Control>
Control& ControlOf(const ControlMap& controls, int id)
{
    return *static_cast<Control*>(controls.at(id));
}

bool Refuse(UserInterface& ui, const std::string& message, BoxKind kind, wxWindow& control)
{
    ui.Message(message, kind);
    control.SetFocus();
    return false;
}

using Kind = ShownSetting::Kind;

bool ReadText(UserInterface& ui, const FormControl& control, std::string& setting,
              wxTextCtrl& edit)
{
    const wxString text = edit.GetValue();
    const int limit = CharacterLimit(control.id);
    if (limit > 0 && text.length() > static_cast<std::size_t>(limit))
        return Refuse(ui, WithNumbers(FormTexts::TooManyCharacters, limit), BoxKind::Exclamation,
                      edit);
    setting = control.kind == ControlKind::MultiLineEdit ? WithCrLfLineBreaks(FromWx(text))
                                                          : FromWx(text);
    return true;
}

bool ReadInteger(UserInterface& ui, int& setting, wxTextCtrl& edit)
{
    const std::optional<long long> number = ParseInteger(FromWx(edit.GetValue()));
    if (!number)
        return Refuse(ui, FormTexts::NotAnInteger, BoxKind::Plain, edit);
    if (*number < OrderingCharsMinimum || *number > OrderingCharsMaximum)
        return Refuse(ui, WithNumbers(FormTexts::IntegerOutOfRange, OrderingCharsMinimum,
                                  OrderingCharsMaximum),
                      BoxKind::Exclamation, edit);
    setting = static_cast<int>(*number);
    return true;
}

// A radio group is its first button and the radio buttons right after it.
template <typename Visit>
void ForEachInGroup(const FormControl& first, Visit visit)
{
    const std::vector<FormControl>& rows = FormControls();
    const FormControl* end = rows.data() + rows.size();
    visit(first);
    for (const FormControl* at = &first + 1; at != end && at->kind == ControlKind::Radio; ++at)
        visit(*at);
}

// The text of the checked button; GTK always checks one, and with none the
// first button's would do.
std::string CheckedChoice(const FormControl& first, const ControlMap& controls)
{
    std::string choice = first.setting.choice;
    ForEachInGroup(first, [&](const FormControl& button) {
        if (ControlOf<wxRadioButton>(controls, button.id).GetValue())
            choice = button.setting.choice;
    });
    return choice;
}

// The button whose text the setting holds; the first for any other text.
void ShowChoice(const FormControl& first, const ControlMap& controls, const std::string& value)
{
    int checked = first.id;
    ForEachInGroup(first, [&](const FormControl& button) {
        if (value == button.setting.choice)
            checked = button.id;
    });
    ControlOf<wxRadioButton>(controls, checked).SetValue(true);
}

bool ReadField(UserInterface& ui, const FormControl& control, const ControlMap& controls,
               tnSettings& settings, std::string& contentFolder)
{
    const ShownSetting& shown = control.setting;
    switch (shown.kind) {
    case Kind::None:
        return true;
    case Kind::Text:
        return ReadText(ui, control, settings.*shown.text,
                        ControlOf<wxTextCtrl>(controls, control.id));
    case Kind::Number:
        if (control.kind == ControlKind::CheckBox) {
            settings.*shown.number = ControlOf<wxCheckBox>(controls, control.id).GetValue() ? 1 : 0;
            return true;
        }
        return ReadInteger(ui, settings.*shown.number,
                           ControlOf<wxTextCtrl>(controls, control.id));
    case Kind::Choice:
        // The group is read at its first button.
        if (control.kind == ControlKind::FirstRadio)
            settings.*shown.text = CheckedChoice(control, controls);
        return true;
    case Kind::ContentFolder:
        contentFolder = FromWx(ControlOf<wxTextCtrl>(controls, control.id).GetValue());
        return true;
    }
    return true;
}

void WriteField(const FormControl& control, const ControlMap& controls,
                const tnSettings& settings, const std::string& contentFolder)
{
    const ShownSetting& shown = control.setting;
    wxWindow& window = *controls.at(control.id);
    switch (shown.kind) {
    case Kind::None:
        break;
    case Kind::Text:
        ShowText(window, settings.*shown.text);
        break;
    case Kind::Number:
        if (control.kind == ControlKind::CheckBox)
            static_cast<wxCheckBox&>(window).SetValue(settings.*shown.number != 0);
        else
            ShowText(window, std::to_string(settings.*shown.number));
        break;
    case Kind::Choice:
        if (control.kind == ControlKind::FirstRadio)
            ShowChoice(control, controls, settings.*shown.text);
        break;
    case Kind::ContentFolder:
        ShowText(window, contentFolder);
        break;
    }
}

} // namespace

int CharacterLimit(int id)
{
    for (const Check& check : checks) {
        if (check.id == id)
            return check.limit;
    }
    return 0;
}

bool ReadControls(UserInterface& ui, const ControlMap& controls, tnSettings& settings,
                  std::string& contentFolder)
{
    for (const Check& check : checks) {
        if (!ReadField(ui, *FormControlOf(check.id), controls, settings, contentFolder))
            return false;
    }
    for (const FormControl& control : FormControls()) {
        if (!IsChecked(control.id))
            ReadField(ui, control, controls, settings, contentFolder);
    }
    return true;
}

void WriteControls(const ControlMap& controls, const tnSettings& settings,
                   const std::string& contentFolder, OrderSpin& spin)
{
    for (const FormControl& control : FormControls())
        WriteField(control, controls, settings, contentFolder);
    // The spin steps from its own position: it must follow the field.
    spin.SetValue(settings.OrderingChars);
}

// ChangeValue raises no change notification, and leaving an equal text alone
// keeps the caret and selection of the field being typed in.
void ShowText(wxWindow& field, const std::string& text)
{
    auto& edit = static_cast<wxTextCtrl&>(field);
    const wxString shown = ToWx(text);
    if (edit.GetValue() != shown)
        edit.ChangeValue(shown);
}
