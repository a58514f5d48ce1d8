#include "model/page_title.h"

#include "model/utf8.h"
#include "platform/ascii.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>

namespace {

// --- character references ---

// The Latin-1 names, U+00A0 on, in the order of their code points.
constexpr std::string_view Latin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
    "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
    "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
    "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};
constexpr char32_t Latin1First = 0xA0;

struct NamedReference {
    std::string_view name;
    char32_t codePoint;
};

// The other names that titles commonly use: markup's own, typography's,
// arrows.
constexpr NamedReference OtherNames[] = {
    {"quot", 0x22},    {"amp", 0x26},     {"apos", 0x27},    {"lt", 0x3C},      {"gt", 0x3E},
    {"OElig", 0x152},  {"oelig", 0x153},  {"Scaron", 0x160}, {"scaron", 0x161}, {"Yuml", 0x178},
    {"fnof", 0x192},   {"circ", 0x2C6},   {"tilde", 0x2DC},  {"ensp", 0x2002},  {"emsp", 0x2003},
    {"thinsp", 0x2009}, {"zwnj", 0x200C}, {"zwj", 0x200D},   {"lrm", 0x200E},   {"rlm", 0x200F},
    {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"sbquo", 0x201A},
    {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E}, {"dagger", 0x2020}, {"Dagger", 0x2021},
    {"bull", 0x2022},  {"hellip", 0x2026}, {"permil", 0x2030}, {"prime", 0x2032}, {"Prime", 0x2033},
    {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"euro", 0x20AC}, {"trade", 0x2122}, {"larr", 0x2190},
    {"uarr", 0x2191},  {"rarr", 0x2192},  {"darr", 0x2193},  {"harr", 0x2194},
};

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t NotAReference = 0;

char32_t NamedCodePoint(std::string_view name)
{
    for (std::size_t n = 0; n < std::size(Latin1Names); ++n) {
        if (Latin1Names[n] == name)
            return Latin1First + static_cast<char32_t>(n);
    }
    for (const NamedReference& reference : OtherNames) {
        if (reference.name == name)
            return reference.codePoint;
    }
    return NotAReference;
}

int DigitValue(char c, int base)
{
    int value = base;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// "&#8212;" or "&#x2014;", the ";" optional as browsers have it; at is just
// past "&#". Sets end past the reference; NotAReference without digits.
char32_t NumericCodePoint(std::string_view text, std::size_t at, std::size_t& end)
{
    int base = 10;
    if (at < text.size() && (text[at] == 'x' || text[at] == 'X')) {
        base = 16;
        ++at;
    }
    const std::size_t digits = at;
    std::uint32_t value = 0;
    for (int digit; at < text.size() && (digit = DigitValue(text[at], base)) >= 0; ++at)
        value = std::min<std::uint32_t>(value * base + digit, 0x110000);
    if (at == digits)
        return NotAReference;
    end = at < text.size() && text[at] == ';' ? at + 1 : at;
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value == 0 || value > 0x10FFFF || surrogate ? Replacement : value;
}

// The reference at the "&" at amp, or NotAReference; end past it.
char32_t ReferenceAt(std::string_view text, std::size_t amp, std::size_t& end)
{
    const std::size_t start = amp + 1;
    if (start < text.size() && text[start] == '#')
        return NumericCodePoint(text, start + 1, end);
    const std::size_t semicolon = text.find(';', start);
    if (semicolon == std::string_view::npos || semicolon - start > 8)
        return NotAReference;
    end = semicolon + 1;
    return NamedCodePoint(text.substr(start, semicolon - start));
}

bool IsHtmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The title element's text as the browser shows it in its title bar.
std::string ShownText(std::string_view raw)
{
    std::string decoded;
    for (std::size_t at = 0; at < raw.size(); ++at) {
        std::size_t end = at;
        const char32_t c = raw[at] == '&' ? ReferenceAt(raw, at, end) : NotAReference;
        if (c == NotAReference) {
            decoded += raw[at];
            continue;
        }
        AppendUtf8(decoded, c);
        at = end - 1;
    }
    std::string shown;
    bool space = false;
    for (char c : decoded) {
        if (IsHtmlSpace(c)) {
            space = !shown.empty();
            continue;
        }
        if (space)
            shown += ' ';
        shown += c;
        space = false;
    }
    return shown;
}

// --- the element ---

// Where the first "<" + name (in lower case) that a tag's end follows lies at
// or after from, the name in any case; npos when there is none.
std::size_t FindTag(std::string_view text, std::string_view name, std::size_t from)
{
    for (std::size_t at = text.find('<', from); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        const std::size_t after = at + 1 + name.size();
        if (after >= text.size())
            return std::string_view::npos;
        const char next = text[after];
        if (AsciiLowerCase(std::string(text.substr(at + 1, name.size()))) == name &&
            (next == '>' || next == '/' || IsHtmlSpace(next)))
            return at;
    }
    return std::string_view::npos;
}

// --- the site's tail ---

constexpr std::string_view TailSeparators[] = {" \xE2\x80\x94 ", " \xE2\x80\x93 ", " - ", " | ",
                                               " :: "};

// Every tail of title from a separator on, with something before it and a
// name after it.
std::set<std::string> TailsOf(const std::string& title)
{
    std::set<std::string> tails;
    for (std::string_view separator : TailSeparators) {
        for (std::size_t at = title.find(separator, 1); at != std::string::npos;
             at = title.find(separator, at + 1)) {
            if (at + separator.size() < title.size())
                tails.insert(title.substr(at));
        }
    }
    return tails;
}

} // namespace

std::string PageTitle(std::string_view head)
{
    const std::size_t open = FindTag(head, "title", 0);
    if (open == std::string_view::npos)
        return "";
    const std::size_t textStart = head.find('>', open);
    if (textStart == std::string_view::npos)
        return "";
    const std::size_t close = FindTag(head, "/title", textStart);
    if (close == std::string_view::npos)
        return "";
    return ShownText(head.substr(textStart + 1, close - textStart - 1));
}

std::string SharedTitleTail(const std::vector<std::string>& titles)
{
    std::map<std::string, std::size_t> sharedBy;
    for (const std::string& title : titles) {
        for (const std::string& tail : TailsOf(title))
            ++sharedBy[tail];
    }
    std::string best;
    std::size_t bestCount = 0;
    for (const auto& [tail, count] : sharedBy) {
        if (count > bestCount || (count == bestCount && tail.size() > best.size())) {
            best = tail;
            bestCount = count;
        }
    }
    return bestCount >= 2 && bestCount * 2 > titles.size() ? best : "";
}

std::string TailName(const std::string& tail)
{
    for (std::string_view separator : TailSeparators) {
        if (tail.compare(0, separator.size(), separator) == 0)
            return tail.substr(separator.size());
    }
    return tail;
}

std::string WithoutTail(const std::string& title, const std::string& tail)
{
    if (title.size() <= tail.size() ||
        title.compare(title.size() - tail.size(), tail.size(), tail) != 0)
        return title;
    return title.substr(0, title.size() - tail.size());
}
