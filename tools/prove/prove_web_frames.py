#!/usr/bin/env python3
"""Shows that the web edition draws what the desktop draws: runs the desktop's frame_digest and the
web build's frame_digest.js under Node side by side, one core each, and compares them run by run
(every spring frame, the finished plots and the plot points of every step).

    python3 tools/prove_web_frames.py [--sample] [--desktop EXE] [--web JS]

Without --sample it goes through all 33,936 runs (some 20 minutes, Node being the slower). Prints
"equal: N of N runs", or the first run that differs and how many do; exits 1 unless all are equal.
"""
import argparse
import itertools
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sample", action="store_true", help="every mass with every spring constant once")
    parser.add_argument("--desktop", default=os.path.join(ROOT, "build/default/tools/prove/frame_digest/frame_digest"))
    parser.add_argument("--web", default=os.path.join(ROOT, "build/web-build/frame_digest.js"))
    args = parser.parse_args()

    if not os.path.isfile(args.desktop):
        fail(f"{args.desktop} is missing: build the desktop first (cmake --build --preset default)")
    if not os.path.isfile(args.web):
        fail(f"{args.web} is missing: build the web edition first (bash tools/dev.sh web)")
    node = shutil.which("node")
    if node is None:
        fail("node is missing: install nodejs (bash tools/dev.sh web does)")

    mode = "--sample" if args.sample else "--all"
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    desktop = subprocess.Popen([args.desktop, mode], stdout=subprocess.PIPE, text=True, env=env)
    web = subprocess.Popen([node, args.web, mode], stdout=subprocess.PIPE, text=True)

    runs = differing = 0
    first = None
    for ours, theirs in itertools.zip_longest(desktop.stdout, web.stdout):
        runs += 1
        if ours != theirs:
            differing += 1
            first = first or (ours, theirs)
        if not args.sample and runs % 2000 == 0:
            print(f"{runs} runs compared, {differing} differ", file=sys.stderr, flush=True)
    if desktop.wait() != 0 or web.wait() != 0:
        fail(f"a digest program failed: desktop exit {desktop.returncode}, web exit {web.returncode}")
    if first is None and runs > 0:
        print(f"equal: {runs} of {runs} runs")
        return
    if first is None:
        fail("no runs were compared")
    print(f"differ: {differing} of {runs} runs; the first:\n  desktop: {(first[0] or '(no line)').rstrip()}\n"
          f"  web:     {(first[1] or '(no line)').rstrip()}")
    sys.exit(1)


if __name__ == "__main__":
    main()
