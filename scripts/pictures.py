"""What the picture generators share: PNG writing, colours and shapes
(Python 3 standard library only)."""

import struct
import zlib


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png_bytes(width, height, rows, alpha=True):
    """An 8-bit RGBA (or, without alpha, RGB) PNG; rows holds one bytes per
    row."""
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)  # filter type 0 on each row
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header)
            + png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))


def rgb(text):
    """"#RRGGBB" as a tuple of three numbers."""
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def rounded_box(left, top, right, bottom, radius):
    """Inside test of a box with rounded corners (continuous coordinates)."""
    def inside(x, y):
        if not (left <= x <= right and top <= y <= bottom):
            return False
        cx = min(max(x, left + radius), right - radius)
        cy = min(max(y, top + radius), bottom - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside
