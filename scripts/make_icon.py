#!/usr/bin/env python3
"""Draws Tessarine's program icon at every size the desktop asks for.

    scripts/make_icon.py [OUTPUT_FOLDER]     (default: resources/icons)

Writes tessarine-16.png ... tessarine-256.png. The motif: four coloured
tiles, two by two, and over them a small white tree of three boxes (a root
and two children), as in the site trees Tessarine publishes. The same motif
is drawn by hand in resources/icons/tessarine.svg for scalable use; keep the
two alike when changing either.

Shapes are described on a 256 x 256 grid and sampled SUBSAMPLES x SUBSAMPLES
times per pixel, so the small sizes come out smooth. The tree's strokes keep
a width of at least MIN_STROKE_PIXELS at every size, so they stay visible at
16 x 16.

Standard library only: the PNG files (RGBA, zlib) are written here, so the
icon can be redrawn on any machine with Python 3.
"""

import os
import sys

from pictures import png_bytes, rgb, rounded_box

SIZES = (16, 32, 48, 64, 128, 256)
GRID = 256
SUBSAMPLES = 4
MIN_STROKE_PIXELS = 1.5

TILE_COLOURS = ("#C0392B", "#2E5FC7", "#D68910", "#148F77")
TILE_EDGE_DARKEN = 0.65
TILE_INSET, TILE_GAP, TILE_RADIUS, TILE_EDGE = 8, 8, 22, 8
TREE_LINE = "#FFFFFF"
TREE_OUTLINE = "#102010"
TREE_BOX = "#FFD54F"
# The tree: the root's box, the joint of the branches, the children's boxes.
ROOT = (128, 66)
BRANCH_Y = 128
CHILDREN = ((68, 188), (188, 188))
BOX_WIDTH, BOX_HEIGHT = 52, 36


# --- shapes on the grid ---


def darker(colour, factor):
    return tuple(round(channel * factor) for channel in colour)


def stroke(x1, y1, x2, y2, width):
    """An axis-parallel line with square ends, width wide."""
    half = width / 2
    left, right = min(x1, x2) - half, max(x1, x2) + half
    top, bottom = min(y1, y2) - half, max(y1, y2) + half
    return lambda x, y: left <= x <= right and top <= y <= bottom


def centred_box(centre, grow, radius):
    cx, cy = centre
    return rounded_box(cx - BOX_WIDTH / 2 - grow, cy - BOX_HEIGHT / 2 - grow,
                       cx + BOX_WIDTH / 2 + grow, cy + BOX_HEIGHT / 2 + grow, radius)


def tiles():
    """The four tiles, each an edge in a darker shade around its colour."""
    span = (GRID - 2 * TILE_INSET - TILE_GAP) / 2
    shapes = []
    for index, colour in enumerate(TILE_COLOURS):
        left = TILE_INSET + (index % 2) * (span + TILE_GAP)
        top = TILE_INSET + (index // 2) * (span + TILE_GAP)
        right, bottom = left + span, top + span
        shapes.append((rounded_box(left, top, right, bottom, TILE_RADIUS),
                       darker(rgb(colour), TILE_EDGE_DARKEN)))
        shapes.append((rounded_box(left + TILE_EDGE, top + TILE_EDGE, right - TILE_EDGE,
                                   bottom - TILE_EDGE, TILE_RADIUS - TILE_EDGE), rgb(colour)))
    return shapes


def tree_lines(width):
    root_x, root_y = ROOT
    (left_x, child_y), (right_x, _) = CHILDREN
    return [stroke(root_x, root_y, root_x, BRANCH_Y, width),
            stroke(left_x, BRANCH_Y, right_x, BRANCH_Y, width),
            stroke(left_x, BRANCH_Y, left_x, child_y, width),
            stroke(right_x, BRANCH_Y, right_x, child_y, width)]


def tree(size):
    """The tree: outlined white lines, then outlined boxes on their ends."""
    width = max(10.0, MIN_STROKE_PIXELS * GRID / size)
    outline = width * 0.5
    outline_colour, line_colour, box_colour = rgb(TREE_OUTLINE), rgb(TREE_LINE), rgb(TREE_BOX)
    shapes = [(line, outline_colour) for line in tree_lines(width + 2 * outline)]
    shapes += [(line, line_colour) for line in tree_lines(width)]
    for centre in (ROOT,) + CHILDREN:
        shapes.append((centred_box(centre, outline, 8 + outline), outline_colour))
        shapes.append((centred_box(centre, 0, 8), box_colour))
    return shapes


# --- rendering ---

def sample(shapes, x, y):
    """The colour of the last shape that covers (x, y), or None."""
    for inside, colour in reversed(shapes):
        if inside(x, y):
            return colour
    return None


def pixel(shapes, size, column, row):
    """Averages the samples of one pixel; returns straight (not premultiplied) RGBA."""
    scale = GRID / size
    totals, covered = [0, 0, 0], 0
    for sy in range(SUBSAMPLES):
        for sx in range(SUBSAMPLES):
            colour = sample(shapes, (column + (sx + 0.5) / SUBSAMPLES) * scale,
                            (row + (sy + 0.5) / SUBSAMPLES) * scale)
            if colour is not None:
                covered += 1
                for channel in range(3):
                    totals[channel] += colour[channel]
    if not covered:
        return (0, 0, 0, 0)
    alpha = round(255 * covered / SUBSAMPLES ** 2)
    return tuple(round(total / covered) for total in totals) + (alpha,)


def icon_rows(size):
    shapes = tiles() + tree(size)
    return [bytes(channel for column in range(size) for channel in pixel(shapes, size, column, row))
            for row in range(size)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "icons")
    os.makedirs(target, exist_ok=True)
    for size in SIZES:
        with open(os.path.join(target, f"tessarine-{size}.png"), "wb") as out:
            out.write(png_bytes(size, size, icon_rows(size)))
    print(f"{len(SIZES)} icons written to {os.path.normpath(target)}")


if __name__ == "__main__":
    main()
