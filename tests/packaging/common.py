"""What the installed tree and the package hold, and a small runner that reports every failed
check instead of stopping at the first."""
import configparser
import pathlib
import struct
import subprocess
import sys
import traceback

SOURCE = pathlib.Path(__file__).resolve().parents[2]
APP_ID = "org.example.Sprezolin"
ICON_SIZES = (16, 32, 48)

# Relative to the root of the installed tree, prefix /usr.
FILES = {
    "usr/bin/sprezolin",
    "usr/lib/sprezolin/plugins/wayland-decoration-client/libsprezolin_title_bar.so",
    f"usr/share/applications/{APP_ID}.desktop",
    f"usr/share/metainfo/{APP_ID}.metainfo.xml",
    *(f"usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in ICON_SIZES),
    "usr/share/man/man1/sprezolin.1.gz",
    "usr/share/doc/sprezolin/copyright",
    "usr/share/doc/sprezolin/changelog.gz",
}


def files_under(root):
    return {str(p.relative_to(root)) for p in pathlib.Path(root).rglob("*") if not p.is_dir()}


def desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None, delimiters=("=",), comment_prefixes=("#",))
    parser.optionxform = str  # keys are case-sensitive: Name[pl], not name[pl]
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def png_size(path):
    data = pathlib.Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG")
    return struct.unpack(">II", data[16:24])


def run(*args, text=True, **kwargs):
    return subprocess.run([str(a) for a in args], capture_output=True, text=text, **kwargs)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def run_checks(checks):
    failed = 0
    for name, test in checks:
        try:
            test()
            print(f"ok   {name}")
        except Exception:
            failed += 1
            print(f"FAIL {name}\n{traceback.format_exc()}")
    print(f"{len(checks) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)
