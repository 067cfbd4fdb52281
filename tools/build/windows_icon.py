#!/usr/bin/env python3
"""Writes the Windows edition's icon file from the program's icon pictures, one image a size, each
as Windows' classic icon format (a 32-bit DIB with its transparency mask), which every Windows,
Wine and NSIS reads.

    python3 tools/build/windows_icon.py OUT.ico resources/sprezolin-16.png resources/sprezolin-32.png ...

Reads the palette PNGs that tools/make_icon.py writes (8-bit colour map, optional tRNS, no
interlace).
"""
import struct
import sys
import zlib


def chunks(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG file"
    pos = 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(bytes(line))
        prev = line
    return rows


def rgba_rows(path):
    """The picture's rows of (r, g, b, a)."""
    data = open(path, "rb").read()
    palette, alpha, idat, header = b"", b"", b"", None
    for kind, body in chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour == 3 and interlace == 0, f"{path}: not an 8-bit palette PNG"
    rows = unfilter(zlib.decompress(idat), width, height, 1)
    table = [(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2], alpha[i] if i < len(alpha) else 255)
             for i in range(len(palette) // 3)]
    return width, height, [[table[i] for i in row] for row in rows]


def icon_image(width, height, rows):
    """BITMAPINFOHEADER (height doubled for the mask), BGRA rows bottom up, then the AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0, 0, 0, 0, 0, 0)
    colours = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = (width + 31) // 32 * 4
    mask = b""
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + colours + mask


def main():
    out, pictures = sys.argv[1], sys.argv[2:]
    images = [(w, h, icon_image(w, h, rows)) for (w, h, rows) in map(rgba_rows, pictures)]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for w, h, body in images:
        directory += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(body), offset)
        offset += len(body)
    with open(out, "wb") as f:
        f.write(directory + b"".join(body for _, _, body in images))


if __name__ == "__main__":
    main()
