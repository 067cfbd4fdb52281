#!/usr/bin/env python3
"""Draws the strip on the left edge of the information windows: 60 x 330 pixels in warm tones,
deep red at the top warming to orange at the bottom, with a spring-like wave running down the
middle and a light fringe on the right.

Writes a PPM and has cjpeg (libjpeg-turbo-progs) turn it into a baseline JFIF file.
Run from the source tree: python3 tools/make/make_side_picture.py
"""
import math
import pathlib
import subprocess
import tempfile

WIDTH, HEIGHT = 60, 330


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


TOP, BOTTOM = (150, 20, 10), (235, 120, 30)
WAVE = (250, 190, 70)
FRINGE = (245, 160, 90)


def pixel(x, y):
    colour = mix(TOP, BOTTOM, y / (HEIGHT - 1))
    # The coil: a sine wave down the strip, drawn as a soft band.
    centre = 28 + 14 * math.sin(y / 11.0)
    band = max(0.0, 1.0 - abs(x - centre) / 4.0)
    colour = mix(colour, WAVE, band * 0.8)
    # A fringe that fades in towards the right edge, where the windows cut the strip.
    if x >= 52:
        colour = mix(colour, FRINGE, (x - 51) / 9 * 0.6)
    return colour


data = bytearray()
for y in range(HEIGHT):
    for x in range(WIDTH):
        data += bytes(pixel(x, y))

out = pathlib.Path(__file__).resolve().parents[2] / "resources" / "side_picture.jpg"
with tempfile.NamedTemporaryFile(suffix=".ppm") as ppm:
    ppm.write(b"P6\n%d %d\n255\n" % (WIDTH, HEIGHT) + bytes(data))
    ppm.flush()
    jpeg = subprocess.run(["cjpeg", "-baseline", "-quality", "90", "-optimize", ppm.name],
                          check=True, capture_output=True).stdout
out.write_bytes(jpeg)
print(f"wrote {out} ({len(jpeg)} bytes)")
