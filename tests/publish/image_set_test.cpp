// The image set that published pages name: every file a table of contents or
// a placeholder page can ask for is there, is a GIF that decodes to its full
// size, and the tree elements line up so that rows join into one tree.
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string ImageFolder = std::string(TESSARINE_SOURCE_DIR) + "/resources/tnImages/";
constexpr int DeepestDepth = 12;
constexpr int ElementWidth = 12;
constexpr int ElementHeight = 20;

// --- a small GIF reader: one full-size frame, as the image set uses ---

struct GifImage {
    int width = 0;
    int height = 0;
    std::vector<int> pixels;  // palette indices, row by row
    int transparentIndex = -1;

    bool Ink(int x, int y) const { return pixels[y * width + x] != transparentIndex; }
};

class ByteReader {
public:
    explicit ByteReader(const std::string& bytes) : bytes(bytes) {}

    int Byte()
    {
        if (position >= bytes.size())
            throw std::runtime_error("the file ends too early");
        return static_cast<std::uint8_t>(bytes[position++]);
    }
    int Word()
    {
        int low = Byte();
        return low | (Byte() << 8);
    }
    void Skip(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            Byte();
    }
    // The data sub-blocks up to their empty terminator, joined.
    std::string SubBlocks()
    {
        std::string data;
        for (int length = Byte(); length != 0; length = Byte()) {
            for (int i = 0; i < length; ++i)
                data += static_cast<char>(Byte());
        }
        return data;
    }
    bool AtEnd() const { return position == bytes.size(); }

private:
    const std::string& bytes;
    std::size_t position = 0;
};

// Variable-width LZW as GIF uses it: codes packed least significant bit first.
std::vector<int> DecodeLzw(const std::string& data, int minCodeSize)
{
    if (minCodeSize < 2 || minCodeSize > 8)
        throw std::runtime_error("bad LZW minimum code size");
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    std::vector<std::string> table;
    int codeSize = 0;
    auto reset = [&] {
        table.assign(end + 1, std::string());
        for (int i = 0; i < clear; ++i)
            table[i] = std::string(1, static_cast<char>(i));
        codeSize = minCodeSize + 1;
    };
    reset();

    std::vector<int> pixels;
    std::size_t bit = 0;
    int previous = -1;
    for (;;) {
        if (bit + codeSize > data.size() * 8)
            throw std::runtime_error("LZW data ends without an end code");
        int code = 0;
        for (int i = 0; i < codeSize; ++i, ++bit)
            code |= ((static_cast<std::uint8_t>(data[bit / 8]) >> (bit % 8)) & 1) << i;
        if (code == clear) {
            reset();
            previous = -1;
            continue;
        }
        if (code == end)
            return pixels;
        const int known = static_cast<int>(table.size());
        // After a clear code only a single pixel can follow; later a code may
        // name the entry that it completes itself.
        if (previous < 0 ? code >= clear : code > known)
            throw std::runtime_error("LZW code out of range");
        const std::string entry =
            code < known ? table[code] : table[previous] + table[previous][0];
        for (char index : entry)
            pixels.push_back(static_cast<std::uint8_t>(index));
        if (previous >= 0 && table.size() < 4096)
            table.push_back(table[previous] + entry[0]);
        previous = code;
        if (table.size() == (std::size_t{1} << codeSize) && codeSize < 12)
            ++codeSize;
    }
}

// Throws, saying what is wrong, unless bytes are a GIF with exactly one frame
// covering the whole screen whose pixels all name colours of the palette.
GifImage DecodeGif(const std::string& bytes)
{
    if (bytes.compare(0, 6, "GIF89a") != 0 && bytes.compare(0, 6, "GIF87a") != 0)
        throw std::runtime_error("no GIF signature");
    ByteReader in(bytes);
    in.Skip(6);
    GifImage image;
    image.width = in.Word();
    image.height = in.Word();
    const int screenFlags = in.Byte();
    in.Skip(2);
    int paletteSize = 0;
    if (screenFlags & 0x80) {
        paletteSize = 2 << (screenFlags & 7);
        in.Skip(3 * paletteSize);
    }
    int frames = 0;
    for (int block = in.Byte(); block != 0x3B; block = in.Byte()) {
        if (block == 0x21) {
            const int label = in.Byte();
            const std::string data = in.SubBlocks();
            if (label == 0xF9 && data.size() == 4 && (data[0] & 1))
                image.transparentIndex = static_cast<std::uint8_t>(data[3]);
        } else if (block == 0x2C) {
            const int left = in.Word(), top = in.Word(), width = in.Word(), height = in.Word();
            if (left != 0 || top != 0 || width != image.width || height != image.height)
                throw std::runtime_error("the frame does not cover the screen");
            const int frameFlags = in.Byte();
            if (frameFlags & 0x40)
                throw std::runtime_error("interlaced frame");
            if (frameFlags & 0x80) {
                paletteSize = 2 << (frameFlags & 7);
                in.Skip(3 * paletteSize);
            }
            const int minCodeSize = in.Byte();
            image.pixels = DecodeLzw(in.SubBlocks(), minCodeSize);
            ++frames;
        } else {
            throw std::runtime_error("unknown block " + std::to_string(block));
        }
    }
    if (!in.AtEnd())
        throw std::runtime_error("bytes after the trailer");
    if (frames != 1)
        throw std::runtime_error(std::to_string(frames) + " frames instead of one");
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        throw std::runtime_error(std::to_string(image.pixels.size()) + " pixels decoded for " +
                                 std::to_string(image.width) + " x " +
                                 std::to_string(image.height));
    for (int index : image.pixels) {
        if (index >= paletteSize)
            throw std::runtime_error("a pixel names a colour beyond the palette");
    }
    return image;
}

