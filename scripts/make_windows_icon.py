#!/usr/bin/env python3
"""Packs the program's icon drawn by scripts/make_icon.py into the icon file
that Windows shows for the program and for its documents.

    scripts/make_windows_icon.py [ICON_FOLDER] [OUTPUT]
        (defaults: resources/icons, resources/windows/tessarine.ico)

Each size is stored as the PNG it is (Windows takes PNG images in icon files
since Vista), so the two platforms show the same pixels. Standard library
only.
"""

import os
import struct
import sys

SIZES = (16, 32, 48, 256)


def icon_bytes(images):
    """images: (size, png bytes) pairs, smallest first."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b""
    for size, png in images:
        side = 0 if size == 256 else size  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(png), offset)
        offset += len(png)
    return header + entries + b"".join(png for _, png in images)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "icons")
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(
        root, "resources", "windows", "tessarine.ico")
    images = []
    for size in SIZES:
        with open(os.path.join(folder, "tessarine-%d.png" % size), "rb") as png:
            images.append((size, png.read()))
    with open(output, "wb") as ico:
        ico.write(icon_bytes(images))


if __name__ == "__main__":
    main()
