// The web edition's budgets, measured side by side in one run, each printed with its raw figures
// and as a ratio against its budget (at most 1 is within it):
//   program-script  sprezolin.js, the program with its WebAssembly: at most 140 KB (140,000 bytes);
//   folder-size     the page's folder, build/web, every file: at most 0.3 MB (300,000 bytes);
//   first-frame     the program's window, from the start of the navigation to the first animation
//                   frame that shows the spring's picture (lib/first_frame.mjs), beside its main
//                   window as still HTML (lib/still_window.mjs: the least a page can do to show
//                   it), each opened from its folder (file://) and from a local server: at most
//                   1.25 times from each;
//   first-frame-slow  the same with Chromium's processor slowed four times, as on an old school
//                   laptop: at most 1.3 times. A blank page with one canvas is loaded beside them
//                   and printed, the floor of any page;
//   run-main-thread the main thread's time over a run (its tasks, Performance.getMetrics) beside
//                   the least a run needs to show (pages/two_canvases.html): at most 1.15 times.
//                   The renderer's CPU time (all its threads) beside the same page, a 30 ms timer
//                   that fills one rectangle, and all Chromium's processes together are printed
//                   too;
//   tab-memory      peak resident memory of the tab's renderer process (/proc/<pid>/status VmHWM)
//                   beside two_canvases.html: at most 1.3 times.
// Then, not budgets: the first frame in Firefox and WebKit beside the same still window
// (lib/engines_first_frame.mjs), and how often the page and the program call each other per
// event (lib/crossings.mjs).
//   node bench/web/budgets_bench.mjs
import { statSync } from 'node:fs';
import path from 'node:path';

import { folderFiles } from '../../browsers/folder_files.mjs';
import { median, ms, requireFile, webBuild } from './lib/common.mjs';
import { crossingsPerEvent } from './lib/crossings.mjs';
import { engineFirstFrames } from './lib/engines_first_frame.mjs';
import { firstFrameAddresses, firstFramePages, firstFrames } from './lib/page_load.mjs';
import { runCosts } from './lib/run_cost.mjs';
import { stillWindow } from './lib/still_window.mjs';

// A page load here takes anything from about 15 to 100 ms, whichever the page: the medians need many.
const LOADS = 21;
const RUNS = 5;
const SLOWER = 4;
const KB = 1000;
const MB = 1_000_000;

requireFile(path.join(webBuild, 'index.html'), 'The web edition', 'Build it with `bash tools/dev.sh web`.');
const script = statSync(path.join(webBuild, 'sprezolin.js')).size;
const files = folderFiles(webBuild);
const folder = { files: files.length, bytes: files.reduce((sum, { file }) => sum + statSync(file).size, 0) };
const still = await stillWindow();
let loads, slowLoads, costs, engines, crossings;
try {
  const addresses = await firstFrameAddresses(firstFramePages(still.folder));
  try {
    loads = await firstFrames(addresses, LOADS);
    slowLoads = await firstFrames(addresses, LOADS, SLOWER);
  } finally {
    await addresses.close();
  }
  costs = await runCosts(RUNS);
  engines = await engineFirstFrames(still.folder);
  crossings = await crossingsPerEvent();
} finally {
  still.remove();
}

