#include "model/html_text.h"

#include "model/node.h"
#include "model/rules.h"

#include <string_view>

namespace {

// The named references that browsers still decode without a closing ";".
// Every other name needs the ";" to be read as a reference.
constexpr std::string_view LegacyReferences[] = {
    "AElig",  "AMP",    "Aacute", "Acirc",  "Agrave", "Aring",  "Atilde", "Auml",   "COPY",
    "Ccedil", "ETH",    "Eacute", "Ecirc",  "Egrave", "Euml",   "GT",     "Iacute", "Icirc",
    "Igrave", "Iuml",   "LT",     "Ntilde", "Oacute", "Ocirc",  "Ograve", "Oslash", "Otilde",
    "Ouml",   "QUOT",   "REG",    "THORN",  "Uacute", "Ucirc",  "Ugrave", "Uuml",   "Yacute",
    "aacute", "acirc",  "acute",  "aelig",  "agrave", "amp",    "aring",  "atilde", "auml",
    "brvbar", "ccedil", "cedil",  "cent",   "copy",   "curren", "deg",    "divide", "eacute",
    "ecirc",  "egrave", "eth",    "euml",   "frac12", "frac14", "frac34", "gt",     "iacute",
    "icirc",  "iexcl",  "igrave", "iquest", "iuml",   "laquo",  "lt",     "macr",   "micro",
    "middot", "nbsp",   "not",    "ntilde", "oacute", "ocirc",  "ograve", "ordf",   "ordm",
    "oslash", "otilde", "ouml",   "para",   "plusmn", "pound",  "quot",   "raquo",  "reg",
    "sect",   "shy",    "sup1",   "sup2",   "sup3",   "szlig",  "thorn",  "times",  "uacute",
    "ucirc",  "ugrave", "uml",    "uuml",   "yacute", "yen",    "yuml",
};

bool IsAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Whether the "&" at amp starts what a browser reads as a character
// reference, in text and in attribute values alike: "&#", a name closed by
// ";", or a legacy name. Reading one more than the browser does is harmless;
// reading one less would change the name.
bool StartsCharacterReference(std::string_view text, std::size_t amp)
{
    const std::size_t start = amp + 1;
    if (start < text.size() && text[start] == '#')
        return true;
    std::size_t end = start;
    while (end < text.size() && IsAsciiAlnum(text[end]))
        ++end;
    if (end == start)
        return false;
    if (end < text.size() && text[end] == ';')
        return true;
    const std::string_view name = text.substr(start, end - start);
    for (std::string_view legacy : LegacyReferences) {
        if (name.substr(0, legacy.size()) == legacy)
            return true;
    }
    return false;
}

bool StartsPercentEscape(std::string_view text, std::size_t percent)
{
    return percent + 2 < text.size() && IsHexDigit(text[percent + 1]) &&
           IsHexDigit(text[percent + 2]);
}

// The bytes that may need encoding, by what follows them or always: a path
// seldom holds one, so the check is a look-up for every other byte.
struct UrlBytes {
    bool mayNeedEncoding[256] = {};

    constexpr UrlBytes()
    {
        for (unsigned char c : {'"', '<', '>', '#', '?', '\\', '%', '&', '\x7F'})
            mayNeedEncoding[c] = true;
        for (int c = 0; c < 0x20; ++c)
            mayNeedEncoding[c] = true;
        for (int c = 0x80; c < 0x100; ++c)
            mayNeedEncoding[c] = true;
    }
};
constexpr UrlBytes Url;

bool NeedsPercentEncoding(std::string_view path, std::size_t at)
{
    const unsigned char c = static_cast<unsigned char>(path[at]);
    switch (c) {
    case '"':
    case '<':
    case '>':
    case '#':
    case '?':
    case '\\':
        return true;
    case '%':
        return StartsPercentEscape(path, at);
    case '&':
        return StartsCharacterReference(path, at);
    default:
        // Every byte from 0x80 too: a page holding one name that is not
        // UTF-8 is read in a legacy encoding, which would turn the UTF-8
        // names of its other addresses into other files' names. Encoded,
        // an address leads to the file's bytes whatever the page's encoding.
        return c < 0x20 || c >= 0x7F;
    }
}

void AppendPercentEncoded(unsigned char c, std::string& out)
{
    static const char digits[] = "0123456789ABCDEF";
    out += '%';
    out += digits[c >> 4];
    out += digits[c & 0xF];
}

// Appends name with the bytes that would not read as themselves replaced by
// references: in an attribute value '>' and '"' as well as in text.
// Appended in runs: a name seldom holds a byte to replace.
void AppendWithReferences(std::string_view name, bool inAttribute, std::string& out)
{
    std::size_t run = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const char* reference = nullptr;
        switch (name[at]) {
        case '<':
            reference = "&lt;";
            break;
        case '>':
            reference = inAttribute ? "&gt;" : nullptr;
            break;
        case '"':
            reference = inAttribute ? "&quot;" : nullptr;
            break;
        case '&':
            reference = StartsCharacterReference(name, at) ? "&amp;" : nullptr;
            break;
        default:
            break;
        }
        if (!reference)
            continue;
        out.append(name.substr(run, at - run));
        out += reference;
        run = at + 1;
    }
    out.append(name.substr(run));
}

} // namespace

// Each appends its text in runs: a name seldom holds a byte to replace.

void AppendHtmlText(std::string_view name, std::string& out)
{
    AppendWithReferences(name, true, out);
}

std::string TypedHtmlText(std::string_view text)
{
    std::string typed;
    AppendWithReferences(text, false, typed);
    return typed;
}

std::string HtmlText(const std::string& name)
{
    std::string text;
    AppendHtmlText(name, text);
    return text;
}

void AppendUrlPath(std::string_view base, std::string_view path, std::string& out)
{
    // Whether a "%" or "&" is encoded depends on what follows it, which may
    // lie in path.
    if (base.find_first_of("%&") != std::string_view::npos) {
        const std::string address = std::string(base) + std::string(path);
        AppendUrlPath("", address, out);
        return;
    }
    const std::size_t baseSlash = base.find('/');
    const bool looksLikeScheme = baseSlash != std::string_view::npos
                                     ? base.find(':') < baseSlash
                                     : base.find(':') != std::string_view::npos ||
                                           path.find(':') < path.find('/');
    if (looksLikeScheme)
        out += "./";
    for (std::string_view part : {base, path}) {
        std::size_t run = 0;
        for (std::size_t at = 0; at < part.size(); ++at) {
            if (!Url.mayNeedEncoding[static_cast<unsigned char>(part[at])] ||
                !NeedsPercentEncoding(part, at))
                continue;
            out.append(part.substr(run, at - run));
            AppendPercentEncoded(static_cast<unsigned char>(part[at]), out);
            run = at + 1;
        }
        out.append(part.substr(run));
    }
}

void AppendTitleHtml(const tnNode& node, const std::string& title, std::string& out)
{
    if (node.HasNodeRule(TitleMap))
        out += title;
    else
        AppendHtmlText(title, out);
}

std::string TitleHtml(const tnNode& node, const std::string& title)
{
    std::string text;
    AppendTitleHtml(node, title, text);
    return text;
}
