"""The other windows under Wine, by real keys: the error box at amplitude 0 (centred, answered by
Return and by Esc, nothing changed behind it), the description window (Esc leaves it open, Enter
presses OK) and the about window (Enter stays in the terms of use, the close box closes it), both
showing the side picture as libjpeg-turbo decodes it on the desktop, their text boxes read from
the first line by the arrows and left again by Tab, and a run that goes on and ends behind an open
window."""
import os
import subprocess
import time

from pictures import LEGEND_ROWS, PLOTS, Desktop, shown
from wine_harness import WineSession, check, prefix_from_environment
from windows_build import program

SIDE_PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "side_picture.jpg")


def side_picture(width, height):
    """The top-left width x height of the side picture, as the desktop's libjpeg-turbo decodes it."""
    ppm = subprocess.run(["djpeg", "-ppm", SIDE_PICTURE], capture_output=True, check=True).stdout
    header, pixels = ppm.split(b"\n", 3)[:3], ppm.split(b"\n", 3)[3]
    full = int(header[1].split()[0])
    return [[tuple(pixels[3 * (y * full + x):3 * (y * full + x) + 3]) for x in range(width)] for y in range(height)]


def still_open(s, title):
    time.sleep(0.5)
    return s.find(title) is not None


def error_box(s):
    before = shown(s)
    for answer in ("Return", "Escape"):
        s.key("alt+s")
        box = s.wait_window("Error")
        x, y, w, h = s.geometry(box)
        check(abs(x + w // 2 - 512) <= 16 and abs(y + h // 2 - 384) <= 16, f"the error box is not centred: {x, y, w, h}")
        s.key(answer, window=box)
        s.wait_gone("Error")
    check(shown(s) == before, "the pictures changed behind the error box")


def read_by_lines(s, window, box, ok_button):
    """Tab brings the focus into the text box at the start of its text, nothing selected; Down goes
    on a line, and Tab goes on to OK."""
    s.key("Tab", window=window)
    check((now := s.focused()) == f"{box} caret 0", f"Tab into the text: {now}, not the caret at its start")
    s.key("Down", window=window)
    now = s.focused()
    check(now.startswith(f"{box} caret ") and now != f"{box} caret 0", f"Down in the text: {now}")
    s.key("Tab", window=window)
    check((now := s.focused()) == ok_button, f"Tab out of the text: {now}, not the OK button")


def description_window(s):
    s.key("alt+m", "o")
    w = s.wait_window("Opis programu")
    x, y, width, height = s.geometry(w)
    check((width, height) == (432, 329), f"description window client area {width} x {height}")
    check(s.shot().region(x, y, 57, 329) == side_picture(57, 329), "the description window's side picture differs")
    read_by_lines(s, w, "RichEdit50W 64 104", "Button 351 296")
    s.key("Escape", window=w)
    check(still_open(s, "Opis programu"), "Esc closed the description window")
    s.key("Return", window=w)
    s.wait_gone("Opis programu")


def about_window(s):
    s.key("alt+m", "p")
    w = s.wait_window("O programie")
    x, y, width, height = s.geometry(w)
    check((width, height) == (403, 327), f"about window client area {width} x {height}")
    check(s.shot().region(x, y, 57, 327) == side_picture(57, 327), "the about window's side picture differs")
    read_by_lines(s, w, "Edit 72 128", "Button 319 284")
    s.key("Tab", "Return", window=w)
    check(still_open(s, "O programie"), "Enter in the terms of use closed the about window")
    s.close_request(w)
    s.wait_gone("O programie")


def run_behind_a_window(s):
    """The traces' end, right of the about window, grows to the desktop's finished traces while the
    window is open; once it is closed, both pictures are the desktop's at the end of the run."""
    end = Desktop(["amp=100", "start", "ticks=180"])
    s.key("Tab", "End", "alt+s", "alt+m", "p")
    w = s.wait_window("O programie")
    dialog_right = sum(s.geometry(w)[::2])
    cx, cy = s.client_origin()
    x, y, width, height = PLOTS
    first = dialog_right - (cx + x)  # wykres2's first column right of the window
    check(0 < first < width - 40, f"the about window leaves too little of the plots to see: from column {first}")
    finished = end.picture("wykres2")
    expected = [[tuple(finished[4 * (r * width + c):4 * (r * width + c) + 3]) for c in range(first, width)]
                for r in range(LEGEND_ROWS, height)]
    s.wait_shot(lambda shot: shot.region(cx + x + first, cy + y + LEGEND_ROWS, width - first, height - LEGEND_ROWS)
                == expected, "the run did not go on to its end behind the about window")
    s.close_request(w)
    s.wait_gone("O programie")
    check(shown(s) == end.shown(), "the pictures at the end of the run differ from the desktop's")


if __name__ == "__main__":
    exe, prefix = program(), prefix_from_environment()
    with WineSession(exe, prefix) as s:
        error_box(s)
        description_window(s)
        about_window(s)
        run_behind_a_window(s)
    print("4 passed, 0 failed")