const m = (list, key) => median(list.map((r) => r[key]));
const mb = (value) => `${value.toFixed(1)} MB`;
const timesOf = (a, b) => `${(a / b).toFixed(2)}x`;
const listed = (list) => `${ms(median(list))} (${list.map((t) => t.toFixed(0)).join(' ')})`;
const PLACES = { folder: 'from its folder', server: 'from a local server' };
console.log(`page folder ${webBuild}: ${folder.files} files, ${folder.bytes} bytes; sprezolin.js ${script} bytes`);
for (const [what, set] of [['', loads], [`, the processor slowed ${SLOWER} times`, slowLoads]]) {
  console.log(`first frame from the navigation's start, medians of ${LOADS} loads${what}:`);
  for (const [from, place] of Object.entries(PLACES)) {
    const pages = set[from];
    console.log(`  ${place}: web edition ${listed(pages.program)}, its window as still HTML ${listed(pages.still)}, ` +
      `blank page with a canvas ${listed(pages.blank)}; the still window ${timesOf(median(pages.still), median(pages.blank))} the blank page's`);
  }
}
console.log(`medians of ${RUNS} runs each:`);
for (const [name, list] of [['web edition, one run', costs.program], ['two canvases, 180 ticks', costs.canvases],
  ['timer filling a rectangle', costs.timer]]) {
  console.log(`  ${name.padEnd(26)} renderer CPU ${ms(m(list, 'rendererCpu'))} (${list.map((r) => r.rendererCpu.toFixed(0)).join(' ')}), ` +
    `all Chromium's processes ${ms(m(list, 'cpu'))} (${list.map((r) => r.cpu.toFixed(0)).join(' ')}), over ${ms(m(list, 'wall'))};`);
  console.log(`  ${''.padEnd(26)} main thread: task ${ms(m(list, 'task'))} (${list.map((r) => r.task.toFixed(0)).join(' ')}), ` +
    `script ${ms(m(list, 'script'))}, layout ${ms(m(list, 'layout'))}, style ${ms(m(list, 'style'))}`);
  console.log(`  ${''.padEnd(26)} renderer memory: peak ${mb(m(list, 'peak'))}, at the end ${mb(m(list, 'rss'))} ` +
    `of which anonymous ${mb(m(list, 'anon'))}`);
}

const budget = (name, ratio, limit, figures) =>
  console.log(`budget ${name}: ${(ratio / limit).toFixed(2)} (at most 1): ${figures}`);
budget('program-script', script, 140 * KB, `${(script / KB).toFixed(1)} KB of at most 140 KB`);
budget('folder-size', folder.bytes, 0.3 * MB, `${(folder.bytes / MB).toFixed(3)} MB of at most 0.3 MB`);
for (const [name, set, limit, what] of [['first-frame', loads, 1.25, ''],
  ['first-frame-slow', slowLoads, 1.3, ` with the processor slowed ${SLOWER} times`]]) {
  for (const [from, place] of Object.entries(PLACES)) {
    const [program, stillFrame] = [median(set[from].program), median(set[from].still)];
    budget(`${name} (${from})`, program / stillFrame, limit,
      `${ms(program)} vs ${ms(stillFrame)}, ${timesOf(program, stillFrame)} the still window's${what}, ${place} (at most ${limit})`);
  }
}
const [task, baseTask] = [m(costs.program, 'task'), m(costs.canvases, 'task')];
const [cpu, baseCpu] = [m(costs.program, 'rendererCpu'), m(costs.canvases, 'rendererCpu')];
const [peak, basePeak] = [m(costs.program, 'peak'), m(costs.canvases, 'peak')];
budget('run-main-thread', task / baseTask, 1.15, `${ms(task)} vs ${ms(baseTask)}, ${timesOf(task, baseTask)} the two canvases' ` +
  `(at most 1.15); the renderer's CPU ${ms(cpu)}, ${timesOf(cpu, baseCpu)}`);
budget('tab-memory', peak / basePeak, 1.3, `${mb(peak)}, ${timesOf(peak, basePeak)} the two canvases' (at most 1.3)`);
for (const [from, place] of Object.entries(PLACES)) {
  const ratios = [['Chromium', loads[from]], ['Firefox', engines.firefox[from]], ['WebKit', engines.webkit[from]]].map(([engine, r]) => {
    const [program, stillFrame] = Array.isArray(r.program) ? [median(r.program), median(r.still)] : [r.program, r.still];
    return `${engine} ${timesOf(program, stillFrame)} (${ms(program)} vs ${ms(stillFrame)})`;
  });
  console.log(`first frame beside the still window, ${place}: ${ratios.join(', ')}; Firefox and WebKit medians of ` +
    `${engines.firefox.times[from].program.length} loads`);
}
const crossed = ({ in: calls, out }) => `${calls} in, ${out} out`;
console.log(`crossings between the page and the program (calls into the program, calls into the page): the start ` +
  `${crossed(crossings.start)}; End on a slider ${crossed(crossings.sliderKey)}; Alt+S ${crossed(crossings.menuKey)}; ` +
  `a tick ${crossed(crossings.tick)}`);
