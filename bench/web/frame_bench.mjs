// One spring frame in Chromium beside the same frame natively. The browser side is
// spring_frame.js (bench/web/spring_frame.cpp: a fresh bitmap, drawn and copied into the one
// shown, in the state of BM_spring_view_frame) in pages/frame.html, alone and with the copy of its
// pixels onto a canvas; the native side is BM_spring_view_frame from the Google Benchmark suite
// (bench/frame_bench.cpp). Both in wall time per frame (a page cannot read its CPU time), medians
// of seven repetitions.
//   node bench/web/frame_bench.mjs [build/default/bench/sprezolin_bench]
import path from 'node:path';

import { serveFolder } from '../../browsers/server.mjs';
import { launchChromium, median, ms, ratio, requireFile, root } from './lib/common.mjs';
import { nativeSpringFrame } from './lib/native_frame.mjs';

const REPETITIONS = 7;
const FRAMES = 3000;
const nativeBench = path.resolve(process.argv[2] ?? path.join(root, 'build/default/bench/sprezolin_bench'));

requireFile(path.join(root, 'build/web-build/spring_frame.js'), 'The frame module', 'Build it with `bash tools/dev.sh web`.');
requireFile(nativeBench, 'The native benchmark', 'Build it with `cmake --build --preset default`.');
const server = await serveFolder(root);
const browser = await launchChromium();
let compute, withCanvas;
try {
  const page = await (await browser.newContext({ deviceScaleFactor: 1 })).newPage();
  await page.goto(`${server.origin}/bench/web/pages/frame.html`);
  await page.waitForFunction(() => window.benchReady === true);
  await page.evaluate(() => window.benchFrames(1000, true));  // lets the engine compile the hot code first
  const alone = [], copied = [];
  for (let i = 0; i < REPETITIONS; ++i) {
    alone.push(await page.evaluate((n) => window.benchFrames(n, false), FRAMES));
    copied.push(await page.evaluate((n) => window.benchFrames(n, true), FRAMES));
  }
  [compute, withCanvas] = [median(alone), median(copied)];
} finally {
  await browser.close();
  await server.close();
}
const native = nativeSpringFrame(nativeBench, REPETITIONS).real / 1e6;
console.log(`spring frame in Chromium, WebAssembly alone:        ${ms(compute)}`);
console.log(`spring frame in Chromium, with the copy to a canvas: ${ms(withCanvas)}`);
console.log(`spring frame natively (BM_spring_view_frame):       ${ms(native)}`);
console.log(`ratio Chromium / native: ${ratio(withCanvas, native)} with the canvas copy, ${ratio(compute, native)} without`);
