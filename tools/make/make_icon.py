#!/usr/bin/env python3
"""Draws the program's icon: a teacher pointing a stick at a board with a spring and a wave.

32 x 32 pixels in the 16 colours of the classic VGA palette, written as PNGs of 16, 32 and 48
pixels for the window, the desktop's menu and the web page, and of 192 and 512 for the web page
installed as an app, all from the same pixel art. Run from the source tree:
python3 tools/make/make_icon.py [output folder] (resources/ when none is given).
"""
import collections
import math
import pathlib
import struct
import sys
import zlib

PALETTE = {
    "k": "#000000", "m": "#800000", "g": "#008000", "o": "#808000",
    "n": "#000080", "p": "#800080", "t": "#008080", "s": "#C0C0C0",
    "d": "#808080", "r": "#FF0000", "l": "#00FF00", "y": "#FFFF00",
    "b": "#0000FF", "f": "#FF00FF", "a": "#00FFFF", "w": "#FFFFFF",
}
SIZE = 32
img = [[" "] * SIZE for _ in range(SIZE)]


def put(x, y, c):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        img[y][x] = c


def rect(x1, y1, x2, y2, c):
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            put(x, y, c)


def line(x1, y1, x2, y2, c):
    n = max(abs(x2 - x1), abs(y2 - y1))
    for i in range(n + 1):
        put(round(x1 + (x2 - x1) * i / n), round(y1 + (y2 - y1) * i / n), c)


# The board on its stand.
rect(12, 2, 31, 20, "m")
rect(13, 3, 30, 19, "g")
line(15, 21, 14, 30, "m")
line(28, 21, 29, 30, "m")
# Chalk on the board: a sine wave and a small spring with its ball.
for x in range(14, 30):
    put(x, round(14 + 3 * math.sin((x - 14) / 16 * 2 * math.pi)), "w")
put(14, 17, "w"); rect(14, 18, 29, 18, "w")
rect(24, 4, 29, 4, "s")
for y in range(5, 10):
    put(26 + (1 if y % 2 else -1), y, "y")
rect(25, 10, 27, 11, "r")
# The teacher: head, body, legs and the arm holding the stick.
rect(3, 7, 6, 10, "y"); put(2, 8, "y"); put(7, 8, "y"); put(2, 9, "y"); put(7, 9, "y")
rect(3, 6, 6, 6, "k")
rect(2, 11, 7, 21, "b")
rect(3, 22, 4, 29, "n"); rect(5, 22, 6, 29, "n")
rect(2, 30, 4, 30, "k"); rect(5, 30, 7, 30, "k")
line(7, 13, 10, 11, "b")
put(11, 10, "y")
line(11, 10, 20, 6, "s")
put(21, 5, "w")


def enlarged(art, size):
    """Nearest-neighbour sampling keeps the hard pixel edges and the 16 colours."""
    return [[art[y * len(art) // size][x * len(art) // size] for x in range(size)] for y in range(size)]


def halved(art):
    """Each 2 x 2 block keeps one of its own colours (averaging would smear them into new ones):
    the one with the most pixels in the block, weighed against how common it is in the whole
    picture, so the one-pixel stick, spring and ball outweigh the board behind them. The exponent
    sits between plain majority (0), which drops them, and pure rarity (1), which lets the chalk
    swallow the board."""
    share = collections.Counter(c for row in art for c in row)
    out = []
    for y in range(0, len(art), 2):
        row = []
        for x in range(0, len(art), 2):
            block = collections.Counter(art[y + dy][x + dx] for dy in (0, 1) for dx in (0, 1))
            row.append(max(block, key=lambda c: (block[c] / share[c] ** 0.75, c)))
        out.append(row)
    return out


def png(art):
    """An indexed PNG with a transparent entry 0; no time stamp, so the bytes depend on the art only."""
    keys = [" "] + sorted({c for row in art for c in row if c != " "})
    index = {c: i for i, c in enumerate(keys)}

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    size = len(art)
    palette = b"\0\0\0" + b"".join(bytes.fromhex(PALETTE[c][1:]) for c in keys[1:])
    pixels = b"".join(b"\0" + bytes(index[c] for c in row) for row in art)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0))
            + chunk(b"PLTE", palette) + chunk(b"tRNS", b"\0") + chunk(b"IDAT", zlib.compress(pixels, 9))
            + chunk(b"IEND", b""))


default_folder = pathlib.Path(__file__).resolve().parents[2] / "resources"
folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default_folder
outputs = {
    "sprezolin-16.png": png(halved(img)),
    "sprezolin-32.png": png(img),
    "sprezolin-48.png": png(enlarged(img, 48)),
    "sprezolin-192.png": png(enlarged(img, 192)),
    "sprezolin-512.png": png(enlarged(img, 512)),
}
for name, data in outputs.items():
    (folder / name).write_bytes(data)
    print(f"wrote {folder / name}")
