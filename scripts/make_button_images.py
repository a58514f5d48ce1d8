#!/usr/bin/env python3
"""Draws the pictures of the form's three picture buttons into
resources/buttons/: the refresh button (a small tree of folders), the home
page button (a house) and the folder chooser (an ellipsis), each as the button
is up, pressed and focused, the home page button also disabled.

Python 3 standard library only. The PNGs are committed and compiled into the
program; run this only to change their look.
"""

import os

from pictures import png_bytes

FACE = (212, 208, 200)
LIGHT = (255, 255, 255)
SHADOW = (128, 128, 128)
DARK = (64, 64, 64)
INK = (0, 0, 0)
FOLDER = (240, 200, 80)
FOLDER_EDGE = (150, 110, 20)
ROOF = (170, 40, 30)
WALL = (245, 240, 225)
DOOR = (110, 70, 30)
GREY_INK = (160, 160, 160)

WIDE = (27, 23)
NARROW = (16, 23)


class Canvas:
    def __init__(self, size):
        self.width, self.height = size
        self.pixels = [[FACE] * self.width for _ in range(self.height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill(self, left, top, width, height, colour):
        for y in range(top, top + height):
            for x in range(left, left + width):
                self.put(x, y, colour)

    def hline(self, left, right, y, colour):
        for x in range(left, right + 1):
            self.put(x, y, colour)

    def vline(self, x, top, bottom, colour):
        for y in range(top, bottom + 1):
            self.put(x, y, colour)

    def png(self):
        rows = [bytes(c for pixel in row for c in pixel) for row in self.pixels]
        return png_bytes(self.width, self.height, rows, alpha=False)


# --- the button's edge in each state ---

def raised(canvas):
    right, bottom = canvas.width - 1, canvas.height - 1
    canvas.hline(0, right - 1, 0, LIGHT)
    canvas.vline(0, 0, bottom - 1, LIGHT)
    canvas.hline(0, right, bottom, DARK)
    canvas.vline(right, 0, bottom, DARK)
    canvas.hline(1, right - 1, bottom - 1, SHADOW)
    canvas.vline(right - 1, 1, bottom - 1, SHADOW)


def sunken(canvas):
    right, bottom = canvas.width - 1, canvas.height - 1
    canvas.hline(0, right, 0, DARK)
    canvas.vline(0, 0, bottom, DARK)
    canvas.hline(1, right - 1, 1, SHADOW)
    canvas.vline(1, 1, bottom - 1, SHADOW)
    canvas.hline(1, right, bottom, LIGHT)
    canvas.vline(right, 1, bottom, LIGHT)


def focus_ring(canvas):
    right, bottom = canvas.width - 4, canvas.height - 4
    for x in range(3, right + 1, 2):
        canvas.put(x, 3, INK)
        canvas.put(x, bottom, INK)
    for y in range(3, bottom + 1, 2):
        canvas.put(3, y, INK)
        canvas.put(right, y, INK)


# --- the pictures, drawn at an offset (pressed buttons move by one pixel) ---

def folder(canvas, x, y, grey):
    edge = GREY_INK if grey else FOLDER_EDGE
    body = FACE if grey else FOLDER
    canvas.fill(x, y + 1, 7, 5, body)
    canvas.hline(x, x + 2, y, edge)
    canvas.hline(x, x + 6, y + 1, edge)
    canvas.hline(x, x + 6, y + 6, edge)
    canvas.vline(x, y, y + 6, edge)
    canvas.vline(x + 6, y + 1, y + 6, edge)


def folder_tree(canvas, dx, dy, grey=False):
    line = GREY_INK if grey else INK
    folder(canvas, 6 + dx, 4 + dy, grey)
    canvas.vline(9 + dx, 11 + dy, 17 + dy, line)
    canvas.hline(9 + dx, 12 + dx, 13 + dy, line)
    canvas.hline(9 + dx, 12 + dx, 17 + dy, line)
    folder(canvas, 13 + dx, 10 + dy, grey)
    folder(canvas, 13 + dx, 14 + dy, grey)


def house(canvas, dx, dy, grey=False):
    roof = GREY_INK if grey else ROOF
    wall = FACE if grey else WALL
    edge = GREY_INK if grey else INK
    door = GREY_INK if grey else DOOR
    top = 4 + dy
    for row in range(7):
        canvas.hline(13 + dx - row, 13 + dx + row, top + row, roof)
    canvas.fill(8 + dx, 11 + dy, 11, 7, wall)
    canvas.vline(8 + dx, 11 + dy, 17 + dy, edge)
    canvas.vline(18 + dx, 11 + dy, 17 + dy, edge)
    canvas.hline(8 + dx, 18 + dx, 17 + dy, edge)
    canvas.fill(12 + dx, 13 + dy, 3, 4, door)
    if grey:
        # The etched look of a disabled picture: a light copy below right.
        canvas.hline(9 + dx, 19 + dx, 18 + dy, LIGHT)


def ellipsis(canvas, dx, dy, grey=False):
    ink = GREY_INK if grey else INK
    for x in (4, 7, 10):
        canvas.fill(x + dx, 14 + dy, 2, 2, ink)


def button(size, picture, state):
    canvas = Canvas(size)
    if state == "pressed":
        sunken(canvas)
        picture(canvas, 1, 1)
    else:
        raised(canvas)
        picture(canvas, 0, 0, state == "disabled")
        if state == "focused":
            focus_ring(canvas)
    return canvas


BUTTONS = [
    ("refresh", WIDE, folder_tree, ("up", "pressed", "focused")),
    ("home", WIDE, house, ("up", "pressed", "focused", "disabled")),
    ("choose_folder", NARROW, ellipsis, ("up", "pressed", "focused")),
]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "resources", "buttons")
    os.makedirs(out, exist_ok=True)
    for name, size, picture, states in BUTTONS:
        for state in states:
            path = os.path.join(out, "%s_%s.png" % (name, state))
            with open(path, "wb") as handle:
                handle.write(button(size, picture, state).png())


if __name__ == "__main__":
    main()
