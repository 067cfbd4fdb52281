"""Runs the real program natively on Wayland, under a private headless weston, and takes
screenshots of the compositor's whole output.

    with WaylandSession(program) as s:
        shot = s.wait_for(lambda shot: find_something(shot))
"""
import glob
import os
import shutil
import subprocess
import tempfile
import time

from harness import read_ppm


class WaylandSession:
    def __init__(self, program, size=(1024, 768)):
        self.program, self.size = program, size
        self.weston = self.proc = None
        self.runtime = None

    def __enter__(self):
        for tool in ("weston", "weston-screenshooter", "convert"):
            if not shutil.which(tool):
                raise RuntimeError(f"{tool} is missing")
        # The sockets live in this private folder, so nothing is left behind in a shared one.
        self.runtime = tempfile.mkdtemp(prefix="sprezolin-wayland-")
        os.chmod(self.runtime, 0o700)
        socket = "wayland-sprezolin"
        self._log = os.path.join(self.runtime, "weston.log")
        self.env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "WAYLAND_")) and k != "DISPLAY"}
        self.env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=socket)
        try:
            # Pixman: the default renderer draws nothing headless. --debug allows the screenshooter.
            # No panel: weston places a window where it likes, at times with its title bar under
            # the panel, which would hide it from the screenshots.
            config = os.path.join(self.runtime, "weston.ini")
            with open(config, "w") as ini:
                ini.write("[shell]\npanel-position=none\n")
            with open(self._log, "wb") as log:
                self.weston = subprocess.Popen(
                    ["weston", "--backend=headless-backend.so", "--use-pixman", "--debug", f"--config={config}",
                     f"--socket={socket}", f"--width={self.size[0]}", f"--height={self.size[1]}"],
                    env=self.env, cwd=self.runtime, stdout=log, stderr=log)
            self._wait(lambda: os.path.exists(os.path.join(self.runtime, socket)) or self.weston.poll() is not None,
                       10, "weston did not start")
            if self.weston.poll() is not None:
                with open(self._log, errors="replace") as log:
                    raise RuntimeError(f"weston exited: {log.read()}")
            self.proc = subprocess.Popen([self.program], env=dict(self.env, QT_QPA_PLATFORM="wayland"),
                                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        for p in (self.proc, self.weston):
            if p and p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)
        return False

    @staticmethod
    def _wait(done, timeout, message):
        deadline = time.time() + timeout
        while not done():
            if time.time() > deadline:
                raise RuntimeError(message)
            time.sleep(0.05)

    def shot(self):
        folder = tempfile.mkdtemp(dir=self.runtime)
        try:
            subprocess.run(["weston-screenshooter"], env=self.env, cwd=folder, capture_output=True, check=True,
                           timeout=10)
            png, = glob.glob(os.path.join(folder, "wayland-screenshot-*.png"))
            raw = subprocess.run(["convert", png, "-depth", "8", "ppm:-"], capture_output=True, check=True,
                                 timeout=10).stdout
            return read_ppm(raw)
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def wait_for(self, find, timeout=20):
        """Screenshots until `find(shot)` gives something other than None, and returns (shot, found);
        TimeoutError when it has not by `timeout` seconds."""
        deadline = time.time() + timeout
        while True:
            if self.proc.poll() is not None:
                raise RuntimeError(f"program exited with {self.proc.returncode}: {self.proc.stderr.read().decode()}")
            try:
                shot = self.shot()
            except (subprocess.CalledProcessError, ValueError):  # the output is not ready yet
                shot = None
            found = find(shot) if shot else None
            if found is not None:
                return shot, found
            if time.time() > deadline:
                raise TimeoutError("nothing was found on screen" if shot else "no screenshot could be taken")
            time.sleep(0.2)
