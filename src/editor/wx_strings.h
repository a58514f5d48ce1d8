// The only conversions between the core's byte strings (UTF-8 on Linux) and
// wxString. wxGTK runs in the "C" locale, where the implicit conversions drop
// every non-ASCII character.
#pragma once

#include <wx/string.h>

#include <string>

inline wxString ToWx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

inline std::string FromWx(const wxString& text)
{
    return text.utf8_string();
}

// Linux names need not be UTF-8, and ToWx makes nothing of such a name: here
// each byte that is no part of a character shows as the replacement
// character.
inline wxString ShownName(const std::string& name)
{
    const auto sequenceLength = [](unsigned char lead) -> std::size_t {
        if (lead < 0x80)
            return 1;
        if ((lead & 0xE0) == 0xC0)
            return 2;
        if ((lead & 0xF0) == 0xE0)
            return 3;
        return (lead & 0xF8) == 0xF0 ? 4 : 1;
    };
    wxString shown = ToWx(name);
    if (!shown.empty() || name.empty())
        return shown;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(name[at]));
        const wxString character = ToWx(name.substr(at, length));
        const bool valid = !character.empty() && at + length <= name.size();
        shown += valid ? character : wxString(wxUniChar(0xFFFD));
        at += valid ? length : 1;
    }
    return shown;
}

// GTK's multi-line fields give "\n" for a typed line break; the project
// stores "\r\n", so that an untouched text compares equal to its original.
inline std::string WithCrLfLineBreaks(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result += '\r';
        result += text[i];
    }
    return result;
}

// A single-line field cannot show a line break: GTK draws a box and a glyph
// for it. Each line break ("\r\n", "\n" or "\r") is shown as one space.
inline std::string OnOneLine(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool secondHalfOfCrLf = text[i] == '\n' && i > 0 && text[i - 1] == '\r';
        if (secondHalfOfCrLf)
            continue;
        result += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return result;
}
