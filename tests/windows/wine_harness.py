"""The Windows edition under Wine, on a private Xvfb, driven as tests/e2e/harness.py drives the
desktop program: real keys (xdotool), real screenshots, the window manager's close request.

    prefix = Prefix.shared()            # the suite's prefix, made once (make_prefix.py)
    with WineSession(exe, prefix) as s:
        s.key("alt+s")

A prefix is a folder of Wine's of our own: every process of it, its wineserver among them, is
ended when a session ends (wineserver -k on that prefix alone).
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from harness import Session, check, start_xvfb  # noqa: E402,F401
from windows_build import program  # noqa: E402

# Wine's own GUI for missing .NET and Gecko would stop the first start with a dialog.
WINE_ENV = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}


def wine_env(prefix):
    return dict(WINE_ENV, WINEPREFIX=prefix)


def require_wine():
    for tool in ("wine", "wineserver"):
        if not shutil.which(tool):
            raise RuntimeError(f"{tool} is missing: bash tools/dev.sh test installs Wine")


def prefix_from_environment():
    """The prefix the suite's fixture made (SPREZOLIN_WINE_PREFIX_FILE names the file that holds
    its folder)."""
    with open(os.environ["SPREZOLIN_WINE_PREFIX_FILE"]) as f:
        prefix = f.read().strip()
    check(os.path.isdir(prefix), f"the Wine prefix {prefix} is gone: run the windows_wine_prefix fixture")
    return prefix


def end_prefix(prefix):
    subprocess.run(["wineserver", "-k"], env=dict(os.environ, **wine_env(prefix)), check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-w"], env=dict(os.environ, **wine_env(prefix)), check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class WineSession(Session):
    def __init__(self, exe, prefix, env=None, screen="1024x768x24", **options):
        require_wine()
        self.prefix = prefix
        super().__init__(exe, env=dict(wine_env(prefix), **(env or {})), screen=screen, wrapper=["wine"], **options)

    def __exit__(self, *exc):
        # The prefix's processes go while their display is still there.
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        end_prefix(self.prefix)
        return super().__exit__(*exc)

    def focused(self):
        """The program's control with the keyboard focus, as focus_probe/focused_control.cpp tells
        it from a process of its own: its window class, its top-left corner in its window's client
        area, and for a text box its caret ("RichEdit50W 64 104 caret 0")."""
        probe = self.run("wine", program("tests/focused_control.exe"), check=False)
        if probe.returncode != 0:
            raise RuntimeError(f"the focus probe ended with status {probe.returncode}: {probe.stderr.strip()}")
        return probe.stdout.strip()

    def accessible_texts(self):
        """The static texts a screen reader finds in the main window, in their order, as
        focus_probe/accessible_texts.cpp reads them through MSAA from a process of its own."""
        out = subprocess.run(["wine", program("tests/accessible_texts.exe")], env=self.env, capture_output=True,
                             check=True).stdout
        return out.decode("utf-8").splitlines()

    def client_origin(self, window=None, client_height=434):
        """Top-left of the client area. Wine, with no window manager, shows the window's client
        area and menu bar as the X window and leaves the frame out."""
        return super().client_origin(window, client_height)
