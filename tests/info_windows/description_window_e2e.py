"""The description window on a real display, opened with real keys during a run: it stands
centred over the main window with the side picture, the run goes on behind it and may end while
it is open, Enter closes it, and the main window answers keys again; a second opening works too."""
import sys
import time

from harness import Session, check

CLIENT = (432, 329)
FUCHSIA = (255, 0, 255)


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


def run_has_ended(s, shot):
    """The run's last tick draws the total energy's trace, at 100 % a line along y = 21 of the
    plots, up to the end of the time axis (x = 387, right of the description window), and ends the
    run."""
    cx, cy = s.client_origin()
    return shot.pixel(cx + 216 + 387, cy + 104 + 21) == FUCHSIA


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
        s.key("alt+s")
        s.key("alt+m", "o")
        window = s.wait_window("Opis programu")
        check_window(s, window)

        first = uncovered(s, s.shot(), window)
        s.wait_shot(lambda shot: uncovered(s, shot, window) != first, "the run should go on behind the window",
                    timeout=10)

        # Wait out the run with the window still open: then the picture behind it stays at rest.
        # The reference is the next screenshot, since the last frame may have been taken half copied.
        s.wait_shot(lambda shot: run_has_ended(s, shot), "the run did not end")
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
