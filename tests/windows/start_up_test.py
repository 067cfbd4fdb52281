"""The Windows edition under Wine: the first picture the desktop's byte for byte, the keyboard
focus on the mass slider and Tab to the amplitude slider, the labels as static texts to screen
readers, both exit statuses, and at 200 % the pictures every pixel doubled, never smoothed."""
import os
import subprocess
import time

import pictures
from pictures import Desktop, shown, wait_for_spring
from wine_harness import WineSession, check, end_prefix, prefix_from_environment, wine_env
from windows_build import program


def same(what, ours, desktop, width):
    if ours != desktop:
        kept = pictures.keep(what, ours, width)
        raise AssertionError(f"{what} differs from the desktop's (kept in {kept})")


def first_picture_and_focus(exe, prefix):
    with WineSession(exe, prefix) as s:
        spring, plots = shown(s)
        desktop = Desktop([]).shown()
        same("first-spring", spring, desktop[0], 160)
        same("first-plots", plots, desktop[1], 400)
        # The mass slider has the focus: Right moves it to 11, a bigger ball.
        s.key("Right")
        wait_for_spring(s, Desktop(["masa=11"]).shown()[0], "mass-11-spring")
        # Tab goes to the amplitude slider, not to the spring constant's beside the mass's.
        s.key("Tab", "End")
        wait_for_spring(s, Desktop(["masa=11", "amp=100"]).shown()[0], "amplitude-100-spring")


# The main window's labels and static texts, which it paints itself, in the order they are placed.
TEXTS = ["Masa =", "0.010 [kg]", "k =", "0.10 [N/m]", " Amplituda =", "0 %", "0", "Max",
         "Wychylenie", "Prędkość", "Energia:", "kinetyczna", "potencjalna", "całkowita"]


def texts_for_screen_readers(exe, prefix):
    """A screen reader finds the labels as static texts with their captions, a changed caption
    among them."""
    with WineSession(exe, prefix) as s:
        texts = s.accessible_texts()
        check(texts == TEXTS, f"the static texts a screen reader finds: {texts}")
        s.key("Right")
        deadline = time.monotonic() + 15
        while (texts := s.accessible_texts())[1] != "0.011 [kg]" and time.monotonic() < deadline:
            time.sleep(0.1)
        check(texts == TEXTS[:1] + ["0.011 [kg]"] + TEXTS[2:], f"after Right on the mass slider: {texts}")


def exit_statuses(exe, prefix):
    with WineSession(exe, prefix) as s:
        s.key("alt+o")
        status = s.wait_exit()
        check(status == 1, f"Koniec: exit status {status}, expected 1")
    with WineSession(exe, prefix) as s:
        s.close_request()
        status = s.wait_exit()
        check(status == 0, f"close request: exit status {status}, expected 0")


def doubled(picture, width):
    rows = [picture[i:i + 4 * width] for i in range(0, len(picture), 4 * width)]
    out = b""
    for row in rows:
        wide = b"".join(row[i:i + 4] * 2 for i in range(0, len(row), 4))
        out += wide + wide
    return out


def set_dpi(prefix, dpi):
    """The prefix's screen resolution setting; the change ends the prefix's processes, so that the
    program's session starts afresh on its own display."""
    subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d",
                    str(dpi), "/f"], env=dict(os.environ, **wine_env(prefix)), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    end_prefix(prefix)


def at_200_percent(exe, prefix):
    set_dpi(prefix, 192)
    try:
        with WineSession(exe, prefix, screen="1600x1200x24") as s:
            shot = s.shot()
            x, y, w, h = s.geometry(s.main)
            check(w == 2 * 632 and h > 2 * 434, f"window at 200 %: {w} x {h}, the client area 1264 x 868 below the menu")
            cx, cy = x, y + h - 868
            ours = pictures.rgba(shot.region(cx + 52, cy + 208, 320, 600))
            same("spring-at-200", ours, doubled(Desktop([]).shown()[0], 160), 320)
    finally:
        set_dpi(prefix, 96)


if __name__ == "__main__":
    exe, prefix = program(), prefix_from_environment()
    first_picture_and_focus(exe, prefix)
    texts_for_screen_readers(exe, prefix)
    exit_statuses(exe, prefix)
    at_200_percent(exe, prefix)
    print("4 passed, 0 failed")
