#!/usr/bin/env python3
"""Draws the 13 pictures of the site tree pane, at 16 and 32 pixels.

    scripts/make_tree_images.py [REPOSITORY_ROOT]     (default: this script's repository)

Writes resources/tree/tree-NN-16.png and tree-NN-32.png (NN = 00 ... 12, the
picture's index in the tree), which the build compiles into the program as
they are. Run it again after changing a drawing and commit the pictures.

Each picture is a list of shapes on a 16 x 16 grid, painted in order, each
pixel sampled SUBSAMPLES x SUBSAMPLES times so that the 32-pixel drawing for
HiDPI screens is sharp as well. The background stays transparent.

Standard library only: the PNG files (RGBA, zlib) are written here.
"""

import os
from pictures import png_bytes, rgb
import sys

SIZES = (16, 32)
GRID = 16
SUBSAMPLES = 4

PAPER, PAPER_EDGE = "#FFFFFF", "#707070"
GREY_PAPER, GREY_LINE = "#E4E4E4", "#A8A8A8"
FOLDER, FOLDER_EDGE = "#F2C53D", "#94720F"
PALE_FOLDER, PALE_FOLDER_EDGE = "#FAE8A4", "#B59A3C"
GREY_FOLDER, GREY_FOLDER_EDGE = "#B4B4B4", "#5E5E5E"
DARK_GREY_FOLDER = "#8C8C8C"
SEA, LAND = "#3B7DD8", "#3FA34D"
BAND = "#8B1A1A"
LETTER, STRIPE_RED, STRIPE_WHITE = "#D42020", "#D83030", "#FFFFFF"


# --- shapes on the grid: (test(x, y) -> bool, colour) ---


def box(left, top, right, bottom):
    return lambda x, y: left <= x < right and top <= y < bottom


