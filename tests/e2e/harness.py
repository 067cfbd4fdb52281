"""Drives the real program under a private Xvfb: real key presses (xdotool), real screenshots
(ImageMagick import), and the window manager's close request (WM_DELETE_WINDOW over Xlib).

    with Session(program) as s:
        s.key("alt+s")
        shot = s.shot()
        x, y = s.client_origin()
        shot.pixel(x + 10, y + 20)
"""
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import tempfile
import time


class Image:
    """A screenshot as RGB pixels."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def region(self, x, y, w, h):
        return [[self.pixel(x + c, y + r) for c in range(w)] for r in range(h)]

    def save(self, path):
        with open(path, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (self.width, self.height) + self.data)


def read_ppm(raw):
    parts, pos = [], 0
    while len(parts) < 4:
        while raw[pos:pos + 1].isspace():
            pos += 1
        if raw[pos:pos + 1] == b"#":
            pos = raw.index(b"\n", pos)
            continue
        end = pos
        while not raw[end:end + 1].isspace():
            end += 1
        parts.append(raw[pos:end])
        pos = end
    assert parts[0] == b"P6" and parts[3] == b"255", parts
    w, h = int(parts[1]), int(parts[2])
    return Image(w, h, raw[pos + 1:pos + 1 + 3 * w * h])


def start_xvfb(screen="1024x768x24"):
    """A private Xvfb on a display number it picks itself (-displayfd), so that servers started
    at once by other tests or other checkouts never race for the same one. Returns the process
    and its display name once the server takes connections."""
    # -noreset: otherwise the server resets whenever its last client leaves, and a program that
    # connects during the reset is refused.
    read, write = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write,))
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        proc.wait()
        raise RuntimeError("Xvfb did not start")
    return proc, f":{number}"


class Session:
    def __init__(self, program, env=None, screen="1024x768x24", wrapper=(), args=(), title="Sprezolin"):
        """`wrapper` runs the program through another command, such as strace; `title` is its main
        window's."""
        self.program, self.extra_env, self.screen, self.wrapper = program, env or {}, screen, list(wrapper)
        self.args, self.title = list(args), title
        self.xvfb = self.proc = None

    def __enter__(self):
        for tool in ("Xvfb", "xdotool", "import", "xwininfo"):
            if not shutil.which(tool):
                raise RuntimeError(f"{tool} is missing")
        self.xvfb, self.display = start_xvfb(self.screen)
        self.runtime = tempfile.mkdtemp(prefix="sprezolin-e2e-")
        os.chmod(self.runtime, 0o700)
        self.env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
        self.env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime)
        self.env.update(self.extra_env)
        self.proc = subprocess.Popen(self.wrapper + [self.program] + self.args, env=self.env, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE)
        self.main = self.wait_window(self.title)
        return self

    def __exit__(self, *exc):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)
        return False

    def run(self, *args, check=True):
        return subprocess.run(list(args), env=self.env, capture_output=True, text=True, check=check)

    def find(self, title):
        r = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$", check=False)
        ids = r.stdout.split()
        return ids[0] if ids else None

    def wait_window(self, title, timeout=15):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.proc.poll() is not None:
                raise RuntimeError(f"program exited with {self.proc.returncode}: {self.proc.stderr.read().decode()}")
            w = self.find(title)
            if w:
                time.sleep(0.3)  # let the first paint land
                return w
            time.sleep(0.05)
        raise RuntimeError(f"no window {title!r}")

    def wait_gone(self, title, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if not self.find(title):
                return
            time.sleep(0.05)
        raise RuntimeError(f"window {title!r} still open")

    def geometry(self, window):
        out = self.run("xwininfo", "-id", window).stdout
        val = {}
        for line in out.splitlines():
            line = line.strip()
            for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
                if line.startswith(key + ":"):
                    val[key] = int(line.split(":")[1])
        return val["Absolute upper-left X"], val["Absolute upper-left Y"], val["Width"], val["Height"]

    def client_origin(self, window=None, client_height=434):
        """Top-left of the client area: below the menu bar, which is part of the top-level."""
        x, y, _, h = self.geometry(window or self.main)
        return x, y + h - client_height

    def focus(self, window=None):
        """Gives the window the X focus, as a click would (no window manager to ask)."""
        self.run("xdotool", "windowfocus", "--sync", window or self.main, check=False)

    def key(self, *keys, window=None):
        """Real key presses to the window that has the focus (Qt ignores synthetic per-window keys)."""
        self.focus(window)
        for k in keys:
            self.run("xdotool", "key", "--delay", "30", k)
            time.sleep(0.08)

    def shot(self):
        raw = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env, capture_output=True,
                             check=True).stdout
        return read_ppm(raw)

    def wait_shot(self, shows, message, timeout=60):
        """Screenshots until one `shows(shot)`, and returns it; fails with `message` when none has by
        `timeout` seconds."""
        deadline = time.time() + timeout
        while not shows(shot := self.shot()):
            check(time.time() < deadline, message)
            time.sleep(0.05)
        return shot

    def close_request(self, window=None):
        """WM_DELETE_WINDOW, as a window manager's close button sends it."""
        x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        dpy = x11.XOpenDisplay(self.display.encode())

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

        class XEvent(ctypes.Union):
            _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

        ev = XEvent()
        ev.xclient.type = 33  # ClientMessage
        ev.xclient.window = int(window or self.main)
        ev.xclient.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        ev.xclient.format = 32
        ev.xclient.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(dpy, int(window or self.main), 0, 0, ctypes.byref(ev))
        x11.XFlush(dpy)
        x11.XCloseDisplay(dpy)

    def wait_exit(self, timeout=10):
        return self.proc.wait(timeout=timeout)


def check(condition, message):
    if not condition:
        raise AssertionError(message)
