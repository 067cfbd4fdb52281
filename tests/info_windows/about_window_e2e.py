"""The about window on a real display: Alt+M then P opens it centred, the side picture and the
heading block are on screen, Enter closes it, and the program then ends normally."""
import sys

from harness import Session, check


def count(shot, x, y, w, h, test):
    return sum(1 for row in shot.region(x, y, w, h) for p in row if test(p))


def main(program):
    with Session(program) as s:
        s.key("alt+m", "p")
        window = s.wait_window("O programie")
        x, y, w, h = s.geometry(window)
        check((w, h) == (403, 327), f"client area {w} x {h}")
        check((x, y) == ((1024 - w) // 2, (768 - h) // 2), f"not centred: at {x}, {y}")

        shot = s.shot()
        for py in (0, 150, 326):
            r, g, b = shot.pixel(x + 30, y + py)
            check(r > g >= b and r - b > 60, f"side picture at row {py} is not warm: {(r, g, b)}")
        face = shot.pixel(x + 60, y + 20)
        check(shot.pixel(x + 57, y + 20) == face, "the picture should be cut off after 57 columns")
        shadow, highlight = shot.pixel(x + 200, y + 78), shot.pixel(x + 200, y + 79)
        check(shadow != face and highlight != face and shadow != highlight, "the etched separator is missing")
        blue = count(shot, x + 104, y + 96, 180, 28, lambda p: p[2] > 150 and p[0] < 100 and p[1] < 100)
        check(blue > 100, f"the blue title is missing ({blue} pixels)")
        red = count(shot, x + 344, y + 104, 52, 18, lambda p: p[0] > 150 and p[1] < 100 and p[2] < 100)
        check(red > 15, f"the red mark is missing ({red} pixels)")
        dark = count(shot, x + 72, y + 8, 120, 37, lambda p: sum(p) < 200)
        check(dark > 100, f"the family heading is missing ({dark} pixels)")

        s.key("Return", window=window)
        s.wait_gone("O programie")
        s.key("alt+o")
        status = s.wait_exit()
        check(status == 1, f"Koniec after the window: exit status {status}")


if __name__ == "__main__":
    main(sys.argv[1])
    print("1 passed, 0 failed")
