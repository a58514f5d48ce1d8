// Case folding of the letters A to Z only: names and answers compare the same
// whatever the user's locale.
#pragma once

#include <string>

inline std::string AsciiLowerCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

inline bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    return AsciiLowerCase(a) == AsciiLowerCase(b);
}
