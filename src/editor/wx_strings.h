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
