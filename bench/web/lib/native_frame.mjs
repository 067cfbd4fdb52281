// BM_spring_view_frame from the Google Benchmark suite (bench/frame_bench.cpp): the median of
// `repetitions`, in nanoseconds of CPU time and of wall time per frame.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

export function nativeSpringFrame(nativeBench, repetitions) {
  const dir = mkdtempSync(path.join(tmpdir(), 'frame_bench-'));
  try {
    const out = path.join(dir, 'native.json');
    execFileSync(nativeBench, ['--benchmark_filter=^BM_spring_view_frame$', `--benchmark_repetitions=${repetitions}`,
      `--benchmark_out=${out}`, '--benchmark_out_format=json'], {
      stdio: 'ignore',
      env: { ...process.env, QT_QPA_PLATFORM: process.env.QT_QPA_PLATFORM ?? 'offscreen', XDG_RUNTIME_DIR: dir },
    });
    const runs = JSON.parse(readFileSync(out, 'utf8')).benchmarks;
    const m = runs.find((r) => r.aggregate_name === 'median');
    if (!m || m.time_unit !== 'ns') throw new Error(`no median in ns in ${nativeBench}'s report`);
    return { cpu: m.cpu_time, real: m.real_time };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
