"""The program's two pictures on a screenshot of the Windows edition, beside the pictures that the
desktop's own main window draws for the same user actions (tests/web/desktop_pictures.cpp).

The legend's static texts lie over wykres2's top rows, so of wykres2 the rows below them are
compared; wykres1 is compared whole.
"""
import hashlib
import os
import subprocess
import tempfile
import time

SPRING = (26, 104, 160, 300)  # wykres1 in the client area: left, top, width, height
PLOTS = (216, 104, 400, 300)  # wykres2
LEGEND_ROWS = 19


def rgba(pixels):
    """RGB rows as the R, G, B, A bytes that desktop_pictures digests."""
    return b"".join(bytes((r, g, b, 255)) for row in pixels for (r, g, b) in row)


def shown(session, shot=None):
    """(wykres1, wykres2 below the legend) as RGBA bytes, from the screen."""
    shot = shot or session.shot()
    cx, cy = session.client_origin()
    x, y, w, h = SPRING
    spring = rgba(shot.region(cx + x, cy + y, w, h))
    x, y, w, h = PLOTS
    plots = rgba(shot.region(cx + x, cy + y + LEGEND_ROWS, w, h - LEGEND_ROWS))
    return spring, plots


class Desktop:
    """The desktop's pictures for a list of steps (masa=N, kspr=N, amp=N, start, pauza,
    kontynuacja, ticks=N): the last state's, and the digests of wykres1 after every step."""

    def __init__(self, steps):
        tool = os.environ["DESKTOP_PICTURES"]
        self.folder = tempfile.mkdtemp(prefix="desktop-pictures-")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8", XDG_RUNTIME_DIR=self.folder)
        subprocess.run([tool, self.folder, *steps], env=env, check=True, stdout=subprocess.DEVNULL)
        with open(os.path.join(self.folder, "frames.txt")) as f:
            self.frames = [line.rsplit(" ", 2) for line in f.read().splitlines()]

    def picture(self, name):
        return subprocess.run(["convert", os.path.join(self.folder, f"{name}.png"), "-depth", "8", "rgba:-"],
                              capture_output=True, check=True).stdout

    def shown(self):
        """(wykres1, wykres2 below the legend) as RGBA bytes, as shown() gives them."""
        spring = self.picture("wykres1")
        plots = self.picture("wykres2")[PLOTS[2] * 4 * LEGEND_ROWS:]
        return spring, plots

    def spring_frames(self):
        """Label and wykres1 digest of every state on the way."""
        return [(label, spring) for label, spring, _ in self.frames]


def wait_for_spring(session, expected, what, timeout=15):
    """Screenshots until wykres1 shows `expected` (RGBA bytes); fails naming `what`, with the last
    picture kept, when it has not by `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while (spring := shown(session)[0]) != expected:
        if time.monotonic() > deadline:
            raise AssertionError(f"{what} differs from the desktop's (kept in {keep(what, spring, SPRING[2])})")
        time.sleep(0.05)


def digest(data):
    return hashlib.sha256(data).hexdigest()


def keep(name, data, width):
    """Keeps a picture that differs for a look, in WINDOWS_TEST_OUTPUT, as a PPM file."""
    folder = os.environ.get("WINDOWS_TEST_OUTPUT")
    if not folder:
        return None
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name + ".ppm")
    rgb = b"".join(data[i:i + 3] for i in range(0, len(data), 4))
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, len(rgb) // 3 // width) + rgb)
    return path
