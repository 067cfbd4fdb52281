"""A run at real speed under Xvfb, driven by real keys: the error box at amplitude 0, then Tab to
the amplitude slider, End, Alt+S; the ball moves, the traces grow, and when the run is over the
spring is back at rest with the traces kept."""
import sys
import time

from harness import Session, check

TRACE_COLOURS = {(255, 0, 0), (0, 128, 0), (0, 0, 255), (128, 0, 0), (255, 0, 255)}


def spring_region(s, shot):
    cx, cy = s.client_origin()
    return shot.region(cx + 26, cy + 104, 160, 300)


def trace_pixels(s, shot):
    cx, cy = s.client_origin()
    return sum(1 for row in shot.region(cx + 216 + 31, cy + 104 + 21, 358, 243) for p in row if p in TRACE_COLOURS)


def error_box_at_zero(s):
    s.key("alt+s")
    box = s.wait_window("Error")
    s.key("Return", window=box)
    s.wait_gone("Error")


def main(program):
    with Session(program) as s:
        error_box_at_zero(s)
        rest = spring_region(s, s.shot())
        check(trace_pixels(s, s.shot()) == 0, "plots should start empty")

        s.key("Tab", "End")
        full = spring_region(s, s.shot())
        check(full != rest, "amplitude 100 % should lower the ball")
        started = time.monotonic()
        s.key("alt+s")
        time.sleep(0.8)
        early = s.shot()
        time.sleep(1.0)
        later = s.shot()
        check(spring_region(s, early) != spring_region(s, later), "the ball should move during the run")
        grown = trace_pixels(s, later)
        check(trace_pixels(s, early) < grown, "the traces should grow")

        while spring_region(s, s.shot()) != rest:
            check(time.monotonic() - started < 20, "the run did not end")
            time.sleep(0.1)
        print(f"run lasted about {time.monotonic() - started:.1f} s (nominal 5.4 s)")
        check(trace_pixels(s, s.shot()) > grown, "the finished traces should stay")
        # Start is free again: at amplitude 0 it refuses with the box.
        error_box_at_zero(s)


if __name__ == "__main__":
    main(sys.argv[1])
    print("1 passed, 0 failed")
