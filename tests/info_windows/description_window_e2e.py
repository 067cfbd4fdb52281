"""The description window on a real display, opened with real keys during a run: it stands
centred over the main window with the side picture, the run goes on behind it and may end while
it is open, Enter closes it, and the main window answers keys again; a second opening works too."""
import sys
import time

from harness import Session, check

CLIENT = (432, 329)


def uncovered(s, shot, window):
    """The main window's spring view and plots, where the description window does not hide them."""
    cx, cy = s.client_origin()
    wx, wy, ww, wh = s.geometry(window)
    pixels = []
    for left, top, width, height in ((26, 104, 160, 300), (216, 104, 400, 300)):
        for y in range(cy + top, cy + top + height):
            for x in range(cx + left, cx + left + width):
                if not (wx <= x < wx + ww and wy <= y < wy + wh):
                    pixels.append(shot.pixel(x, y))
    return pixels


def check_window(s, window):
    x, y, w, h = s.geometry(window)
    check((w, h) == CLIENT, f"client area {w} x {h}")
    check((x, y) == ((1024 - w) // 2, (768 - h) // 2), f"not centred: at {x}, {y}")
    shot = s.shot()
    for py in (0, 150, 328):
        r, g, b = shot.pixel(x + 30, y + py)
        check(r > g >= b and r - b > 60, f"side picture at row {py} is not warm: {(r, g, b)}")


def main(program):
    with Session(program) as s:
        s.key("Tab", "End")  # amplitude 100 %
        started = time.monotonic()
        s.key("alt+s")
        s.key("alt+m", "o")
        window = s.wait_window("Opis programu")
        check_window(s, window)

        first = uncovered(s, s.shot(), window)
        time.sleep(0.5)
        second = uncovered(s, s.shot(), window)
        check(first != second, "the run should go on behind the window")

        # Wait out the run with the window still open: the picture behind it comes to rest.
        time.sleep(max(0.0, 7.0 - (time.monotonic() - started)))
        rest = uncovered(s, s.shot(), window)
        time.sleep(0.3)
        check(uncovered(s, s.shot(), window) == rest, "the run should have ended behind the window")

        s.key("Return", window=window)
        s.wait_gone("Opis programu")

        # The main window answers keys again: a second opening, closed by the close box.
        s.key("alt+m", "o")
        window = s.wait_window("Opis programu")
        check_window(s, window)
        s.close_request(window)
        s.wait_gone("Opis programu")

        s.close_request()
        status = s.wait_exit()
        check(status == 0, f"exit status {status}")


if __name__ == "__main__":
    main(sys.argv[1])
    print("1 passed, 0 failed")
