"""The committed icons are what tools/make/make_icon.py draws now, and the others are the 32 x 32
art in exactly its colours, none lost and none blended. ImageMagick reads every file,
so a fault in our own PNG writer shows too."""
import pathlib
import sys
import tempfile

from common import ICON_SIZES, SOURCE, check, run, run_checks

RESOURCES = SOURCE / "resources"
# Those of the web page installed as an app, beside the window's and the desktop menu's.
SIZES = (*ICON_SIZES, 192, 512)


def pixels(path):
    """Size and RGBA bytes, fully transparent pixels all alike whatever colour they carry."""
    r = run("convert", path, "-depth", "8", "rgba:-", text=False, check=True)
    size = run("identify", "-format", "%w %h", path, check=True).stdout.split()
    raw = r.stdout
    quads = [raw[i:i + 4] if raw[i + 3] else b"\0\0\0\0" for i in range(0, len(raw), 4)]
    return tuple(map(int, size)), quads


def main():
    def up_to_date():
        with tempfile.TemporaryDirectory() as out:
            r = run(sys.executable, SOURCE / "tools" / "make" / "make_icon.py", out)
            check(r.returncode == 0, r.stderr)
            made = sorted(p.name for p in pathlib.Path(out).iterdir())
            check(made == sorted(f"sprezolin-{n}.png" for n in SIZES), made)
            stale = [n for n in made if (pathlib.Path(out) / n).read_bytes() != (RESOURCES / n).read_bytes()]
            check(not stale, f"{stale} differ from what tools/make/make_icon.py draws: run it and commit")

    def same_art():
        _, art = pixels(RESOURCES / "sprezolin-32.png")
        for n in SIZES:
            size, png = pixels(RESOURCES / f"sprezolin-{n}.png")
            check(size == (n, n), f"sprezolin-{n}.png is {size}")
            check(set(png) == set(art), f"sprezolin-{n}.png colours differ from the 32 x 32 art's")

    run_checks([("up to date", up_to_date), ("same art", same_art)])


if __name__ == "__main__":
    main()
