// CPU of the browser's main thread during a run: the web edition's whole run (End on the
// amplitude, Alt+S, 180 ticks) beside timer_fill.html, whose 30 ms timer fills one canvas
// rectangle 180 times. Task and script time from the DevTools protocol's Performance.getMetrics,
// taken over the ticks alone; medians of three runs each, taken in turns.
//   node bench/web/run_cpu_bench.mjs
import path from 'node:path';

import { alt, controlsFree, keysOn, sliderState } from '../../tests/web/lib/app.mjs';
import { until } from '../../tests/web/lib/wait.mjs';
import { here, launchChromium, median, ms, ratio, requireFile, serveFolder, webBuild } from './common.mjs';

const RUNS = 3;

async function metrics(cdp) {
  const { metrics: list } = await cdp.send('Performance.getMetrics');
  const get = (name) => list.find((m) => m.name === name).value * 1000;
  return { task: get('TaskDuration'), script: get('ScriptDuration'), at: performance.now() };
}

// Measures `ticks()` on a fresh page at `url` after `ready()`.
async function measure(browser, url, ready, ticks) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1 });
  try {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    await page.goto(url);
    await ready(page);
    const before = await metrics(cdp);
    await ticks(page);
    const after = await metrics(cdp);
    return { task: after.task - before.task, script: after.script - before.script, wall: after.at - before.at };
  } finally {
    await context.close();
  }
}

const programRun = {
  ready: async (page) => {
    await page.locator('#wykres1').waitFor();
    await keysOn(page, 'Amplituda', 'End');
  },
  ticks: async (page) => {
    await alt(page, 's');
    // Both pages are asked every 250 ms whether they are done, so that the asking costs alike.
    await until('the run to start', async () => !(await controlsFree(page)), { every: 250 });
    await until('the end of the run', async () =>
      (await controlsFree(page)) && (await sliderState(page, 'Amplituda')).now === 0, { timeout: 30_000, every: 250 });
  },
};
const baselineRun = {
  ready: (page) => page.waitForFunction(() => typeof window.startTicks === 'function'),
  ticks: async (page) => {
    await page.evaluate(() => window.startTicks());
    await page.waitForFunction(() => window.ticksDone, null, { timeout: 30_000, polling: 250 });
  },
};

requireFile(path.join(webBuild, 'index.html'), 'The web edition', 'Build it with `bash tools/dev.sh web`.');
const program = await serveFolder(webBuild);
const baseline = await serveFolder(here);
const browser = await launchChromium();
const runs = { program: [], baseline: [] };
try {
  for (let i = 0; i < RUNS; ++i) {
    runs.program.push(await measure(browser, `${program.origin}/`, programRun.ready, programRun.ticks));
    runs.baseline.push(await measure(browser, `${baseline.origin}/timer_fill.html`, baselineRun.ready, baselineRun.ticks));
  }
} finally {
  await browser.close();
  await program.close();
  await baseline.close();
}
const m = (list, key) => median(list.map((r) => r[key]));
for (const [name, list] of [['web edition, one run', runs.program], ['timer filling a rectangle', runs.baseline]])
  console.log(`${name.padEnd(27)} task ${ms(m(list, 'task'))}, script ${ms(m(list, 'script'))} over ${ms(m(list, 'wall'))}`);
console.log(`ratio web edition / timer baseline: task time ${ratio(m(runs.program, 'task'), m(runs.baseline, 'task'))}, ` +
  `script time ${ratio(m(runs.program, 'script'), m(runs.baseline, 'script'))}`);
