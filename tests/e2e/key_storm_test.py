"""Real keys under Xvfb with no window manager, where the X server can leave the keyboard on the
main window while a modal box blocks it.

- A box is open and the main window is given the keyboard: Return still answers the box, and the
  menu's shortcuts work once it is gone.
- A storm of keys: sliders, menu commands, the help menu and its windows, Return, Escape and
  Space, 0-100 ms apart. Every 25 keys the main window is given the keyboard and any window left
  open is closed as a window manager would close it. Afterwards Alt+M opens the drop-down and
  Alt+O ends the program with status 1.

    key_storm_test.py PROGRAM [SEED ...]   replays the storms of the given seeds
"""
import random
import sys
import time

from harness import Session, check

KEYS = ["Tab", "shift+Tab", "Left", "Right", "Home", "End", "Prior", "Next", "Up", "Down",
        "alt+s", "alt+p", "alt+k", "alt+m", "o", "p", "Return", "Escape", "space"]
OTHER_WINDOWS = ["Error", "Opis programu", "O programie"]
SEEDS = [1, 2, 3]


def close_others(s):
    for title in OTHER_WINDOWS:
        w = s.find(title)
        if w:
            s.close_request(w)
            s.wait_gone(title)


def koniec_by_shortcut(s, after):
    s.key("alt+o")
    try:
        status = s.wait_exit(timeout=5)
    except Exception:
        raise AssertionError(f"Alt+O did not end the program after {after}")
    check(status == 1, f"Alt+O: exit status {status}, expected 1")


def keyboard_on_blocked_window(program, session=Session):
    with session(program) as s:
        s.focus()
        s.run("xdotool", "key", "alt+s")
        s.wait_window("Error")
        s.focus()
        s.run("xdotool", "key", "Return")
        s.wait_gone("Error")
        koniec_by_shortcut(s, "the box was answered")
    with session(program) as s:
        s.focus()
        s.run("xdotool", "key", "alt+m", "o")
        s.wait_window("Opis programu")
        s.focus()
        close_others(s)
        koniec_by_shortcut(s, "the closed description")


def storm(s, keys, sent):
    """Sends keys until they run out or the program ends; returns how many were sent."""
    for i, (key, pause) in enumerate(keys):
        if i % 25 == 0:
            # The keyboard first, while a box may still be open; then the box goes.
            s.focus()
            close_others(s)
        sent.append(key)
        s.run("xdotool", "key", "--delay", "0", key)
        time.sleep(pause)
        if s.proc.poll() is not None:
            # Koniec can be chosen in the storm too: O or Return on the menu bar in keyboard mode.
            status = s.proc.returncode
            check(status == 1, f"the program ended with {status} after {sent}")
            return i + 1
    return len(keys)


def shortcuts_work(s, sent):
    s.focus()
    close_others(s)
    s.key("Escape", "Escape")
    s.key("alt+m")
    time.sleep(0.3)
    visible = s.run("xdotool", "search", "--onlyvisible", "--class", ".", check=False).stdout.split()
    check(len(visible) > 1, f"Alt+M opened no drop-down after {sent}")
    s.key("Escape", "Escape")
    koniec_by_shortcut(s, sent)


def storms(program, seeds, session=Session):
    """`session` starts the program under test (tests/windows/ runs it under Wine)."""
    for seed in seeds:
        rng = random.Random(seed)
        keys = [(rng.choice(KEYS), rng.uniform(0, 0.1)) for _ in range(400)]
        sent, starts = [], 0
        while True:
            starts += 1
            with session(program) as s:
                keys = keys[storm(s, keys, sent):]
                if not keys:
                    shortcuts_work(s, sent)
                    break
        print(f"storm {seed}: shortcuts work after {len(sent)} keys ({starts} start(s) of the program)")


if __name__ == "__main__":
    keyboard_on_blocked_window(sys.argv[1])
    storms(sys.argv[1], [int(a) for a in sys.argv[2:]] or SEEDS)
    print("1 passed, 0 failed")