// Reports a missing or broken image as a failure of the running test and
// answers false, so that one test lists every bad image.
bool LoadImage(const std::string& name, GifImage& image)
{
    const std::string bytes = ReadBytes(ImageFolder + name);
    if (bytes.empty()) {
        ADD_FAILURE() << name << " is missing or empty";
        return false;
    }
    try {
        image = DecodeGif(bytes);
        return true;
    } catch (const std::runtime_error& fault) {
        ADD_FAILURE() << name << ": " << fault.what();
        return false;
    }
}

// --- every image a page can name ---

struct NamedImage {
    std::string name;
    int width;
    int height;
};

const char* const ElementKinds[] = {"node", "horizontal", "child", "fork", "elbow", "vertical",
                                    "empty"};

std::vector<NamedImage> ImagesPagesName()
{
    std::vector<NamedImage> images = {{"sitemap.gif", 120, 40}, {"folder.gif", 80, 72}};
    for (int depth = 1; depth <= DeepestDepth; ++depth) {
        for (const char* kind : ElementKinds)
            images.push_back({kind + std::to_string(depth) + ".gif", ElementWidth, ElementHeight});
    }
    return images;
}

TEST(ImageSetTest, EveryImageAPageCanNameIsAGifOfItsDisplaySize)
{
    const std::vector<NamedImage> images = ImagesPagesName();
    ASSERT_EQ(images.size(), 2u + 7u * DeepestDepth);
    for (const NamedImage& expected : images) {
        SCOPED_TRACE(expected.name);
        GifImage image;
        if (!LoadImage(expected.name, image))
            continue;
        EXPECT_EQ(image.width, expected.width);
        EXPECT_EQ(image.height, expected.height);
    }
}

TEST(ImageSetTest, PicturesAreNotBlank)
{
    for (const char* name : {"sitemap.gif", "folder.gif"}) {
        SCOPED_TRACE(name);
        GifImage image;
        if (!LoadImage(name, image))
            continue;
        int ink = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x)
                ink += image.Ink(x, y);
        }
        EXPECT_GT(ink, image.width * image.height / 4);
    }
}

// --- the tree elements join ---

// Where a tree element's lines leave it: top and bottom edges carry the
// vertical line, left and right edges the horizontal one.
struct Exits {
    const char* kind;
    bool top, bottom, left, right;
};

const Exits ElementExits[] = {
    // the bullet is reached from its connector on the left and ends the line
    {"node", false, false, true, false},
    {"horizontal", false, false, true, true},
    // an opened folder: on to its bullet, and down to its children's branches
    {"child", false, true, true, true},
    {"fork", true, true, false, true},
    {"elbow", true, false, false, true},
    {"vertical", true, true, false, false},
    {"empty", false, false, false, false},
};

std::set<int> InkAlongRow(const GifImage& image, int y)
{
    std::set<int> columns;
    for (int x = 0; x < image.width; ++x) {
        if (image.Ink(x, y))
            columns.insert(x);
    }
    return columns;
}

std::set<int> InkAlongColumn(const GifImage& image, int x)
{
    std::set<int> rows;
    for (int y = 0; y < image.height; ++y) {
        if (image.Ink(x, y))
            rows.insert(y);
    }
    return rows;
}

// Cells of one row stand side by side and rows stack without gaps, and a
// column holds elements of different depths one under the other (a child
// connector above the next depth's fork), so every element of every depth
// must cross its edges at the same places: the vertical line's columns and
// the horizontal line's rows of vertical1 and horizontal1.
TEST(ImageSetTest, TreeElementsOfEveryDepthMeetTheirNeighboursAtTheSameLines)
{
    GifImage vertical, horizontal;
    ASSERT_TRUE(LoadImage("vertical1.gif", vertical));
    ASSERT_TRUE(LoadImage("horizontal1.gif", horizontal));
    const std::set<int> lineColumns = InkAlongRow(vertical, 0);
    const std::set<int> lineRows = InkAlongColumn(horizontal, 0);
    ASSERT_FALSE(lineColumns.empty());
    ASSERT_FALSE(lineRows.empty());
    const std::set<int> none;

    for (int depth = 1; depth <= DeepestDepth; ++depth) {
        for (const Exits& exits : ElementExits) {
            const std::string name = exits.kind + std::to_string(depth) + ".gif";
            SCOPED_TRACE(name);
            GifImage image;
            if (!LoadImage(name, image))
                continue;
            EXPECT_EQ(InkAlongRow(image, 0), exits.top ? lineColumns : none);
            EXPECT_EQ(InkAlongRow(image, image.height - 1), exits.bottom ? lineColumns : none);
            EXPECT_EQ(InkAlongColumn(image, 0), exits.left ? lineRows : none);
            EXPECT_EQ(InkAlongColumn(image, image.width - 1), exits.right ? lineRows : none);
        }
    }
}

TEST(ImageSetTest, NodeShowsAMarkBesideTheLine)
{
    GifImage horizontal;
    ASSERT_TRUE(LoadImage("horizontal1.gif", horizontal));
    const std::set<int> lineRows = InkAlongColumn(horizontal, 0);
    for (int depth = 1; depth <= DeepestDepth; ++depth) {
        const std::string name = "node" + std::to_string(depth) + ".gif";
        SCOPED_TRACE(name);
        GifImage image;
        if (!LoadImage(name, image))
            continue;
        // The mark rises above and below the line it sits on.
        int markRows = 0;
        for (int y = 0; y < image.height; ++y)
            markRows += !InkAlongRow(image, y).empty() && !lineRows.count(y);
        EXPECT_GE(markRows, 4);
    }
}

}  // namespace
