#!/usr/bin/env python3
"""Draws the image set that published pages expect in "tnImages".

    scripts/make_images.py [OUTPUT_FOLDER]     (default: resources/tnImages)

The tree elements are drawn at the size the default settings show them
(12 x 20), so that the rows of a table of contents, one image cell beside the
next and one row below the next, join into one tree: every vertical line runs
in column LINE_X, every horizontal line in row LINE_Y, and a line that leaves
one image at an edge enters its neighbour at the same place.

Standard library only: the GIF89a files, LZW compression included, are
written here, so the set can be redrawn on any machine with Python 3.
"""

import os
import struct
import sys

from pictures import rounded_box

MAX_DEPTH = 12
ELEMENT_WIDTH, ELEMENT_HEIGHT = 12, 20
SITEMAP_WIDTH, SITEMAP_HEIGHT = 120, 40
FOLDER_WIDTH, FOLDER_HEIGHT = 80, 72
LINE_X, LINE_Y = 5, 10
MAX_CODES = 4096  # GIF codes are at most 12 bits wide

TRANSPARENT = 0  # palette index 0 is see-through in every image


# --- GIF writing ---

def lzw_codes(pixels, min_code_size):
    """Yields (code, width in bits) pairs of the GIF variant of LZW."""
    clear = 1 << min_code_size
    end = clear + 1
    width = min_code_size + 1
    table = {}
    next_code = end + 1
    yield clear, width
    prefix = pixels[0]
    for pixel in pixels[1:]:
        known = table.get((prefix, pixel))
        if known is not None:
            prefix = known
            continue
        yield prefix, width
        if next_code < MAX_CODES:
            table[(prefix, pixel)] = next_code
            next_code += 1
            # The decoder adds each entry one code later than we do, so it
            # widens its codes when our next code passes the limit.
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            yield clear, width
            table = {}
            next_code = end + 1
            width = min_code_size + 1
        prefix = pixel
    yield prefix, width
    yield end, width


def pack_codes(codes):
    """Packs codes into bytes, least significant bit first."""
    out = bytearray()
    buffer, filled = 0, 0
    for code, width in codes:
        buffer |= code << filled
        filled += width
        while filled >= 8:
            out.append(buffer & 0xFF)
            buffer >>= 8
            filled -= 8
    if filled:
        out.append(buffer)
    return bytes(out)


def sub_blocks(data):
    """Splits data into the length-prefixed blocks of at most 255 bytes."""
    out = bytearray()
    for start in range(0, len(data), 255):
        chunk = data[start:start + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def gif_bytes(image):
    """One-frame GIF89a of image, palette index TRANSPARENT see-through."""
    size_bits = max(1, (len(image.palette) - 1).bit_length())
    colours = list(image.palette) + [(0, 0, 0)] * ((1 << size_bits) - len(image.palette))
    min_code_size = max(2, size_bits)
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", image.width, image.height,
                       0x80 | ((size_bits - 1) << 4) | (size_bits - 1), 0, 0)
    for red, green, blue in colours:
        out += bytes((red, green, blue))
    out += bytes((0x21, 0xF9, 4, 0x01, 0, 0, TRANSPARENT, 0))
    out += b"\x2C" + struct.pack("<HHHHB", 0, 0, image.width, image.height, 0)
    out.append(min_code_size)
    out += sub_blocks(pack_codes(lzw_codes(image.pixels, min_code_size)))
    out.append(0x3B)
    return bytes(out)


# --- drawing ---

def rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


class Image:
    """A grid of palette indices, all see-through at first."""

    def __init__(self, width, height, colours):
        self.width, self.height = width, height
        self.palette = [(255, 255, 255)] + [rgb(c) for c in colours]
        self.pixels = [TRANSPARENT] * (width * height)

    def put(self, x, y, index):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = index

    def rect(self, left, top, right, bottom, index):
        """Fills the pixels from (left, top) to (right, bottom), inclusive."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.put(x, y, index)

    def shape(self, inside, index):
        """Fills every pixel whose centre lies inside the shape."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.put(x, y, index)

    def glyphs(self, text, left, top, scale, index):
        """Writes text in the block letters of FONT; returns the x after it."""
        x = left
        for letter in text:
            rows = FONT[letter]
            for row, bits in enumerate(rows):
                for column, bit in enumerate(bits):
                    if bit == "#":
                        self.rect(x + column * scale, top + row * scale,
                                  x + column * scale + scale - 1,
                                  top + row * scale + scale - 1, index)
            x += (len(rows[0]) + 1) * scale
        return x


