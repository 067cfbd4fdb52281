"""A private desktop with a screen reader, for tests that listen to what Orca says.

Each session has its own Xvfb (-displayfd), session D-Bus, accessibility bus (switched on),
speech-dispatcher (its dummy module, from a copy of the system's configuration) and Orca (its own
preferences folder and debug file), all under one temporary folder, so that sessions started at
once by other tests or other checkouts never see each other. What Orca says is read back as text
from the SPEECH OUTPUT lines of its debug file.

    with ScreenReaderSession() as s:
        app = s.launch([program])
        s.press("Tab", "Amplituda", "0 %")   # fails unless Orca says both within 1.5 s

With SCREEN_READER_KEEP=1 a failed session keeps its folder: Orca's whole debug file, the logs of
the buses, the window manager, speech-dispatcher and the programs.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import start_xvfb  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
# Orca and its modules belong to the system's Python, whatever python3 runs the test.
SYSTEM_PYTHON = "/usr/bin/python3"
# What a key makes Orca say must be said within this time of the key.
SPEECH_DEADLINE = 1.5
REQUIRED_TOOLS = ("Xvfb", "xdotool", "openbox", "dbus-daemon", "gdbus", "speech-dispatcher",
                  "/usr/libexec/at-spi-bus-launcher")

# One utterance: "HH:MM:SS.ffffff - SPEECH OUTPUT: 'text'" then the voice. A key echo has a blank
# between the quote and the voice; an utterance has none.
_UTTERANCE = re.compile(r"^[\d:.]+ - SPEECH OUTPUT: '(.*)'( voice=\w+)?(\{.*\}|None)$")


class SpeechTimeout(AssertionError):
    pass


class ScreenReaderSession:
    def __init__(self, language="pl_PL.UTF-8", screen="1024x768x24"):
        self.language, self.screen = language, screen
        self._procs = []  # every process started here, to be ended by its id
        self._read_at = 0
        self._partial = ""
        self.utterances = []  # (time, text), all Orca has said so far

    # The session's processes ---------------------------------------------------------------------

    def __enter__(self):
        for tool in REQUIRED_TOOLS + (SYSTEM_PYTHON,):
            if not shutil.which(tool):
                raise RuntimeError(f"{tool} is missing")
        self.dir = tempfile.mkdtemp(prefix="sprezolin-screen-reader-")
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start(self):
        runtime = self.folder("runtime")
        os.chmod(runtime, 0o700)
        xvfb, self.display = start_xvfb(self.screen)
        self._procs.append(xvfb)
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("QT_", "DBUS_", "AT_SPI", "XDG_", "LC_", "SPEECHD_", "WAYLAND"))}
        self.env.update(
            DISPLAY=self.display, XDG_RUNTIME_DIR=runtime,
            XDG_CONFIG_HOME=self.folder("config"), XDG_DATA_HOME=self.folder("data"),
            XDG_CACHE_HOME=self.folder("cache"), HOME=self.folder("home"), GSETTINGS_BACKEND="memory",
            LANG=self.language, LANGUAGE=self.language.split(".")[0], LC_ALL=self.language,
            # Every toolkit on this display talks to the accessibility bus.
            GTK_MODULES="gail:atk-bridge", ACCESSIBILITY_ENABLED="1", GNOME_ACCESSIBILITY="1", NO_AT_BRIDGE="0",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self._start_session_bus()
        self._start_window_manager()
        self._start_accessibility_bus()
        self._start_speech_dispatcher()
        self._start_orca()

    def folder(self, name):
        """A folder of the session's own (a browser's profile, say), made if need be."""
        path = os.path.join(self.dir, name)
        os.makedirs(path, exist_ok=True)
        return path

    def _spawn(self, argv, log, **kwargs):
        out = open(os.path.join(self.dir, log), "ab")
        proc = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT,
                                **kwargs)
        out.close()
        self._procs.append(proc)
        return proc

    def _start_session_bus(self):
        read, write = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write}"],
                    "session-bus.log", pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            address = pipe.readline().strip()
        if not address:
            raise RuntimeError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_window_manager(self):
        """Openbox, so that windows are activated and the keyboard goes back to the main window
        when a dialog closes, as on any desktop."""
        ready = os.path.join(self.dir, "window-manager-ready")
        proc = self._spawn(["openbox", "--sm-disable", "--startup", f"touch {ready}"], "window-manager.log")
        self._wait(lambda: os.path.exists(ready), proc, "the window manager did not start")

    def run(self, *argv):
        """Runs a command on the session's display and buses (xdotool, say); returns its output."""
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, check=True).stdout

    def _gdbus(self, *args):
        return self.run("gdbus", *args)

    def _start_accessibility_bus(self):
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi-bus.log")
        self._gdbus("wait", "--session", "--timeout", "20", "org.a11y.Bus")
        for prop in ("IsEnabled", "ScreenReaderEnabled"):
            self._gdbus("call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus", "--method",
                        "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", prop, "<true>")

    def _start_speech_dispatcher(self):
        config = os.path.join(self.dir, "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", config)
        with open(os.path.join(config, "speechd.conf"), "a") as conf:
            conf.write('\nAudioOutputMethod "libao"\nAddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
        # The dummy module still opens a sound device: libao's null one, which needs no hardware.
        with open(os.path.join(self.env["HOME"], ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        socket = os.path.join(self.dir, "speechd.sock")
        self.env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
        proc = self._spawn(["speech-dispatcher", "-s", "-t", "0", "-C", config, "-S", socket,
                            "-L", self.folder("speech-dispatcher-log")], "speech-dispatcher.log")
        self._wait(lambda: os.path.exists(socket), proc, "speech-dispatcher made no socket")

    def _start_orca(self):
        self.debug_file = os.path.join(self.dir, "orca-debug.out")
        self.orca = self._spawn([SYSTEM_PYTHON, os.path.join(HERE, "orca_launcher.py"), self.folder("orca"),
                                 self.debug_file], "orca.log")
        self._wait(lambda: os.path.exists(self.debug_file) and "ORCA: Starting ATSPI registry." in self.debug_text(),
                   self.orca, "Orca did not start")
        self._read_speech()

    def debug_text(self):
        """Orca's whole debug output so far: the events it had and what it made of them."""
        with open(self.debug_file, encoding="utf-8", errors="replace") as f:
            return f.read()

    def _wait(self, condition, proc, message, timeout=30):
        deadline = time.monotonic() + timeout
        while not condition():
            if proc.poll() is not None:
                raise RuntimeError(f"{message}: it exited with {proc.returncode}")
            if time.monotonic() > deadline:
                raise RuntimeError(message)
            time.sleep(0.02)

    def launch(self, argv, env=None):
        """Starts a program on the session's display; it is ended with the session."""
        self.env, saved = {**self.env, **(env or {})}, self.env
        try:
            return self._spawn(argv, "programs.log")
        finally:
            self.env = saved

    def __exit__(self, *exc):
        # Children first (the buses' own daemons, services they started), each by its id. Orca
        # ignores SIGTERM, so everything gets SIGKILL: nothing here keeps state worth saving.
        for proc in reversed(self._procs):
            for pid in _descendants(proc.pid) + [proc.pid]:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            proc.wait()
        self._procs = []
        if exc and exc[0] is not None and os.environ.get("SCREEN_READER_KEEP"):
            print(f"kept {self.dir}", file=sys.stderr)
        else:
            shutil.rmtree(self.dir, ignore_errors=True)
        return False

    # What Orca says ------------------------------------------------------------------------------

    def _read_speech(self):
        """Takes the utterances Orca has written since the last call."""
        with open(self.debug_file, "rb") as f:
            f.seek(self._read_at)
            chunk = f.read()
        self._read_at += len(chunk)
        text = self._partial + chunk.decode("utf-8", errors="replace")
        lines = text.split("\n")
        self._partial = lines.pop()  # not yet ended
        now = time.monotonic()
        # An utterance of several lines goes on in lines indented by 18 blanks.
        entries = []
        for line in lines:
            if line.startswith(" " * 18) and entries:
                entries[-1] += "\n" + line[18:]
            else:
                entries.append(line)
        for entry in entries:
            m = _UTTERANCE.match(entry.replace("\n", " "))
            if m:
                self.utterances.append((now, m.group(1)))

    def transcript(self, since=0):
        return [text for _, text in self.utterances[since:]]

    def wait_said(self, texts, since, timeout=SPEECH_DEADLINE, started=None):
        """Waits until Orca has said every one of `texts`, in this order, in what it said from
        utterance `since` on; fails, with what it said, when it has not within `timeout` of
        `started`."""
        started = time.monotonic() if started is None else started
        while True:
            self._read_speech()
            spoken = self.transcript(since)
            if _in_order(texts, spoken):
                return spoken
            if time.monotonic() - started > timeout:
                raise SpeechTimeout(f"within {timeout} s Orca did not say {list(texts)!r}; it said {spoken!r}")
            if self.orca.poll() is not None:
                raise RuntimeError(f"Orca exited with {self.orca.returncode}")
            time.sleep(0.01)

    def mark(self):
        """The place in the transcript from which to listen."""
        self._read_speech()
        return len(self.utterances)

    # Keys ----------------------------------------------------------------------------------------

    def key(self, key, delay_ms=None):
        """A real key press through the X server, as xdotool names it ("alt+s", "Tab")."""
        args = ["xdotool", "key"]
        if delay_ms is not None:
            args += ["--delay", str(delay_ms)]
        self.run(*args, key)

    def press(self, key, *texts, delay_ms=None, timeout=SPEECH_DEADLINE):
        """Presses `key` and waits until Orca has said all of `texts` (within `timeout` of the key);
        returns what it said since the key."""
        since = self.mark()
        started = time.monotonic()
        self.key(key, delay_ms)
        return self.wait_said(texts, since, timeout, started)


def _in_order(texts, spoken):
    """Whether every one of `texts` was said, in this order, as words of its own: "0 %" is not
    said in "100 %"."""
    joined = "\n".join(spoken)
    at = 0
    for text in texts:
        m = re.compile(r"(?<!\w)" + re.escape(text) + r"(?!\w)").search(joined, at)
        if not m:
            return False
        at = m.end()
    return True


def _descendants(pid):
    found = []
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except FileNotFoundError:
        return found
    for task in tasks:
        try:
            with open(f"/proc/{pid}/task/{task}/children") as f:
                children = [int(c) for c in f.read().split()]
        except FileNotFoundError:
            continue
        for child in children:
            found += _descendants(child) + [child]
    return found
