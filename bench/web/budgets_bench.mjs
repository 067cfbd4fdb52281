// The web edition's budgets, measured side by side in one run, each printed with its raw figures
// and as a ratio against its budget (at most 1 is within it):
//   folder-size   the page's folder, build/web, every file: at most 1.5 MB (1,500,000 bytes);
//   first-frame   first frame on screen (presented, as the browser's paint timing gives it) beside
//                 a blank page with one canvas: at most 1.5 times;
//   run-cpu       CPU time of the tab's renderer process over a run (all its threads) beside a
//                 30 ms timer that fills one canvas rectangle: at most 1.5 times. All Chromium's
//                 processes together are printed too; the browser's own ones make that figure
//                 vary from run to run by more than the page costs;
//   tab-memory    peak resident memory of the tab's renderer process (/proc/<pid>/status VmHWM)
//                 beside that same timer page: at most 1.3 times.
//   node bench/web/budgets_bench.mjs
import path from 'node:path';

import { median, ms, requireFile, webBuild } from './common.mjs';
import { folderSize } from './folder_size.mjs';
import { firstFrames } from './page_load.mjs';
import { runCosts } from './run_cost.mjs';

// A page load here takes anything from about 50 to 160 ms, blank page or not: the medians need many.
const LOADS = 21;
const RUNS = 5;
const MB = 1_000_000;

requireFile(path.join(webBuild, 'index.html'), 'The web edition', 'Build it with `bash tools/dev.sh web`.');
const folder = folderSize(webBuild);
const loads = await firstFrames(LOADS);
const costs = await runCosts(RUNS);

const m = (list, key) => median(list.map((r) => r[key]));
const mb = (value) => `${value.toFixed(1)} MB`;
console.log(`page folder ${webBuild}: ${folder.files} files, ${folder.bytes} bytes`);
const times = (list, key) => list.map((load) => load[key]);
const afterDocument = (list) => list.map((load) => load.frame - load.document);
const listed = (list) => `${ms(median(list))} (${list.map((t) => t.toFixed(0)).join(' ')})`;
const both = (pick) => `web edition ${listed(pick(loads.program))}, blank page with a canvas ${listed(pick(loads.blank))}`;
console.log(`first frame on screen (presented), medians of ${LOADS} loads: ${both((l) => times(l, 'presented'))}`);
console.log(`  the same loads, the frame ready in the page (its animation-frame callback): ${both((l) => times(l, 'frame'))}`);
console.log(`  and ready, counted from the making of the document: ${both(afterDocument)}`);
console.log(`medians of ${RUNS} runs each:`);
for (const [name, list] of [['web edition, one run', costs.program], ['timer filling a rectangle', costs.baseline]]) {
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
const [frame, blankFrame] = [median(times(loads.program, 'presented')), median(times(loads.blank, 'presented'))];
const [cpu, baseCpu] = [m(costs.program, 'rendererCpu'), m(costs.baseline, 'rendererCpu')];
const [peak, basePeak] = [m(costs.program, 'peak'), m(costs.baseline, 'peak')];
budget('folder-size', folder.bytes, 1.5 * MB, `${(folder.bytes / MB).toFixed(2)} MB of at most 1.5 MB`);
budget('first-frame', frame / blankFrame, 1.5, `${ms(frame)}, ${timesOf(frame, blankFrame)} the blank page's (at most 1.5)`);
budget('run-cpu', cpu / baseCpu, 1.5, `${ms(cpu)}, ${timesOf(cpu, baseCpu)} the timer page's (at most 1.5)`);
budget('tab-memory', peak / basePeak, 1.3, `${mb(peak)}, ${timesOf(peak, basePeak)} the timer page's (at most 1.3)`);