def disc(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


FONT = {
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "I": ["###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    " ": ["..", "..", "..", "..", "..", "..", ".."],
}


# --- the tree elements ---

LINE_COLOUR = "#1E3A1E"
NODE_OUTLINE = "#102010"
# One bullet colour per depth, repeating past the twelfth.
DEPTH_COLOURS = ["#C0392B", "#2E5FC7", "#D68910", "#7D3C98", "#148F77", "#B03A7A",
                 "#5D6D7E", "#A04000", "#1F618D", "#7A7A00", "#6C3483", "#117A65"]
LINE, OUTLINE, FILL, SHINE = 1, 2, 3, 4


def element(depth, strokes):
    """A 12 x 20 tree element with the given line strokes."""
    image = Image(ELEMENT_WIDTH, ELEMENT_HEIGHT,
                  [LINE_COLOUR, NODE_OUTLINE,
                   DEPTH_COLOURS[(depth - 1) % len(DEPTH_COLOURS)], "#FFFFFF"])
    for left, top, right, bottom in strokes:
        image.rect(left, top, right, bottom, LINE)
    return image


UP = (LINE_X, 0, LINE_X, LINE_Y)
DOWN = (LINE_X, LINE_Y, LINE_X, ELEMENT_HEIGHT - 1)
ACROSS = (0, LINE_Y, ELEMENT_WIDTH - 1, LINE_Y)
RIGHT = (LINE_X, LINE_Y, ELEMENT_WIDTH - 1, LINE_Y)


def node(depth):
    """A bullet on the line that comes in from the connector on the left."""
    image = element(depth, [(0, LINE_Y, LINE_X, LINE_Y)])
    centre_x, centre_y = LINE_X + 0.5, LINE_Y + 0.5
    image.shape(disc(centre_x, centre_y, 4.2), OUTLINE)
    image.shape(disc(centre_x, centre_y, 3.2), FILL)
    image.put(LINE_X - 1, LINE_Y - 1, SHINE)
    return image


def tree_elements(depth):
    return {
        "node": node(depth),
        "horizontal": element(depth, [ACROSS]),
        # An opened folder: the line goes on to its bullet and turns down into
        # the column of its children's branches, one level deeper.
        "child": element(depth, [ACROSS, DOWN]),
        "fork": element(depth, [UP, DOWN, RIGHT]),
        "elbow": element(depth, [UP, RIGHT]),
        "vertical": element(depth, [UP, DOWN]),
        "empty": element(depth, []),
    }


# --- the two pictures ---

def sitemap():
    """A green plate with a small tree and the words SITE MAP."""
    image = Image(SITEMAP_WIDTH, SITEMAP_HEIGHT,
                  ["#0E3B0E", "#2E7D32", "#FFFFFF", "#FFD54F", "#0A2A0A"])
    border, plate, white, yellow, shadow = 1, 2, 3, 4, 5
    image.shape(rounded_box(0.5, 0.5, SITEMAP_WIDTH - 0.5, SITEMAP_HEIGHT - 0.5, 7), border)
    image.shape(rounded_box(2.5, 2.5, SITEMAP_WIDTH - 2.5, SITEMAP_HEIGHT - 2.5, 5), plate)
    # The little tree: a root box with two branches below it.
    image.rect(10, 12, 10, 28, white)
    image.rect(10, 20, 16, 20, white)
    image.rect(10, 28, 16, 28, white)
    for left, top in ((7, 9), (15, 18), (15, 26)):
        image.rect(left, top, left + 6, top + 4, yellow)
    image.glyphs("SITE MAP", 30, 14, 2, shadow)
    image.glyphs("SITE MAP", 29, 13, 2, white)
    return image


def folder():
    """A manila folder with its tab, seen from the front."""
    image = Image(FOLDER_WIDTH, FOLDER_HEIGHT,
                  ["#5A3E0A", "#D9A520", "#F7CF57", "#FBE7A1"])
    outline, back, front, shine = 1, 2, 3, 4
    image.shape(rounded_box(4.5, 8.5, 32.5, 20.5, 3), outline)
    image.shape(rounded_box(5.5, 9.5, 31.5, 20.5, 2), back)
    image.shape(rounded_box(4.5, 14.5, 75.5, 66.5, 3), outline)
    image.shape(rounded_box(5.5, 15.5, 74.5, 65.5, 2), back)
    image.shape(rounded_box(4.5, 24.5, 75.5, 66.5, 3), outline)
    image.shape(rounded_box(5.5, 25.5, 74.5, 65.5, 2), front)
    image.rect(8, 28, 71, 28, shine)
    return image


# --- the set ---

def image_set():
    images = {"sitemap.gif": sitemap(), "folder.gif": folder()}
    for depth in range(1, MAX_DEPTH + 1):
        for name, image in tree_elements(depth).items():
            images[f"{name}{depth}.gif"] = image
    return images


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "tnImages")
    os.makedirs(target, exist_ok=True)
    images = image_set()
    for name, image in sorted(images.items()):
        with open(os.path.join(target, name), "wb") as out:
            out.write(gif_bytes(image))
    print(f"{len(images)} images written to {os.path.normpath(target)}")


if __name__ == "__main__":
    main()
