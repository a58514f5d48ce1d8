#include "editor/form/binding.h"

#include "editor/form/controls.h"
#include "editor/form/spin.h"
#include "editor/form/texts.h"
#include "editor/wx_strings.h"
#include "model/settings.h"
#include "platform/ui.h"
#include "project/form_exchange.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cctype>
#include <optional>

namespace {

// ContentFolder: the field of the content folder, which holds its path whole.
// Choice: the radio buttons of the default extension.
enum class Bound { Text, LineBreakText, Integer, Check, Choice, ContentFolder };

struct FieldBinding {
    int id;
    Bound kind;
    std::string tnSettings::*text;
    int tnSettings::*number;
    int limit;
};

constexpr FieldBinding Text(int id, Bound kind, std::string tnSettings::*text, int limit = 0)
{
    return {id, kind, text, nullptr, limit};
}

constexpr FieldBinding Number(int id, Bound kind, int tnSettings::*number)
{
    return {id, kind, nullptr, number, 0};
}

using S = tnSettings;
constexpr Bound text = Bound::Text;
constexpr Bound lineBreakText = Bound::LineBreakText;

// In the order in which reading checks them.
constexpr FieldBinding bindings[] = {
    Text(1016, text, &S::Proxy1, 3),
    Text(1017, text, &S::Proxy2, 3),
    Text(1015, text, &S::SpaceProxy, 3),
    Text(1019, text, &S::Proxy1Becomes, 1),
    Text(1030, text, &S::Proxy2Becomes, 1),
    Number(1036, Bound::Integer, &S::OrderingChars),
    Number(1038, Bound::Check, &S::HideIgnoredFiles),
    Number(1039, Bound::Check, &S::HideDefinitions),
    {1024, Bound::ContentFolder, nullptr, nullptr, 0},
    Text(1025, text, &S::CompanyName),
    Text(1085, lineBreakText, &S::BannerFrameAttributes),
    Text(1086, lineBreakText, &S::ContentFrameAttributes),
    Text(1081, text, &S::FolderBackground),
    Text(1113, text, &S::BannerBackground),
    Text(1091, text, &S::EmphasizedCloseTag),
    Text(1093, text, &S::RegularCloseTag),
    Text(1090, text, &S::EmphasizedOpenTag),
    Text(1092, text, &S::RegularOpenTag),
    Text(1106, Bound::Choice, &S::DefaultExtension),
    Text(1083, lineBreakText, &S::InnerFramesetAttributes),
    Text(1082, lineBreakText, &S::OuterFramesetAttributes),
    Text(1078, text, &S::TocBackground),
    Text(1084, lineBreakText, &S::TocFrameAttributes),
    Text(1102, text, &S::SitemapHeight),
    Text(1101, text, &S::SitemapWidth),
    Text(1099, text, &S::TreeElementWidth),
    Text(1100, text, &S::TreeElementHeight),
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

bool ReadText(const FieldBinding& binding, tnSettings& settings, wxTextCtrl& edit)
{
    const wxString text = edit.GetValue();
    if (binding.limit > 0 && text.length() > static_cast<std::size_t>(binding.limit))
        return Refuse(WithNumbers(FormTexts::TooManyCharacters, binding.limit),
                      BoxKind::Exclamation, edit);
    settings.*binding.text = binding.kind == Bound::LineBreakText
                                 ? WithCrLfLineBreaks(FromWx(text))
                                 : FromWx(text);
    return true;
}

bool ReadInteger(const FieldBinding& binding, tnSettings& settings, wxTextCtrl& edit)
{
    const std::optional<long long> number = ParseInteger(FromWx(edit.GetValue()));
    if (!number)
        return Refuse(FormTexts::NotAnInteger, BoxKind::Plain, edit);
    if (*number < OrderingCharsMinimum || *number > OrderingCharsMaximum)
        return Refuse(WithNumbers(FormTexts::IntegerOutOfRange, OrderingCharsMinimum,
                                  OrderingCharsMaximum),
                      BoxKind::Exclamation, edit);
    settings.*binding.number = static_cast<int>(*number);
    return true;
}

// A GTK radio group always has a button checked; none would mean ".htm".
std::string CheckedChoice(const ControlMap& controls)
{
    return ControlOf<wxRadioButton>(controls, FormId::Html).GetValue() ? HtmlExtension
                                                                        : HtmExtension;
}

bool ReadField(const FieldBinding& binding, const ControlMap& controls, tnSettings& settings,
               std::string& contentFolder)
{
    switch (binding.kind) {
    case Bound::Text:
    case Bound::LineBreakText:
        return ReadText(binding, settings, ControlOf<wxTextCtrl>(controls, binding.id));
    case Bound::Integer:
        return ReadInteger(binding, settings, ControlOf<wxTextCtrl>(controls, binding.id));
    case Bound::Check:
        settings.*binding.number = ControlOf<wxCheckBox>(controls, binding.id).GetValue() ? 1 : 0;
        return true;
    case Bound::Choice:
        settings.*binding.text = CheckedChoice(controls);
        return true;
    case Bound::ContentFolder:
        contentFolder = FromWx(ControlOf<wxTextCtrl>(controls, binding.id).GetValue());
        return true;
    }
    return true;
}

void ShowChoice(const ControlMap& controls, const std::string& extension)
{
    const int checked = extension == HtmlExtension ? FormId::Html : FormId::Htm;
    ControlOf<wxRadioButton>(controls, checked).SetValue(true);
}

void WriteField(const FieldBinding& binding, const ControlMap& controls,
                const tnSettings& settings, const std::string& contentFolder)
{
    switch (binding.kind) {
    case Bound::Text:
    case Bound::LineBreakText:
        ShowText(*controls.at(binding.id), settings.*binding.text);
        break;
    case Bound::Integer:
        ShowText(*controls.at(binding.id), std::to_string(settings.*binding.number));
        break;
    case Bound::Check:
        ControlOf<wxCheckBox>(controls, binding.id).SetValue(settings.*binding.number != 0);
        break;
    case Bound::Choice:
        ShowChoice(controls, settings.*binding.text);
        break;
    case Bound::ContentFolder:
        ShowText(*controls.at(binding.id), contentFolder);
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

bool ReadControls(const ControlMap& controls, tnSettings& settings, std::string& contentFolder)
{
    for (const FieldBinding& binding : bindings) {
        if (!ReadField(binding, controls, settings, contentFolder))
            return false;
    }
    return true;
}

void WriteControls(const ControlMap& controls, const tnSettings& settings,
                   const std::string& contentFolder, OrderSpin& spin)
{
    for (const FieldBinding& binding : bindings)
        WriteField(binding, controls, settings, contentFolder);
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
