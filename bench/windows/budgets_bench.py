#!/usr/bin/env python3
"""The Windows edition's budgets under Wine, each beside the smallest Win32 window built the same
way (minimal_window.cpp), measured in turns in the same run on a private Xvfb with a Wine prefix
of its own and its wineserver kept running:

- the start to the first picture on screen (startup_probe.exe beside minimal_window.exe, both
  ending once painted): at most 1.1 times;
- a run's CPU, the program's and its prefix's (wineserver's, explorer's) from Alt+S for 5.5 s,
  beside minimal_window.exe --run doing the least a run needs: at most 1.15 times;
- the size of sprezolin.exe, beside the minimal window's.

    python3 bench/windows/budgets_bench.py [runs]     (tools/dev.sh bench-windows)
"""
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "windows"))
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
import make_prefix  # noqa: E402
from harness import start_xvfb  # noqa: E402
from wine_harness import WineSession, end_prefix, wine_env  # noqa: E402

BUILD = ROOT / "build" / "windows"
RUN_SECONDS = 5.5  # 180 ticks of 30 ms, and a little more


def prefix_processes(prefix):
    """The processes of this prefix: Wine hands WINEPREFIX down to every one it starts."""
    mark = f"WINEPREFIX={prefix}".encode()
    pids = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                if mark in f.read().split(b"\0"):
                    pids.append(int(pid))
        except OSError:
            pass
    return pids


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            for task in os.listdir(f"/proc/{pid}/task"):
                with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                    total += int(f.read().split()[0])
        except OSError:
            pass
    return total / 1e9


def start_up(exe, env):
    started = time.monotonic()
    result = subprocess.run(["wine", str(exe)], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if result.returncode != 0:
        raise RuntimeError(f"{exe} failed: {result.returncode}")
    return time.monotonic() - started


def run_cpu(exe, prefix, keys=(), **options):
    """CPU seconds of the prefix's processes over a run started by Alt+S."""
    with WineSession(str(exe), prefix, **options) as s:
        s.key(*keys)
        time.sleep(0.3)
        pids = prefix_processes(prefix)
        before = cpu_seconds(pids)
        s.key("alt+s")
        time.sleep(RUN_SECONDS)
        return cpu_seconds(pids) - before


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 7
    probe, minimal, program = BUILD / "bench" / "startup_probe.exe", BUILD / "bench" / "minimal_window.exe", BUILD / "sprezolin.exe"
    for exe in (probe, minimal, program):
        if not exe.is_file():
            sys.exit(f"{exe} is missing: bash tools/dev.sh windows")
    state = tempfile.mktemp(prefix="sprezolin-bench-prefix-")
    make_prefix.make(state)
    prefix = open(state).read().strip()
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, **wine_env(prefix))
    server = None
    try:
        # A wineserver that stays, as it does while Windows programs come and go.
        server = subprocess.Popen(["wineserver", "-f", "-p"], env=env)
        for exe in (probe, minimal):
            start_up(exe, env)  # the first start of each fills the caches
        ours, base = [], []
        for _ in range(runs):  # in turns, so that a busier moment weighs on both
            ours.append(start_up(probe, env))
            base.append(start_up(minimal, env))
        t_ours, t_base = statistics.median(ours), statistics.median(base)
    finally:
        if server:
            end_prefix(prefix)
            server.wait()
        xvfb.terminate()
        xvfb.wait()

    cpu, cpu_base = [], []
    try:
        for _ in range(max(3, runs // 2)):
            cpu.append(run_cpu(program, prefix, ("Tab", "End")))
            cpu_base.append(run_cpu(minimal, prefix, args=["--run"], title="Minimal"))
    finally:
        make_prefix.remove(state)
    c_ours, c_base = statistics.median(cpu), statistics.median(cpu_base)

    size, size_base = program.stat().st_size, minimal.stat().st_size
    print(f"{'':30}{'sprezolin':>12}{'minimal window':>16}")
    print(f"{'start to first picture':30}{t_ours * 1000:>10.0f}ms{t_base * 1000:>14.0f}ms")
    print(f"{'CPU of a run (5.5 s)':30}{c_ours * 1000:>10.0f}ms{c_base * 1000:>14.0f}ms")
    print(f"{'size of the exe':30}{size / 1024:>10.0f}KB{size_base / 1024:>14.0f}KB")
    print(f"budget windows-start-vs-minimal: {t_ours / t_base / 1.1:.2f} (at most 1) [{t_ours / t_base:.3f}x, at most 1.1x]")
    print(f"budget windows-run-cpu-vs-minimal: {c_ours / c_base / 1.15:.2f} (at most 1) "
          f"[{c_ours / c_base:.3f}x, at most 1.15x]")
    print(f"size windows-exe-vs-minimal: {size / size_base:.2f}x")


if __name__ == "__main__":
    main()
