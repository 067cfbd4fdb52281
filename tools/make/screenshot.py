#!/usr/bin/env python3
"""Renders the main window during a run under a private Xvfb to docs/screenshot.png, the picture
in the README and in the AppStream metadata. Run from the source tree after a build:

    python3 tools/make/screenshot.py build/default/app/sprezolin
"""
import pathlib
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
from harness import Session  # noqa: E402


def main(program):
    out = ROOT / "docs" / "screenshot.png"
    with Session(program) as s:
        s.key("Tab", "End", "alt+s")  # amplitude 100 %, then Start
        time.sleep(2)  # about a third of the run: the ball is off its rest and the traces half drawn
        x, y, w, h = s.geometry(s.main)
        shot = s.shot()
    with tempfile.TemporaryDirectory() as tmp:
        screen = pathlib.Path(tmp) / "screen.ppm"
        shot.save(screen)
        # -strip drops the time stamps, so an unchanged window gives an unchanged file.
        subprocess.run(["convert", str(screen), "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-strip", str(out)],
                       check=True)
    print(f"wrote {out} ({w} x {h})")


if __name__ == "__main__":
    main(sys.argv[1])
