#!/usr/bin/python3
"""Writes the web edition's fonts into web/fonts/: the faces the desktop draws with on Debian
(Liberation for Arial, Times New Roman and Courier New; DejaVu Sans where the desktop falls back to
it), cut down to the characters the program shows and packed as WOFF2 inside a script and a style
sheet, with their licences beside them. They go without their hinting instructions: half their
bytes, and Chromium draws the same pixels without them. Browsers refuse font files to a page opened
from a folder (file://), but not fonts written into the page. main-window.js adds the faces the
main window shows, with the characters it shows, made from their bytes: such a face is ready at
once, so the page's first layout has it, where a face from a style sheet is decoded some tasks
later and the first frame would show the window's text in another font or none; the fewer
characters, the sooner. info-windows.css holds the rest, which the page loads after its first
frame: the information windows' faces, and the main window's for every other character.

The cut-down fonts are modified versions, so they carry names of their own (the Liberation
licence reserves its name); the page gives them the faces the program asks for
(platform/web/css.cpp maps every other face to the user-interface one).

Needs Debian's python3-fonttools, python3-brotli, fonts-liberation2 and fonts-dejavu-core; run
with /usr/bin/python3. The output is committed: the web build needs none of these.
"""
import base64
import io
import pathlib
import shutil

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "web" / "fonts"
LIBERATION = pathlib.Path("/usr/share/fonts/truetype/liberation2")
DEJAVU = pathlib.Path("/usr/share/fonts/truetype/dejavu")

# Latin with every Polish letter, the dashes and quotation marks, and the omega of the description.
ALL = set(subset.parse_unicodes("U+0020-007E,U+00A0-00FF,U+0100-017F,U+2013-2014,U+2018-201E,U+2026,U+03C9"))
# What the main window and its notices show: ASCII, the no-break space and the Polish letters.
MAIN_WINDOW = set(subset.parse_unicodes(
    "U+0020-007E,U+00A0,U+00D3,U+00F3,U+0104-0107,U+0118-0119,U+0141-0144,U+015A-015B,U+0179-017C"))
# The main window's faces for every other character, in info-windows.css.
REST = ALL - MAIN_WINDOW

# file, source file, our family name, style name, the face it stands for, CSS weight, CSS style, characters
FONTS = [
    ("main-window.js", DEJAVU / "DejaVuSans.ttf", "Sprezolin UI", "Book", "Sprezolin UI", 400, "normal", MAIN_WINDOW),
    ("main-window.js", LIBERATION / "LiberationSans-Regular.ttf", "Sprezolin Sans", "Regular", "Arial", 400, "normal",
     MAIN_WINDOW),
    ("info-windows.css", DEJAVU / "DejaVuSans.ttf", "Sprezolin UI", "Book", "Sprezolin UI", 400, "normal", REST),
    ("info-windows.css", LIBERATION / "LiberationSans-Regular.ttf", "Sprezolin Sans", "Regular", "Arial", 400, "normal",
     REST),
    ("info-windows.css", LIBERATION / "LiberationSans-Bold.ttf", "Sprezolin Sans", "Bold", "Arial", 700, "normal", ALL),
    ("info-windows.css", LIBERATION / "LiberationSerif-Regular.ttf", "Sprezolin Serif", "Regular", "Times New Roman",
     400, "normal", ALL),
    ("info-windows.css", LIBERATION / "LiberationSerif-Italic.ttf", "Sprezolin Serif", "Italic", "Times New Roman",
     400, "italic", ALL),
    ("info-windows.css", LIBERATION / "LiberationSerif-BoldItalic.ttf", "Sprezolin Serif", "Bold Italic",
     "Times New Roman", 700, "italic", ALL),
    ("info-windows.css", LIBERATION / "LiberationMono-BoldItalic.ttf", "Sprezolin Mono", "Bold Italic", "Courier New",
     700, "italic", ALL),
]


# The script's code around its faces: family, CSS weight, CSS style, the WOFF2 file in base64.
SCRIPT_START = """// The main window's faces, added as the page is parsed, each ready as soon as it is made.
'use strict';
for (const [family, weight, style, data] of ["""
SCRIPT_END = """]) {
  const bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(data) : Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
  document.fonts.add(new FontFace(family, bytes, { weight, style }));
}"""


def rename(font: TTFont, family: str, style: str) -> None:
    full = f"{family} {style}"
    names = {1: family, 2: style, 3: full, 4: full, 6: full.replace(" ", "-"), 16: family, 17: style}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names or record.nameID in (21, 22):
            table.removeNames(nameID=record.nameID)
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)


def unicode_range(characters: set[int]) -> str:
    runs = []
    for code in sorted(characters):
        if runs and runs[-1][1] == code - 1:
            runs[-1][1] = code
        else:
            runs.append([code, code])
    return ",".join(f"U+{a:04X}" if a == b else f"U+{a:04X}-{b:04X}" for a, b in runs)


def main() -> None:
    OUT.mkdir(parents=True, exist_ok=True)
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    heading = ("// Made by tools/make_web_fonts.py from Debian's fonts-liberation2 and fonts-dejavu-core; see the"
               " licences beside this file.")
    sheets = {}
    for sheet, source, family, style, face, weight, css_style, characters in FONTS:
        font = subset.load_font(str(source), options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=characters)
        subsetter.subset(font)
        rename(font, family, style)
        packed = io.BytesIO()
        subset.save_font(font, packed, options)
        data = base64.b64encode(packed.getvalue()).decode("ascii")
        if sheet.endswith(".js"):
            sheets.setdefault(sheet, []).append(f'  ["{face}", "{weight}", "{css_style}", "{data}"],')
        else:
            sheets.setdefault(sheet, [f"/*{heading[2:]} */"]).append(
                f'@font-face {{ font-family: "{face}"; font-weight: {weight}; font-style: {css_style}; '
                + (f'unicode-range: {unicode_range(characters)}; ' if characters != ALL else '') +
                f'src: url("data:font/woff2;base64,{data}") format("woff2"); }}')
    for sheet, lines in sheets.items():
        if sheet.endswith(".js"):
            lines = [heading, SCRIPT_START, *lines, SCRIPT_END]
        (OUT / sheet).write_text("\n".join(lines) + "\n")
    for package, licence in (("fonts-liberation2", "LICENSE-Liberation.txt"), ("fonts-dejavu-core", "LICENSE-DejaVu.txt")):
        shutil.copyfile(f"/usr/share/doc/{package}/copyright", OUT / licence)


if __name__ == "__main__":
    main()
