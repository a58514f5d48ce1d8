#include "editor/form/binding.h"

#include "editor/form/controls.h"
#include "editor/form/spin.h"
#include "editor/form/texts.h"
#include "editor/wx_strings.h"
#include "platform/ui.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cctype>
#include <optional>

namespace {

// OneLineText: a read-only field that shows its value on one line; the
// value, not what the field shows, is what holds.
enum class Bound { Text, LineBreakText, OneLineText, Integer, Check, Radio };

struct FieldBinding {
    int id;
    Bound kind;
    std::string tnFormValues::*text;
    int tnFormValues::*number;
    int limit;
};

constexpr FieldBinding Text(int id, std::string tnFormValues::*text, int limit = 0)
{
    return {id, Bound::Text, text, nullptr, limit};
}

constexpr FieldBinding LineBreakText(int id, std::string tnFormValues::*text)
{
    return {id, Bound::LineBreakText, text, nullptr, 0};
}

constexpr FieldBinding OneLineText(int id, std::string tnFormValues::*text)
{
    return {id, Bound::OneLineText, text, nullptr, 0};
}

constexpr FieldBinding Number(int id, Bound kind, int tnFormValues::*number)
{
    return {id, kind, nullptr, number, 0};
}

using V = tnFormValues;

// In the order in which reading checks them.
constexpr FieldBinding bindings[] = {
    Text(1016, &V::Proxy1, 3),
    Text(1017, &V::Proxy2, 3),
    Text(1015, &V::SpaceProxy, 3),
    Text(1019, &V::Proxy1Becomes, 1),
    Text(1030, &V::Proxy2Becomes, 1),
    Number(1036, Bound::Integer, &V::OrderingChars),
    Number(1038, Bound::Check, &V::HideIgnoredFiles),
    Number(1039, Bound::Check, &V::HideDefinitions),
    Text(1024, &V::ContentFolder),
    Text(1025, &V::CompanyName),
    Text(1004, &V::SelectedPath),
    Text(1029, &V::SelectedTitle),
    OneLineText(1117, &V::SelectedHeader),
    LineBreakText(1085, &V::BannerFrameAttributes),
    LineBreakText(1086, &V::ContentFrameAttributes),
    Text(1081, &V::FolderBackground),
    Text(1113, &V::BannerBackground),
    Text(1091, &V::EmphasizedCloseTag),
    Text(1093, &V::RegularCloseTag),
    Text(1090, &V::EmphasizedOpenTag),
    Text(1092, &V::RegularOpenTag),
    Number(1106, Bound::Radio, &V::ExtensionRadio),
    LineBreakText(1083, &V::InnerFramesetAttributes),
    LineBreakText(1082, &V::OuterFramesetAttributes),
    Text(1078, &V::TocBackground),
    LineBreakText(1084, &V::TocFrameAttributes),
    Text(1102, &V::SitemapHeight),
    Text(1101, &V::SitemapWidth),
    Text(1099, &V::TreeElementWidth),
    Text(1100, &V::TreeElementHeight),
};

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

bool Refuse(const std::string& message, BoxKind kind, wxWindow& control)
{
    MessageBox(message, kind);
    control.SetFocus();
    return false;
}

bool ReadText(const FieldBinding& binding, tnFormValues& values, wxTextCtrl& edit)
{
    const wxString text = edit.GetValue();
    if (binding.limit > 0 && text.length() > static_cast<std::size_t>(binding.limit))
        return Refuse(WithNumbers(FormTexts::TooManyCharacters, binding.limit),
                      BoxKind::Exclamation, edit);
    values.*binding.text = binding.kind == Bound::LineBreakText
                               ? WithCrLfLineBreaks(FromWx(text))
                               : FromWx(text);
    return true;
}

bool ReadInteger(const FieldBinding& binding, tnFormValues& values, wxTextCtrl& edit)
{
    const std::optional<long long> number = ParseInteger(FromWx(edit.GetValue()));
    if (!number)
        return Refuse(FormTexts::NotAnInteger, BoxKind::Plain, edit);
    if (*number < OrderingCharsMinimum || *number > OrderingCharsMaximum)
        return Refuse(WithNumbers(FormTexts::IntegerOutOfRange, OrderingCharsMinimum,
                                  OrderingCharsMaximum),
                      BoxKind::Exclamation, edit);
    values.*binding.number = static_cast<int>(*number);
    return true;
}

int CheckedRadio(const ControlMap& controls)
{
    if (ControlOf<wxRadioButton>(controls, FormId::Htm).GetValue())
        return 0;
    if (ControlOf<wxRadioButton>(controls, FormId::Html).GetValue())
        return 1;
    return -1;
}

bool ReadField(const FieldBinding& binding, tnFormValues& values, const ControlMap& controls)
{
    switch (binding.kind) {
    case Bound::Text:
    case Bound::LineBreakText:
        return ReadText(binding, values, ControlOf<wxTextCtrl>(controls, binding.id));
    case Bound::OneLineText:
        return true;
    case Bound::Integer:
        return ReadInteger(binding, values, ControlOf<wxTextCtrl>(controls, binding.id));
    case Bound::Check:
        values.*binding.number = ControlOf<wxCheckBox>(controls, binding.id).GetValue() ? 1 : 0;
        return true;
    case Bound::Radio:
        values.*binding.number = CheckedRadio(controls);
        return true;
    }
    return true;
}

// ChangeValue raises no change notification, and leaving an equal text alone
// keeps the caret and selection of the field being typed in.
void WriteText(wxTextCtrl& edit, const std::string& text)
{
    const wxString shown = ToWx(text);
    if (edit.GetValue() != shown)
        edit.ChangeValue(shown);
}

void WriteRadio(const ControlMap& controls, int radio)
{
    // A GTK radio group always has a button checked: "none" leaves it be.
    if (radio == 0)
        ControlOf<wxRadioButton>(controls, FormId::Htm).SetValue(true);
    else if (radio == 1)
        ControlOf<wxRadioButton>(controls, FormId::Html).SetValue(true);
}

void WriteField(const FieldBinding& binding, const tnFormValues& values,
                const ControlMap& controls)
{
    switch (binding.kind) {
    case Bound::Text:
    case Bound::LineBreakText:
        WriteText(ControlOf<wxTextCtrl>(controls, binding.id), values.*binding.text);
        break;
    case Bound::OneLineText:
        WriteText(ControlOf<wxTextCtrl>(controls, binding.id), OnOneLine(values.*binding.text));
        break;
    case Bound::Integer:
        WriteText(ControlOf<wxTextCtrl>(controls, binding.id),
                  std::to_string(values.*binding.number));
        break;
    case Bound::Check:
        ControlOf<wxCheckBox>(controls, binding.id).SetValue(values.*binding.number != 0);
        break;
    case Bound::Radio:
        WriteRadio(controls, values.*binding.number);
        break;
    }
}

} // namespace

int CharacterLimit(int id)
{
    for (const FieldBinding& binding : bindings) {
        if (binding.id == id)
            return binding.limit;
    }
    return 0;
}

bool ReadControls(tnFormValues& values, const ControlMap& controls)
{
    for (const FieldBinding& binding : bindings) {
        if (!ReadField(binding, values, controls))
            return false;
    }
    return true;
}

void WriteControls(const tnFormValues& values, const ControlMap& controls, OrderSpin& spin)
{
    for (const FieldBinding& binding : bindings)
        WriteField(binding, values, controls);
    // The spin steps from its own position: it must follow the field.
    spin.SetValue(values.OrderingChars);
}

