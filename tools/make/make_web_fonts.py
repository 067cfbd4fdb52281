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
frame: the information windows' faces, with the characters of the texts in info_windows/, and the
main window's faces for those of them it does not show.

The cut-down fonts are modified versions, so they carry names of their own (the Liberation
licence reserves its name); the page gives them the faces the program asks for
(platform/web/css.cpp maps every other face to the user-interface one).

Needs Debian's python3-fonttools, python3-brotli, fonts-liberation2 and fonts-dejavu-core; run
with /usr/bin/python3. The output is committed: the web build needs none of these.
"""
import base64
import io
import pathlib
import re
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "web" / "fonts"
LIBERATION = pathlib.Path("/usr/share/fonts/truetype/liberation2")
DEJAVU = pathlib.Path("/usr/share/fonts/truetype/dejavu")


# A string literal in either quote, or a comment: comments are skipped, so that the apostrophes
# of their prose make no literals.
TOKEN = re.compile(r"""("(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')|//[^\n]*|/\*.*?\*/""", re.S)


def literal_characters(folder: pathlib.Path, pattern: str) -> set[int]:
    """Every character of the string literals in the folder's files: what they can put on screen."""
    characters = set()
    for source in sorted(folder.glob(pattern)):
        for match in TOKEN.finditer(source.read_text(encoding="utf-8")):
            if match.group(1):
                characters |= {ord(c) for c in re.sub(r"\\(.)", r"\1", match.group(1)[1:-1])}
    return characters


def page_characters() -> set[int]:
    """What the page itself shows: its notices' text and the characters its style sheet adds."""
    html = (ROOT / "web" / "index.html").read_text(encoding="utf-8")
    text = re.sub(r"<!--.*?-->|<[^>]*>", "", html, flags=re.S)
    css = (ROOT / "web" / "page.css").read_text(encoding="utf-8")
    added = {int(code, 16) for value in re.findall(r'content: "([^"]*)"', css)
             for code in re.findall(r"\\([0-9a-fA-F]+)", value)}
    return {ord(c) for c in text if not c.isspace()} | added


# What the main window, its error box and the page's notices show: their texts, the digits and
# both decimal separators of the labels, the spaces.
MAIN_WINDOW = (literal_characters(ROOT / "main_window", "*.[ch]*") | literal_characters(ROOT / "web", "*.js")
               | page_characters() | set(map(ord, "0123456789.,-")) | {0x20, 0xA0})
# What the information windows show.
INFO = literal_characters(ROOT / "info_windows", "*.[ch]*")
# The main window's faces for the information windows' other characters, in info-windows.css.
REST = INFO - MAIN_WINDOW

# file, source file, our family name, style name, the face it stands for, CSS weight, CSS style, characters
FONTS = [
    ("main-window.js", DEJAVU / "DejaVuSans.ttf", "Sprezolin UI", "Book", "Sprezolin UI", 400, "normal", MAIN_WINDOW),
    ("main-window.js", LIBERATION / "LiberationSans-Regular.ttf", "Sprezolin Sans", "Regular", "Arial", 400, "normal",
     MAIN_WINDOW),
    ("info-windows.css", DEJAVU / "DejaVuSans.ttf", "Sprezolin UI", "Book", "Sprezolin UI", 400, "normal", REST),
    ("info-windows.css", LIBERATION / "LiberationSans-Regular.ttf", "Sprezolin Sans", "Regular", "Arial", 400, "normal",
     REST),
    ("info-windows.css", LIBERATION / "LiberationSans-Bold.ttf", "Sprezolin Sans", "Bold", "Arial", 700, "normal", INFO),
    ("info-windows.css", LIBERATION / "LiberationSerif-Regular.ttf", "Sprezolin Serif", "Regular", "Times New Roman",
     400, "normal", INFO),
    ("info-windows.css", LIBERATION / "LiberationSerif-Italic.ttf", "Sprezolin Serif", "Italic", "Times New Roman",
     400, "italic", INFO),
    ("info-windows.css", LIBERATION / "LiberationSerif-BoldItalic.ttf", "Sprezolin Serif", "Bold Italic",
     "Times New Roman", 700, "italic", INFO),
    ("info-windows.css", LIBERATION / "LiberationMono-BoldItalic.ttf", "Sprezolin Mono", "Bold Italic", "Courier New",
     700, "italic", INFO),
]


# The script's code around its faces: family, CSS weight, CSS style, the WOFF2 file in base64.
SCRIPT_START = """// The main window's faces, added as the page is parsed, each ready as soon as it is made.
'use strict';
for (const [family, weight, style, data] of ["""
SCRIPT_END = """]) {
  document.fonts.add(new FontFace(family, page.bytesFromBase64(data), { weight, style }));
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
    heading = ("// Made by tools/make/make_web_fonts.py from Debian's fonts-liberation2 and fonts-dejavu-core; see the"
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
                + (f'unicode-range: {unicode_range(characters)}; ' if characters != INFO else '') +
                f'src: url("data:font/woff2;base64,{data}") format("woff2"); }}')
    for sheet, lines in sheets.items():
        if sheet.endswith(".js"):
            lines = [heading, SCRIPT_START, *lines, SCRIPT_END]
        (OUT / sheet).write_text("\n".join(lines) + "\n")
    for package, licence in (("fonts-liberation2", "LICENSE-Liberation.txt"), ("fonts-dejavu-core", "LICENSE-DejaVu.txt")):
        shutil.copyfile(f"/usr/share/doc/{package}/copyright", OUT / licence)


if __name__ == "__main__":
    main()
