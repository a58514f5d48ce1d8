/*
 * Encodes integers, counts and strings into one flat byte buffer and decodes them again. Writing
 * appends to the buffer, while every read goes through Take, which moves a position forward and
 * throws rather than pass the end. The buffer holds no type tags, so values must be read in the
 * order and with the types they were written. Exchange lets one sequence of calls serve both
 * directions. Strings are written byte for byte, but reading also accepts a UTF-16 form.
 */
#include "model/archive.h"

#include "model/utf8.h"

#include <utility>

namespace {

constexpr std::uint32_t EscapeByte = 0xFF;
constexpr std::uint32_t WideMarker = 0xFFFE;
constexpr std::uint32_t EscapeWord = 0xFFFF;

bool IsHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// UTF-16LE to UTF-8; a surrogate without its partner cannot be converted and
// becomes "?".
std::string WideToUtf8(const char* bytes, std::size_t units)
{
    auto unitAt = [bytes](std::size_t index) {
        // Bytes are read as unsigned char because a plain char from 0x80 up may be negative, and
        // its sign bits would spoil the combined unit.
        const auto* data = reinterpret_cast<const unsigned char*>(bytes) + 2 * index;
        return static_cast<std::uint32_t>(data[0] | (data[1] << 8));
    };
    std::string text;
    for (std::size_t index = 0; index < units; ++index) {
        const std::uint32_t unit = unitAt(index);
        if (IsHighSurrogate(unit) && index + 1 < units && IsLowSurrogate(unitAt(index + 1))) {
            // The units D83D DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600; the extra step of index
            // then skips the low half.
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(index + 1) - 0xDC00));
            ++index;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            text += '?';
        } else {
            AppendUtf8(text, unit);
        }
    }
    return text;
}

} // namespace

tnArchive::tnArchive() : storing(true) {}

tnArchive::tnArchive(std::string content) : storing(false), bytes(std::move(content)) {}

// --- writing ---

void tnArchive::WriteLittleEndian(std::uint32_t value, int width)
{
    for (int index = 0; index < width; ++index)
        bytes += static_cast<char>((value >> (8 * index)) & 0xFF);
}

void tnArchive::WriteInt(std::int32_t value)
{
    WriteLittleEndian(static_cast<std::uint32_t>(value), 4);
}

void tnArchive::WriteCount(std::uint32_t count)
{
    // 65535 itself takes the long form, since a reader sees FF FF as the escape: 65534 is FE FF,
    // 65535 is FF FF FF FF 00 00.
    if (count < EscapeWord) {
        WriteLittleEndian(count, 2);
        return;
    }
    WriteLittleEndian(EscapeWord, 2);
    WriteLittleEndian(count, 4);
}

void tnArchive::WriteString(const std::string& text)
{
    if (text.size() > UINT32_MAX)
        throw std::length_error("a string of a project file is limited to 4 GB");
    const auto length = static_cast<std::uint32_t>(text.size());
    // A length of 300 is stored as FF 2C 01. From 65534 up the four-byte form is used, because FE
    // FF after the escape byte would be read as the wide marker.
    if (length < EscapeByte) {
        WriteLittleEndian(length, 1);
    } else if (length < WideMarker) {
        WriteLittleEndian(EscapeByte, 1);
        WriteLittleEndian(length, 2);
    } else {
        WriteLittleEndian(EscapeByte, 1);
        WriteLittleEndian(EscapeWord, 2);
        WriteLittleEndian(length, 4);
    }
    bytes += text;
}

// --- reading ---

const char* tnArchive::Take(std::size_t count)
{
    // Comparing with what remains avoids a sum with position that could wrap around. The returned
    // pointer leads into bytes, so it must be used before bytes changes.
    if (count > Remaining())
        throw tnFormatError("the project file ends too early");
    const char* data = bytes.data() + position;
    position += count;
    return data;
}

std::uint32_t tnArchive::ReadLittleEndian(int width)
{
    const auto* data = reinterpret_cast<const unsigned char*>(Take(width));
    std::uint32_t value = 0;
    for (int index = width - 1; index >= 0; --index)
        value = (value << 8) | data[index];
    return value;
}

std::int32_t tnArchive::ReadInt()
{
    return static_cast<std::int32_t>(ReadLittleEndian(4));
}

std::uint32_t tnArchive::ReadCount()
{
    std::uint32_t count = ReadLittleEndian(2);
    if (count == EscapeWord)
        count = ReadLittleEndian(4);
    // Every entry takes at least one byte.
    if (count > Remaining())
        throw tnFormatError("a count runs past the end of the project file");
    return count;
}

// After the wide marker the length starts over; there a second marker is
// simply the length 65534.
std::uint32_t tnArchive::ReadLength(bool& wide)
{
    const std::uint32_t shortLength = ReadLittleEndian(1);
    if (shortLength < EscapeByte)
        return shortLength;
    const std::uint32_t length = ReadLittleEndian(2);
    // Once wide is set this branch is closed, so the call nests only one level deep.
    if (length == WideMarker && !wide) {
        wide = true;
        return ReadLength(wide);
    }
    return length == EscapeWord ? ReadLittleEndian(4) : length;
}

std::string tnArchive::ReadString()
{
    bool wide = false;
    const std::size_t length = ReadLength(wide);
    // The length counts bytes in narrow text but two-byte units in wide text.
    if (!wide)
        return std::string(Take(length), length);
    return WideToUtf8(Take(2 * length), length);
}

void tnArchive::Exchange(std::string& text)
{
    if (storing)
        WriteString(text);
    else
        text = ReadString();
}

void tnArchive::Exchange(int& value)
{
    if (storing)
        WriteInt(value);
    else
        value = ReadInt();
}
