"""A whole run under Wine, at real speed and by real keys, beside the desktop's pictures of the same
run: every spring frame on screen is one of the desktop's frames of the run, Pause holds a frame
that stays, Continue goes on from it, and once the run is over the spring at rest and the finished
traces are the desktop's bytes."""
import time

import pictures
from pictures import Desktop, digest, shown
from wine_harness import WineSession, check, prefix_from_environment
from windows_build import program

RUN = ["amp=100", "start", "ticks=180"]


def wait_until(session, done, message, timeout=30):
    deadline = time.monotonic() + timeout
    while not done(shown(session)):
        check(time.monotonic() < deadline, message)
        time.sleep(0.05)


def whole_run_with_pause(exe, prefix):
    desktop = Desktop(RUN)
    frames = {spring: label for label, spring in desktop.spring_frames()}
    with WineSession(exe, prefix) as s:
        s.key("Tab", "End", "alt+s")
        time.sleep(1.0)
        s.key("alt+p")
        paused = shown(s)
        label = frames.get(digest(paused[0]))
        check(label and label.startswith("tick "), f"the paused spring is no frame of the desktop's run ({label})")
        time.sleep(0.5)
        check(shown(s) == paused, "the pictures changed while the run was paused")
        # The traces up to the paused tick are the desktop's after as many ticks.
        ticks = int(label.split()[1])
        at_pause = Desktop(["amp=100", "start", f"ticks={ticks}"]).shown()
        if paused[1] != at_pause[1]:
            raise AssertionError(f"the traces at {label} differ (kept in {pictures.keep('paused-plots', paused[1], 400)})")

        s.key("alt+k")
        end = desktop.shown()
        wait_until(s, lambda now: now != paused, "Continue did not start the run again", timeout=5)
        wait_until(s, lambda now: now[0] == end[0], "the run did not end with the spring at rest")
        final = shown(s)
        if final[1] != end[1]:
            raise AssertionError(f"the finished traces differ (kept in {pictures.keep('finished-plots', final[1], 400)})")


if __name__ == "__main__":
    whole_run_with_pause(program(), prefix_from_environment())
    print("1 passed, 0 failed")
