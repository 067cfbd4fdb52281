#!/usr/bin/env python3
"""Writes the fuzzer's seed corpus to fuzz/corpus/: the side picture, damaged copies of it, and
tiny pictures that cjpeg (libjpeg-turbo-progs) makes from images drawn here, one for each way of
coding that libjpeg reads (progressive, greyscale, arithmetic, restart markers, no subsampling).
Run from the source tree: python3 tools/make/make_fuzz_corpus.py
"""
import pathlib
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "fuzz" / "corpus"
WIDTH, HEIGHT = 24, 16


def colour(x, y):
    return (x * 255 // (WIDTH - 1), y * 255 // (HEIGHT - 1), 255 if (x // 4 + y // 4) % 2 else 40)


def ppm():
    rows = b"".join(bytes(colour(x, y)) for y in range(HEIGHT) for x in range(WIDTH))
    return b"P6\n%d %d\n255\n" % (WIDTH, HEIGHT) + rows


def pgm():
    rows = bytes(sum(colour(x, y)) // 3 for y in range(HEIGHT) for x in range(WIDTH))
    return b"P5\n%d %d\n255\n" % (WIDTH, HEIGHT) + rows


def cjpeg(image, *options):
    with tempfile.NamedTemporaryFile() as source:
        source.write(image)
        source.flush()
        return subprocess.run(["cjpeg", "-quality", "75", *options, source.name],
                              check=True, capture_output=True).stdout


def marker(jpeg, codes):
    """Where the first segment with one of these marker codes starts (its 0xFF byte)."""
    for i in range(len(jpeg) - 1):
        if jpeg[i] == 0xFF and jpeg[i + 1] in codes:
            return i
    raise ValueError(f"no marker among {codes}")


def with_frame_size(jpeg, height, width):
    """The frame header's height and width fields replaced, the coded data left as it was."""
    frame = marker(jpeg, {0xC0, 0xC1, 0xC2, 0xC9, 0xCA})
    out = bytearray(jpeg)
    out[frame + 5:frame + 9] = height.to_bytes(2, "big") + width.to_bytes(2, "big")
    return bytes(out)


def with_bytes(jpeg, at, data):
    out = bytearray(jpeg)
    out[at:at + len(data)] = data
    return bytes(out)


side = (ROOT / "resources" / "side_picture.jpg").read_bytes()
scan = marker(side, {0xDA})
progressive = cjpeg(ppm(), "-progressive")
seeds = {
    "side_picture.jpg": side,
    "side_picture_cut_in_tables.jpg": side[:scan - 20],
    "side_picture_cut_in_scan.jpg": side[:len(side) // 2],
    "side_picture_without_end.jpg": side[:-2],
    "side_picture_zero_lines.jpg": with_frame_size(side, 0, 60),
    "side_picture_huge_frame.jpg": with_frame_size(side, 65500, 65500),
    "side_picture_scan_overwritten.jpg": with_bytes(side, scan + 40, b"\x00" * 64),
    "side_picture_huffman_table_damaged.jpg": with_bytes(side, marker(side, {0xC4}) + 5, b"\xFF" * 16),
    "progressive.jpg": progressive,
    "progressive_huge_frame.jpg": with_frame_size(progressive, 65500, 65500),
    "greyscale.jpg": cjpeg(pgm()),
    "arithmetic.jpg": cjpeg(ppm(), "-arithmetic"),
    "restart_markers.jpg": cjpeg(ppm(), "-restart", "1B"),
    "no_subsampling.jpg": cjpeg(ppm(), "-sample", "1x1"),
    "empty": b"",
}
OUT.mkdir(parents=True, exist_ok=True)
for name, data in seeds.items():
    (OUT / name).write_bytes(data)
print(f"wrote {len(seeds)} seeds to {OUT}")
