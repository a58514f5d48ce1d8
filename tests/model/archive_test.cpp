/*
 * Pins the byte format of tnArchive for integers, counts and strings, and its reading of the same
 * format. An archive made without bytes stores, one made from bytes reads, and values must be read
 * in the order they were written. Small helpers return the bytes of one written value, so that the
 * tests can compare them with literals. The reading tests add wide strings, which come back as
 * UTF-8, and damaged input, which has to throw tnFormatError.
 */
#include "model/archive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace std::string_literals;

// Takes a plain function pointer, which a lambda without captures converts to.
std::string Written(void (*write)(tnArchive&))
{
    tnArchive archive;
    write(archive);
    return archive.Bytes();
}

std::string StringBytes(const std::string& text)
{
    tnArchive archive;
    archive.WriteString(text);
    return archive.Bytes();
}

std::string CountBytes(std::uint32_t count)
{
    tnArchive archive;
    archive.WriteCount(count);
    return archive.Bytes();
}

// Little-endian UTF-16 of the given code units.
std::string Utf16(std::initializer_list<std::uint16_t> units)
{
    std::string bytes;
    // The low byte goes first: 0x20AC becomes AC 20.
    for (std::uint16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string Filled(std::size_t length)
{
    // The letter depends on the length, so a string read in another's place differs in content as
    // well: 254 gives u, 255 gives v.
    return std::string(length, static_cast<char>('a' + length % 26));
}

} // namespace

// --- writing ---

TEST(ArchiveWriting, IntegersAreFourBytesLittleEndian)
{
    // The s suffix keeps the null bytes; a string made from the bare literal would end at the
    // first.
    EXPECT_EQ(Written([](tnArchive& a) { a.WriteInt(0); }), "\0\0\0\0"s);
    EXPECT_EQ(Written([](tnArchive& a) { a.WriteInt(0x01020304); }), "\x04\x03\x02\x01"s);
    EXPECT_EQ(Written([](tnArchive& a) { a.WriteInt(-2); }), "\xFE\xFF\xFF\xFF"s);
}

TEST(ArchiveWriting, StringPrefixesGrowAtTheirLimits)
{
    struct Case {
        std::size_t length;
        std::string prefix;
    };
    // One byte holds up to 254. FF announces two more bytes, and FF FF FF four more. The 3-byte
    // form ends at 65533, because 65534 would read FF FE FF, the mark of a wide string. 70000 is
    // 0x11170, so its bytes are 70 11 01 00.
    const Case cases[] = {
        {0, "\x00"s},
        {5, "\x05"s},
        {254, "\xFE"s},
        {255, "\xFF\xFF\x00"s},
        {256, "\xFF\x00\x01"s},
        {65533, "\xFF\xFD\xFF"s},
        {65534, "\xFF\xFF\xFF\xFE\xFF\x00\x00"s},
        {65535, "\xFF\xFF\xFF\xFF\xFF\x00\x00"s},
        {70000, "\xFF\xFF\xFF\x70\x11\x01\x00"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'x');
        EXPECT_EQ(StringBytes(text), c.prefix + text);
    }
}

TEST(ArchiveWriting, CountsEscapeFrom65535On)
{
    // Counts have no wide mark to avoid, so 65534 still fits in two bytes. From 65535 on, FF FF
    // comes first and four bytes follow.
    EXPECT_EQ(CountBytes(0), "\x00\x00"s);
    EXPECT_EQ(CountBytes(2), "\x02\x00"s);
    EXPECT_EQ(CountBytes(65534), "\xFE\xFF"s);
    EXPECT_EQ(CountBytes(65535), "\xFF\xFF\xFF\xFF\x00\x00"s);
    EXPECT_EQ(CountBytes(65536), "\xFF\xFF\x00\x00\x01\x00"s);
}

// --- reading ---

TEST(ArchiveReading, ReadsBackWhatWasWritten)
{
    tnArchive out;
    out.WriteInt(-123456789);
    out.WriteCount(65534);
    out.WriteCount(70000);
    // Besides testing each prefix form at its limits, these strings supply the bytes that must lie
    // behind the count of 70000.
    for (std::size_t length : {0, 1, 254, 255, 65533, 65534, 70000})
        out.WriteString(Filled(length));
    // The byte E9 and the null in the middle have to come back unchanged: a narrow string is not
    // converted to UTF-8.
    out.WriteString("caf\xE9 \x00 end"s);

    tnArchive in(out.Bytes());
    EXPECT_FALSE(in.IsStoring());
    EXPECT_EQ(in.ReadInt(), -123456789);
    // A count is only believed when that many bytes are left.
    EXPECT_EQ(in.ReadCount(), 65534u);
    EXPECT_EQ(in.ReadCount(), 70000u);
    for (std::size_t length : {0, 1, 254, 255, 65533, 65534, 70000})
        EXPECT_EQ(in.ReadString(), Filled(length)) << length;
    EXPECT_EQ(in.ReadString(), "caf\xE9 \x00 end"s);
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ArchiveReading, ExchangeFollowsTheDirection)
{
    tnArchive out;
    std::string text = "title";
    int number = 7;
    // The same call writes here and reads below, so one function can serve both directions.
    out.Exchange(text);
    out.Exchange(number);
    EXPECT_EQ(out.Bytes(), "\x05title\x07\x00\x00\x00"s);

    tnArchive in(out.Bytes());
    std::string readText;
    int readNumber = 0;
    in.Exchange(readText);
    in.Exchange(readNumber);
    EXPECT_EQ(readText, "title");
    EXPECT_EQ(readNumber, 7);
}

TEST(ArchiveReading, WideStringsBecomeUtf8)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    // After FF FE FF comes a second length, which counts 16-bit units and not bytes. D83D DE00 are
    // two units but one character, U+1F600, with four bytes in UTF-8. Half a pair becomes a
    // question mark and its neighbour is kept.
    const Case cases[] = {
        {"ascii", "\xFF\xFE\xFF\x02"s + Utf16({'h', 'i'}), "hi"},
        {"empty", "\xFF\xFE\xFF\x00"s, ""},
        {"latin", "\xFF\xFE\xFF\x04"s + Utf16({'c', 'a', 'f', 0xE9}), "caf\xC3\xA9"},
        {"euro sign", "\xFF\xFE\xFF\x01"s + Utf16({0x20AC}), "\xE2\x82\xAC"},
        {"surrogate pair", "\xFF\xFE\xFF\x02"s + Utf16({0xD83D, 0xDE00}), "\xF0\x9F\x98\x80"},
        {"lone high surrogate", "\xFF\xFE\xFF\x02"s + Utf16({0xD83D, 'x'}), "?x"},
        {"lone low surrogate", "\xFF\xFE\xFF\x02"s + Utf16({'x', 0xDE00}), "x?"},
        {"high surrogate at the end", "\xFF\xFE\xFF\x01"s + Utf16({0xD800}), "?"},
        {"two-byte second length", "\xFF\xFE\xFF\xFF\x01\x00"s + Utf16({'z'}), "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A narrow string follows each case; reading it back as "!" proves that the wide one ended
        // at the right byte.
        tnArchive in(c.bytes + "\x01!"s);
        EXPECT_EQ(in.ReadString(), c.text);
        EXPECT_EQ(in.ReadString(), "!");
    }

    // 300 wide characters: the second length takes the 3-byte form.
    std::string longWide = "\xFF\xFE\xFF\xFF\x2C\x01"s;
    // The length bytes 2C 01 stand for 0x012C, which is 300.
    for (int i = 0; i < 300; ++i)
        longWide += Utf16({'w'});
    tnArchive in(longWide);
    EXPECT_EQ(in.ReadString(), std::string(300, 'w'));
}

TEST(ArchiveReading, ShortOrLyingInputThrowsFormatError)
{
    struct Case {
        const char* what;
        std::string bytes;
        int read; // 0 int, 1 count, 2 string
    };
    // Lengths are held against the bytes left: a count of 3 with two bytes behind it must fail,
    // and so must two wide units with three bytes. Literals such as "\x05" "abcd" are split
    // because the escape would otherwise swallow the letters as hex digits.
    const Case cases[] = {
        {"int of 3 bytes", "\x01\x02\x03"s, 0},
        {"empty count", ""s, 1},
        {"count of 1 byte", "\x01"s, 1},
        {"escaped count without its 4 bytes", "\xFF\xFF\x01\x00"s, 1},
        {"count larger than what is left", "\x03\x00\x01\x02"s, 1},
        {"huge escaped count", "\xFF\xFF\xFF\xFF\xFF\xFF"s, 1},
        {"empty string", ""s, 2},
        {"string running past the end", "\x05" "abcd"s, 2},
        {"3-byte prefix cut", "\xFF\x01"s, 2},
        {"7-byte prefix cut", "\xFF\xFF\xFF\x01\x00\x00"s, 2},
        {"4 GB string length", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF" "abc"s, 2},
        {"wide marker alone", "\xFF\xFE\xFF"s, 2},
        {"wide string cut in a character", "\xFF\xFE\xFF\x02" "a\x00" "b"s, 2},
        {"wide string with a 4 GB length", "\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"s, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tnArchive in(c.bytes);
        // The type of the exception matters: a huge length must end in tnFormatError and not in a
        // failed allocation.
        switch (c.read) {
        case 0:
            EXPECT_THROW(in.ReadInt(), tnFormatError);
            break;
        case 1:
            EXPECT_THROW(in.ReadCount(), tnFormatError);
            break;
        default:
            EXPECT_THROW(in.ReadString(), tnFormatError);
        }
    }
}
