"""The Windows build draws what the desktop draws: every mass with every spring constant once, each
run's spring frames, finished plots and plot points digested by the desktop's frame_digest and by
the Windows build's frame_digest.exe under Wine (its own C library's sines and cosines, the text
from the baked masks), compared run by run (tools/prove/prove_web_frames.py)."""
import os
import subprocess
import sys

from wine_harness import end_prefix, prefix_from_environment, wine_env
from windows_build import program

if __name__ == "__main__":
    prefix = prefix_from_environment()
    env = dict(os.environ, **wine_env(prefix))
    env.pop("DISPLAY", None)
    prove = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "prove", "prove_web_frames.py")
    try:
        result = subprocess.run([sys.executable, prove, "--sample", "--desktop", sys.argv[1], "--windows",
                                 program("frame_digest.exe")], env=env)
    finally:
        end_prefix(prefix)
    if result.returncode == 0:
        print("1 passed, 0 failed")
    sys.exit(result.returncode)
