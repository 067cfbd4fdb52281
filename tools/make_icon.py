#!/usr/bin/env python3
"""Draws the program's icon: a teacher pointing a stick at a board with a spring and a wave.

32 x 32 pixels in the 16 colours of the classic VGA palette, written as XPM (which Qt reads
without any plugin). Run from the source tree: python3 tools/make_icon.py
"""
import math
import pathlib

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

used = sorted({c for row in img for c in row if c != " "})
lines = [f'"{SIZE} {SIZE} {len(used) + 1} 1",', '"  c None",']
lines += [f'"{c} c {PALETTE[c]}",' for c in used]
lines += ['"' + "".join(row) + '",' for row in img]
lines[-1] = lines[-1].rstrip(",")
out = pathlib.Path(__file__).resolve().parent.parent / "resources" / "sprezolin.xpm"
out.write_text("/* XPM */\nstatic const char* sprezolin[] = {\n" + "\n".join(lines) + "\n};\n")
print(f"wrote {out}")