def disc(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def diagonal(low, high):
    """The strip between the lines x + y = low and x + y = high."""
    return lambda x, y: low <= x + y < high


def both(first, second):
    return lambda x, y: first(x, y) and second(x, y)


def outlined(left, top, right, bottom, fill, edge):
    return [(box(left, top, right, bottom), edge),
            (box(left + 1, top + 1, right - 1, bottom - 1), fill)]


def sheet(left, top, right, bottom, fill=PAPER, edge=PAPER_EDGE):
    return outlined(left, top, right, bottom, fill, edge)


def folder(left, top, right, bottom, fill=FOLDER, edge=FOLDER_EDGE):
    tab = outlined(left, top, left + (right - left) * 0.45, top + 3, fill, edge)
    return tab + outlined(left, top + 2, right, bottom, fill, edge)


def globe(cx, cy, radius):
    return [(disc(cx, cy, radius + 0.6), PAPER_EDGE), (disc(cx, cy, radius), SEA),
            (both(disc(cx, cy, radius), disc(cx - 1.2, cy - 0.8, radius * 0.55)), LAND),
            (both(disc(cx, cy, radius), disc(cx + 1.6, cy + 1.8, radius * 0.4)), LAND)]


def corner_band(area):
    """A dark red band across the top left corner of area."""
    return [(both(area, diagonal(5, 8)), BAND)]


def lines(left, right, rows, colour):
    return [(box(left, row, right, row + 1), colour) for row in rows]


def letter_h(left, top):
    return [(box(left, top, left + 1.5, top + 6), LETTER),
            (box(left + 3.5, top, left + 5, top + 6), LETTER),
            (box(left, top + 2.5, left + 5, top + 4), LETTER)]


def stripes(area):
    shapes = []
    for low, colour in ((7, STRIPE_RED), (9, STRIPE_WHITE), (11, STRIPE_RED),
                        (13, STRIPE_WHITE)):
        shapes.append((both(area, diagonal(low, low + 2)), colour))
    return shapes


def open_folder(fill, edge):
    back = folder(1, 2, 14, 14, fill, edge)
    front = lambda x, y: 7 <= y < 14 and 1 + (14 - y) * 0.5 <= x < 15.5 - (14 - y) * 0.3
    front_fill = lambda x, y: 8 <= y < 13 and 2.2 + (14 - y) * 0.5 <= x < 14.5 - (14 - y) * 0.3
    return back + [(front, edge), (front_fill, "#F4D469")]


PAGE = box(3, 1, 13, 15)
FOLDER_AREA = box(1, 3, 15, 14)
FRONT_FOLDER_AREA = box(1, 6, 13, 15)

# Index: the picture the tree shows for that kind of node.
PICTURES = [
    # 0 an ignored file: a pale grey sheet with lines
    sheet(3, 1, 13, 15, GREY_PAPER, GREY_LINE) + lines(5, 11, (4, 6, 8, 10, 12), GREY_LINE),
    # 1 an exposed folder: a closed yellow folder
    folder(1, 3, 15, 14),
    # 2 a display page: a white page with a small yellow folder on it
    sheet(3, 1, 13, 15) + folder(4.5, 6, 11.5, 12),
    # 3 a banner: a page with a globe, its corner crossed by a dark red band
    sheet(3, 1, 13, 15) + globe(8, 9, 3.5) + corner_band(PAGE),
    # 4 a page with a globe and a red letter H
    sheet(3, 1, 13, 15) + globe(8, 10, 3) + letter_h(5.5, 1.5),
    # 5 an exposed file: a page with a globe
    sheet(3, 1, 13, 15) + globe(8, 8.5, 3.5),
    # 6 a hidden folder: a grey folder
    folder(1, 3, 15, 14, GREY_FOLDER, GREY_FOLDER_EDGE),
    # 7 a pale yellow folder crossed by two red and white stripes
    folder(1, 3, 15, 14, PALE_FOLDER, PALE_FOLDER_EDGE) + stripes(FOLDER_AREA),
    # 8 a folder with a display page: a yellow folder in front of a page
    sheet(6, 1, 15, 11) + folder(1, 5, 12, 15),
    # 9 a folder with display page and banner: as 8, the corner banded
    sheet(6, 1, 15, 11) + folder(1, 5, 12, 15) + corner_band(box(0, 0, 16, 16)),
    # 10 a folder with a banner: a yellow folder, its corner banded
    folder(1, 3, 15, 14) + corner_band(FOLDER_AREA),
    # 11 an open pale yellow folder
    open_folder(PALE_FOLDER, PALE_FOLDER_EDGE),
    # 12 a grey folder, second drawing: darker, its tab on the right
    outlined(8, 2, 14, 5, DARK_GREY_FOLDER, GREY_FOLDER_EDGE)
    + outlined(2, 4, 14, 14, DARK_GREY_FOLDER, GREY_FOLDER_EDGE),
]


def render(shapes, size):
    scale = GRID / size
    step = scale / SUBSAMPLES
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            totals = [0, 0, 0, 0]
            for sy in range(SUBSAMPLES):
                for sx in range(SUBSAMPLES):
                    x = px * scale + (sx + 0.5) * step
                    y = py * scale + (sy + 0.5) * step
                    colour = None
                    for test, fill in shapes:
                        if test(x, y):
                            colour = fill
                    if colour:
                        r, g, b = rgb(colour)
                        totals[0] += r
                        totals[1] += g
                        totals[2] += b
                        totals[3] += 1
            covered = totals[3]
            if covered:
                row += bytes((round(totals[0] / covered), round(totals[1] / covered),
                              round(totals[2] / covered),
                              round(255 * covered / SUBSAMPLES ** 2)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return png_bytes(size, size, rows)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(
        os.path.dirname(os.path.abspath(__file__)))
    folder_out = os.path.join(root, "resources", "tree")
    os.makedirs(folder_out, exist_ok=True)
    for index, shapes in enumerate(PICTURES):
        by_size = {size: render(shapes, size) for size in SIZES}
        for size, data in by_size.items():
            with open(os.path.join(folder_out, "tree-%02d-%d.png" % (index, size)), "wb") as out:
                out.write(data)


if __name__ == "__main__":
    main()
