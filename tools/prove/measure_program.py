#!/usr/bin/env python3
"""Whole-program figures under a private Xvfb, each beside the smallest Qt Widgets window built
in the same tree: start-up to the first frame on screen, peak resident memory at start-up and
over a full run of 180 ticks (beside the window left open as long), and the CPU time that run
costs. Medians of several runs.

    python3 tools/prove/measure_program.py [build dir] [runs]
"""
import os
import pathlib
import statistics
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
from harness import Session, start_xvfb  # noqa: E402

RUN_SECONDS = 5.5  # 180 ticks of 30 ms, and a little more


def cpu_seconds(pid):
    """Time the process has spent on a CPU, in nanosecond resolution."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as f:
            total += int(f.read().split()[0])
    return total / 1e9


class Xvfb:
    def __enter__(self):
        self.proc, self.display = start_xvfb()
        self.env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
        self.env["DISPLAY"] = self.display
        self.env.setdefault("XDG_RUNTIME_DIR", f"/tmp/runtime-{os.getuid()}")
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait()


def start_up(probe, env):
    """Seconds from spawning to the exit after the first paint, and the peak RSS in MiB."""
    started = time.monotonic()
    proc = subprocess.Popen([probe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.monotonic() - started
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"{probe} failed")
    return elapsed, usage.ru_maxrss / 1024


def peak_mib(pid):
    """The process's peak resident memory so far, in MiB."""
    with open(f"/proc/{pid}/status") as f:
        return next(int(line.split()[1]) for line in f if line.startswith("VmHWM")) / 1024


def run_cpu(program):
    """CPU seconds of one full run, over its wall-clock time, and the peak memory by its end."""
    with Session(program) as s:
        s.key("Tab", "End")
        time.sleep(0.3)
        before = cpu_seconds(s.proc.pid)
        s.key("alt+s")
        time.sleep(RUN_SECONDS)
        return (cpu_seconds(s.proc.pid) - before) / RUN_SECONDS, peak_mib(s.proc.pid)


def idle_cpu(program):
    with Xvfb() as x:
        proc = subprocess.Popen([program, "--stay"], env=x.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        before = cpu_seconds(proc.pid)
        time.sleep(RUN_SECONDS)
        used = cpu_seconds(proc.pid) - before
        peak = peak_mib(proc.pid)
        proc.kill()
        proc.wait()
        return used / RUN_SECONDS, peak


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build" / "default")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    program = str(build / "app" / "sprezolin")
    probe = str(build / "bench" / "sprezolin_startup_probe")
    minimal = str(build / "bench" / "minimal_window_probe")

    ours, base = [], []
    with Xvfb() as x:
        for _ in range(runs):  # taken in turns, so that a busier moment weighs on both
            ours.append(start_up(probe, x.env))
            base.append(start_up(minimal, x.env))
    cpu = [run_cpu(program) for _ in range(runs)]
    cpu_base = [idle_cpu(minimal) for _ in range(runs)]

    t_ours, t_base = statistics.median(t for t, _ in ours), statistics.median(t for t, _ in base)
    m_ours, m_base = statistics.median(m for _, m in ours), statistics.median(m for _, m in base)
    c_ours, c_base = statistics.median(c for c, _ in cpu), statistics.median(c for c, _ in cpu_base)
    r_ours, r_base = statistics.median(m for _, m in cpu), statistics.median(m for _, m in cpu_base)
    print(f"{'':28}{'sprezolin':>12}{'minimal window':>16}")
    print(f"{'start-up to first frame':28}{t_ours * 1000:>10.0f}ms{t_base * 1000:>14.0f}ms")
    print(f"{'peak resident memory':28}{m_ours:>9.1f}MiB{m_base:>13.1f}MiB")
    print(f"{'peak memory over a run':28}{r_ours:>9.1f}MiB{r_base:>13.1f}MiB")
    print(f"{'CPU during a run (idle)':28}{c_ours * 100:>11.2f}%{c_base * 100:>15.2f}%")
    print(f"goal start-up-vs-minimal: {t_ours / t_base:.2f} (at most 1.2)")
    print(f"goal memory-vs-minimal: {m_ours / m_base:.3f} (at most 1.05)")
    print(f"memory-over-a-run-vs-minimal: {r_ours / r_base:.3f}")
    print(f"goal cpu-share-of-run: {c_ours * 100:.2f}% (at most 3%)")


if __name__ == "__main__":
    main()
