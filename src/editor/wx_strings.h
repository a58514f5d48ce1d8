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
