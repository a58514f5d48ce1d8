/*
 * Carries names inside message texts as length-prefixed records and turns such texts into what a
 * box or a terminal shows. MarkedName writes a record; Split finds the records again and hands
 * text runs and names, in order, to the callbacks that build each output. Terminal output goes on
 * through AppendEscaped, which relies on CharacterLength to tell whole UTF-8 characters from stray
 * bytes. Nothing is kept between calls, but MarkedName and Split must agree on the record's
 * layout.
 */
#include "platform/shown_names.h"

#include <cstddef>
#include <cstdio>

namespace {

constexpr char Mark = '\0';

// The length of the valid UTF-8 character at the front of bytes, or 0 when
// its first byte begins none (overlong forms and surrogates included).
std::size_t CharacterLength(std::string_view bytes)
{
    const auto byte = [&bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // low and high bound the second byte alone; later ones take the full 0x80 to 0xBF. After 0xE0
    // the range starts at 0xA0, so the overlong E0 80 80 gives 0; after 0xED it stops at 0x9F,
    // which shuts out the surrogates from U+D800.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    // The size is tested before byte(1) is read, so a character cut off at the end gives 0.
    if (length == 0 || bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t at = 2; at < length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xBF)
            return 0;
    }
    return length;
}

void AppendByteEscape(std::string& out, unsigned char byte)
{
    switch (byte) {
    case 0x1B:
        out += "\\e";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02x", byte);
        out += escape;
    }
}

// bytes as a terminal shows them. With lineBreaks, "\n" stays a line break
// and "\r" is left out (texts break their lines as "\r\n" in places).
void AppendEscaped(std::string& out, std::string_view bytes, bool lineBreaks)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const unsigned char byte = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = CharacterLength(bytes.substr(at));
        // U+0080 to U+009F: some terminals take them as controls too.
        const bool c1 = byte == 0xC2 && length == 2 &&
                        static_cast<unsigned char>(bytes[at + 1]) < 0xA0;
        if (lineBreaks && (byte == '\n' || byte == '\r')) {
            if (byte == '\n')
                out += '\n';
            ++at;
        } else if (length == 1 && byte >= 0x20 && byte != 0x7F) {
            out += static_cast<char>(byte);
            ++at;
        } else if (length > 1 && !c1) {
            out.append(bytes.substr(at, length));
            at += length;
        } else {
            // An invalid byte is escaped alone, so a valid character right after it is still seen
            // whole. A C1 control goes as its two bytes: U+0085 becomes \xc2\x85.
            for (std::size_t end = at + (c1 ? 2 : 1); at < end; ++at)
                AppendByteEscape(out, static_cast<unsigned char>(bytes[at]));
        }
    }
}

// Calls text(run) for each run of the text's own bytes and name(bytes) for
// each marked name, in order. A mark that does not hold a whole name is
// a byte of the text.
template <typename OnText, typename OnName>
void Split(std::string_view text, OnText onText, OnName onName)
{
    std::size_t runStart = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t colon = text[at] == Mark ? text.find(':', at) : std::string_view::npos;
        std::size_t length = 0;
        bool marked = colon != std::string_view::npos && colon > at + 1;
        for (std::size_t digit = at + 1; marked && digit < colon; ++digit) {
            // Stops once length has passed the text's size, so a long row of digits cannot
            // overflow it before the test below rejects the mark.
            marked = text[digit] >= '0' && text[digit] <= '9' && length <= text.size();
            length = length * 10 + static_cast<std::size_t>(text[digit] - '0');
        }
        if (!marked || length > text.size() - colon - 1) {
            // runStart stays put, so the rejected mark remains in the current run.
            ++at;
            continue;
        }
        onText(text.substr(runStart, at - runStart));
        onName(text.substr(colon + 1, length));
        // Going on past the name's bytes without reading them keeps a mark inside a name from
        // starting another.
        at = runStart = colon + 1 + length;
    }
    onText(text.substr(runStart));
}

} // namespace

std::string MarkedName(std::string_view name)
{
    // A name of the three bytes a, line break, b becomes the mark, "3:" and those bytes.
    std::string marked(1, Mark);
    marked += std::to_string(name.size());
    marked += ':';
    marked += name;
    return marked;
}

std::string WithNamesAsTheyAre(std::string_view text)
{
    std::string shown;
    const auto append = [&shown](std::string_view bytes) { shown += bytes; };
    Split(text, append, append);
    return shown;
}

std::vector<std::string> ListedLinesAsTheyAre(std::string_view list)
{
    // One line is open from the start, so back() exists even when the list begins with a name.
    std::vector<std::string> lines(1);
    Split(
        list,
        [&lines](std::string_view run) {
            for (std::size_t end = run.find('\n'); end != std::string_view::npos;
                 end = run.find('\n')) {
                lines.back() += run.substr(0, end);
                lines.emplace_back();
                run.remove_prefix(end + 1);
            }
            lines.back() += run;
        },
        [&lines](std::string_view name) { lines.back() += name; });
    // "a\nb\n" leaves a, b and an empty open line, dropped here; an empty list gives no lines.
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

std::string ForTerminal(std::string_view text)
{
    std::string shown;
    Split(
        text, [&shown](std::string_view run) { AppendEscaped(shown, run, true); },
        [&shown](std::string_view name) { AppendEscaped(shown, name, false); });
    return shown;
}

std::string EscapedName(std::string_view name)
{
    std::string shown;
    AppendEscaped(shown, name, false);
    return shown;
}
