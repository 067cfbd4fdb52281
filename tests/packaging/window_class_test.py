"""The desktop finds its menu entry, and so the icon, for a running window by the window's class:
the class the program really gets under X11 is the desktop entry's StartupWMClass.

    python3 window_class_test.py <path to sprezolin>
"""
import re
import sys

from common import APP_ID, SOURCE, check, desktop_entry
from harness import Session


def main(program):
    expected = desktop_entry(SOURCE / "packaging" / f"{APP_ID}.desktop")["StartupWMClass"]
    with Session(program) as s:
        out = s.run("xprop", "-id", s.main, "WM_CLASS").stdout
    classes = re.findall(r'"([^"]*)"', out)
    check(len(classes) == 2 and classes[1] == expected, f"WM_CLASS is {out.strip()}, the desktop entry says {expected}")


if __name__ == "__main__":
    main(sys.argv[1])
    print("1 passed, 0 failed")
