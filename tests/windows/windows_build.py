"""Where the tests find the Windows build (tools/dev.sh windows makes it)."""
import os

from harness import check


def program(name="sprezolin.exe"):
    path = os.path.join(os.environ["SPREZOLIN_WINDOWS_BUILD"], name)
    check(os.path.isfile(path), f"{path} is missing: build the Windows edition first (bash tools/dev.sh windows)")
    return path
