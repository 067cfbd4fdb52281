"""A whole run under Wine, at real speed and by real keys, beside the desktop's pictures of the same
run: every spring frame on screen is one of the desktop's frames of the run, Pause holds a frame
that stays, Continue goes on from it, and once the run is over the spring at rest and the finished
traces are the desktop's bytes. While the run holds the sliders the spring picture has the keyboard
focus, and after it the slider that had it, with and without a screen reader running."""
import os
import subprocess
import time

import pictures
from pictures import Desktop, digest, shown, wait_for_spring
from wine_harness import WineSession, check, end_prefix, prefix_from_environment, wine_env
from windows_build import program

RUN = ["amp=100", "start", "ticks=180"]


def wait_until(session, done, message, timeout=30):
    deadline = time.monotonic() + timeout
    while not done(shown(session)):
        check(time.monotonic() < deadline, message)
        time.sleep(0.05)


def menu_bar(session, shot=None):
    """The menu bar as Wine draws it, above the client area."""
    x, y, width, height = session.geometry(session.main)
    return (shot or session.shot()).region(x, y, width, height - 434)


def whole_run_with_pause(exe, prefix):
    """A run paused and continued by the menu, its frames the desktop's; the menu bar greys Start
    while the run goes and shows it again after."""
    desktop = Desktop(RUN)
    frames = {spring: label for label, spring in desktop.spring_frames()}
    with WineSession(exe, prefix) as s:
        s.key("Tab", "End")
        before = menu_bar(s)
        s.key("alt+s")
        time.sleep(1.0)
        check(menu_bar(s) != before, "the menu bar looks the same during the run as before it")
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
        s.wait_shot(lambda shot: menu_bar(s, shot) == before, "the menu bar did not show Start again after the run", timeout=5)


def libraries(session):
    """The DLLs in the program's process: Wine's loader becomes the program, under the same pid."""
    with open(f"/proc/{session.proc.pid}/maps") as f:
        return {line.rsplit("/", 1)[-1] for line in f.read().splitlines() if line.endswith(".dll")}


SPRING_PICTURE, MASS_SLIDER = "Sprezolin.Image 26 104", "ScrollBar 48 40"
# The annotations' library, and UI Automation's for the status messages.
ACCESSIBILITY = {"oleacc.dll", "uiautomationcore.dll"}


def focus_through_a_run(exe, prefix, reader):
    """Start lends the focus to the spring picture, where Tab and the arrows move nothing; once the
    run has ended by itself, the mass slider, which Shift+Tab brought the focus back to before
    Start, has it again, and Right moves it. The accessibility libraries are loaded with a screen
    reader running, and only then."""
    with WineSession(exe, prefix) as s:
        s.key("Tab", "End", "shift+Tab", "alt+s")
        check((now := s.focused()) == SPRING_PICTURE, f"during the run the focus is on {now}, not the spring picture")
        s.key("Right", "Tab", "Left", "End")
        check((now := s.focused()) == SPRING_PICTURE, f"keys during the run took the focus to {now}")
        end = Desktop(RUN).shown()
        wait_until(s, lambda pictures_now: pictures_now[0] == end[0], "the run did not end with the spring at rest")
        check(shown(s) == end, "keys during the run changed its pictures")
        check((now := s.focused()) == MASS_SLIDER, f"after the run the focus is on {now}, not the mass slider")
        s.key("Right")
        wait_for_spring(s, Desktop(RUN + ["masa=11"]).shown()[0], "mass-11-after-the-run")
        loaded = libraries(s) & ACCESSIBILITY
        check(loaded == (ACCESSIBILITY if reader else set()),
              f"{'with' if reader else 'without'} a screen reader the program loaded {sorted(loaded)}")


def screen_reader(prefix, running):
    """Windows' flag that a screen reader runs, which the program reads as it starts; Wine keeps it
    in the registry. Setting it ends the prefix's processes, so that the next session starts afresh."""
    key = r"HKCU\Control Panel\Accessibility\Blind Access"
    subprocess.run(["wine", "reg", "add", key, "/v", "On", "/t", "REG_SZ", "/d", "1" if running else "0", "/f"],
                   env=dict(os.environ, **wine_env(prefix)), check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    end_prefix(prefix)


if __name__ == "__main__":
    exe, prefix = program(), prefix_from_environment()
    whole_run_with_pause(exe, prefix)
    focus_through_a_run(exe, prefix, reader=False)
    # With a screen reader the controls carry their annotations and the run its status messages,
    # which Wine can neither keep nor speak: the program goes on all the same.
    screen_reader(prefix, True)
    try:
        focus_through_a_run(exe, prefix, reader=True)
    finally:
        screen_reader(prefix, False)
    print("3 passed, 0 failed")
