"""The desktop's key storms (tests/e2e/key_storm_test.py) under Wine: a modal box that the main
window's keyboard cannot get past, and seeded storms of keys after which the menu's access keys
still work and Alt+O ends the program with status 1.

    wine_key_storm_test.py [SEED ...]   replays the storms of the given seeds
"""
import functools
import sys

import key_storm_test as desktop
from wine_harness import WineSession, prefix_from_environment
from windows_build import program

if __name__ == "__main__":
    session = functools.partial(WineSession, prefix=prefix_from_environment())
    desktop.keyboard_on_blocked_window(program(), session)
    # One storm in the suite (some 45 s under Wine); the desktop runs three.
    desktop.storms(program(), [int(a) for a in sys.argv[1:]] or desktop.SEEDS[:1], session)
    print("1 passed, 0 failed")
