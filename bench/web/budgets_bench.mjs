// The web edition's budgets, measured side by side in one run, each printed with its raw figures
// and as a ratio against its budget (at most 1 is within it):
//   program-script  sprezolin.js, the program with its WebAssembly: at most 140 KB (140,000 bytes);
//   folder-size     the page's folder, build/web, every file: at most 0.3 MB (300,000 bytes);
//   first-frame     the program's window, drawn and ready for keys, on screen (presented, as the
//                   browser's paint timing gives it) beside a blank page with one canvas: at most
//                   1.5 times;
//   first-frame-slow  the same with Chromium's processor slowed four times, as on an old school
//                   laptop: at most 2 times. The main window as still HTML (lib/still_window.mjs), the
//                   least a page can do to show it, is loaded beside both and printed as ratios too;
//   run-cpu         CPU time of the tab's renderer process over a run (all its threads) beside the
//                   least a run needs to show (pages/two_canvases.html): at most 1.25 times. A 30 ms timer
//                   that fills one rectangle, and all Chromium's processes together, are printed
//                   too; the browser's own processes make that figure vary from run to run by more
//                   than the page costs;
//   tab-memory      peak resident memory of the tab's renderer process (/proc/<pid>/status VmHWM)
//                   beside two_canvases.html: at most 1.3 times.
// The first frame in Firefox and WebKit beside the same blank page is printed after them
// (lib/engines_first_frame.mjs).
//   node bench/web/budgets_bench.mjs
import { statSync } from 'node:fs';
import path from 'node:path';

import { folderFiles } from '../../browsers/folder_files.mjs';
import { median, ms, requireFile, webBuild } from './lib/common.mjs';
import { engineFirstFrames } from './lib/engines_first_frame.mjs';
import { firstFrames } from './lib/page_load.mjs';
import { runCosts } from './lib/run_cost.mjs';

// A page load here takes anything from about 50 to 160 ms, blank page or not: the medians need many.
const LOADS = 21;
const RUNS = 5;
const SLOWER = 4;
const KB = 1000;
const MB = 1_000_000;

requireFile(path.join(webBuild, 'index.html'), 'The web edition', 'Build it with `bash tools/dev.sh web`.');
const script = statSync(path.join(webBuild, 'sprezolin.js')).size;
const files = folderFiles(webBuild);
const folder = { files: files.length, bytes: files.reduce((sum, { file }) => sum + statSync(file).size, 0) };
const loads = await firstFrames(LOADS);
const slowLoads = await firstFrames(LOADS, SLOWER);
const costs = await runCosts(RUNS);
const engines = await engineFirstFrames();

const m = (list, key) => median(list.map((r) => r[key]));
const mb = (value) => `${value.toFixed(1)} MB`;
console.log(`page folder ${webBuild}: ${folder.files} files, ${folder.bytes} bytes; sprezolin.js ${script} bytes`);
const times = (list, key) => list.map((load) => load[key]);
const afterDocument = (list) => list.map((load) => load.frame - load.document);
const listed = (list) => `${ms(median(list))} (${list.map((t) => t.toFixed(0)).join(' ')})`;
for (const [what, set] of [['', loads], [`, the processor slowed ${SLOWER} times`, slowLoads]]) {
  const both = (pick) => `web edition ${listed(pick(set.program))}, its window as still HTML ${listed(pick(set.still))}, ` +
    `blank page with a canvas ${listed(pick(set.blank))}`;
  console.log(`first frame on screen (presented), medians of ${LOADS} loads${what}: ${both((l) => times(l, 'presented'))}`);
  console.log(`  the same loads, the frame ready in the page (its animation-frame callback): ${both((l) => times(l, 'frame'))}`);
  console.log(`  and ready, counted from the making of the document: ${both(afterDocument)}`);
}
console.log(`medians of ${RUNS} runs each:`);
for (const [name, list] of [['web edition, one run', costs.program], ['two canvases, 180 ticks', costs.canvases],
  ['timer filling a rectangle', costs.timer]]) {
  console.log(`  ${name.padEnd(26)} renderer CPU ${ms(m(list, 'rendererCpu'))} (${list.map((r) => r.rendererCpu.toFixed(0)).join(' ')}), ` +
    `all Chromium's processes ${ms(m(list, 'cpu'))} (${list.map((r) => r.cpu.toFixed(0)).join(' ')}), over ${ms(m(list, 'wall'))};`);
  console.log(`  ${''.padEnd(26)} main thread: task ${ms(m(list, 'task'))}, script ${ms(m(list, 'script'))}, ` +
    `layout ${ms(m(list, 'layout'))}, style ${ms(m(list, 'style'))}`);
  console.log(`  ${''.padEnd(26)} renderer memory: peak ${mb(m(list, 'peak'))}, at the end ${mb(m(list, 'rss'))} ` +
    `of which anonymous ${mb(m(list, 'anon'))}`);
}

const budget = (name, ratio, limit, figures) =>
  console.log(`budget ${name}: ${(ratio / limit).toFixed(2)} (at most 1): ${figures}`);
const timesOf = (a, b) => `${(a / b).toFixed(2)} times`;
const frames = (set) => ['program', 'blank', 'still'].map((page) => median(times(set[page], 'presented')));
const [frame, blankFrame, stillFrame] = frames(loads);
const [slowFrame, slowBlankFrame, slowStillFrame] = frames(slowLoads);
const [cpu, baseCpu] = [m(costs.program, 'rendererCpu'), m(costs.canvases, 'rendererCpu')];
const [peak, basePeak] = [m(costs.program, 'peak'), m(costs.canvases, 'peak')];
budget('program-script', script, 140 * KB, `${(script / KB).toFixed(1)} KB of at most 140 KB`);
budget('folder-size', folder.bytes, 0.3 * MB, `${(folder.bytes / MB).toFixed(3)} MB of at most 0.3 MB`);
budget('first-frame', frame / blankFrame, 1.5, `${ms(frame)}, ${timesOf(frame, blankFrame)} the blank page's (at most 1.5)`);
budget('first-frame-slow', slowFrame / slowBlankFrame, 2,
  `${ms(slowFrame)}, ${timesOf(slowFrame, slowBlankFrame)} the blank page's with the processor slowed ${SLOWER} times (at most 2)`);
// Not a budget: how much of the two above the window itself takes, before any of the program's work.
for (const [what, program, still, blank] of [['', frame, stillFrame, blankFrame],
  [`, the processor slowed ${SLOWER} times`, slowFrame, slowStillFrame, slowBlankFrame]]) {
  console.log(`first frame of the window as still HTML${what}: ${ms(still)}, ${timesOf(still, blank)} the blank page's; ` +
    `the web edition's ${timesOf(program, still)} the still window's`);
}
budget('run-cpu', cpu / baseCpu, 1.25, `${ms(cpu)}, ${timesOf(cpu, baseCpu)} the two canvases' (at most 1.25)`);
budget('tab-memory', peak / basePeak, 1.3, `${mb(peak)}, ${timesOf(peak, basePeak)} the two canvases' (at most 1.3)`);
for (const [engine, r] of Object.entries(engines)) {
  console.log(`first frame in ${engine} (its paint timing, medians of ${r.times.program.length} loads): ${ms(r.program)}, ` +
    `${timesOf(r.program, r.blank)} the blank page's ${ms(r.blank)}`);
}
