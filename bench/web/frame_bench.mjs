// One spring frame in the web edition (WebAssembly under Node) beside the same frame on the
// desktop (BM_spring_view_frame in sprezolin_bench): the same state, the time stepping through a
// run, a fresh bitmap and the copy into the one shown each time. Prints both medians and their
// ratio, in CPU time on both sides: the machine may be shared.
//   node bench/web/frame_bench.mjs [build/web-build/spring_frame.js] [build/default/bench/sprezolin_bench]
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { nativeSpringFrame } from './native_frame.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webModule = path.resolve(process.argv[2] ?? path.join(root, 'build/web-build/spring_frame.js'));
const nativeBench = path.resolve(process.argv[3] ?? path.join(root, 'build/default/bench/sprezolin_bench'));
const repetitions = 5;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function webNsPerFrame() {
  const sprezolin = await createRequire(import.meta.url)(webModule)();
  const frame = sprezolin._sprezolin_spring_frame;
  const time = (frames) => {
    const start = process.cpuUsage();
    for (let tick = 0; tick < frames; ++tick) frame(17, 0.017, 0.23, 0.6, (tick % 180) / 18);
    const used = process.cpuUsage(start);
    return ((used.user + used.system) * 1000) / frames;
  };
  time(2000);  // lets the engine compile the module's hot code first
  return median(Array.from({ length: repetitions }, () => time(20000)));
}

const web = await webNsPerFrame();
const native = nativeSpringFrame(nativeBench, repetitions).cpu;
console.log(`spring frame, web (WebAssembly in Node ${process.versions.node}): ${(web / 1000).toFixed(2)} us`);
console.log(`spring frame, desktop (native): ${(native / 1000).toFixed(2)} us`);
console.log(`ratio web / desktop: ${(web / native).toFixed(2)}`);
