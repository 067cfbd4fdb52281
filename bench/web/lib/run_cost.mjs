// What a run costs the browser: the web edition's whole run (build/web, or PAGE_DIR; End on the
// amplitude, Alt+S, 180 ticks) beside two_canvases.html, the least a run needs to show (two
// canvases, on each of 180 ticks of a 30 ms timer the spring's picture replaced whole and the
// plots grown by one small step), and timer_fill.html, whose timer fills one canvas rectangle
// 180 times, each in a browser of its own:
//  - CPU time of all Chromium's processes over the ticks (SystemInfo.getProcessInfo's cpuTime),
//    and of the page's renderer alone;
//  - the main thread's task, script, layout and style time (Performance.getMetrics);
//  - the renderer's resident memory from /proc/<pid>/status: its peak (VmHWM), at the end of the
//    run (VmRSS), and the anonymous part of that (RssAnon, the tab's own heaps).
import { readFileSync } from 'node:fs';

import { chromiumProcesses, launchChromium, pages, serveFolder, webBuild } from './common.mjs';

const METRICS = { task: 'TaskDuration', script: 'ScriptDuration', layout: 'LayoutDuration', style: 'RecalcStyleDuration' };

// The renderer of the page, as a trace names it: the browser's own user interface has renderers
// too, whose command lines do not tell them apart.
async function pageRenderer(browser, page) {
  await browser.startTracing(page, { categories: ['disabled-by-default-devtools.timeline'] });
  const { traceEvents } = JSON.parse((await browser.stopTracing()).toString());
  const frames = traceEvents.filter((e) => e.name === 'TracingStartedInBrowser').flatMap((e) => e.args.data.frames);
  const main = frames.find((f) => f.isOutermostMainFrame && f.url === page.url());
  if (!main) throw new Error(`no main frame for ${page.url()} in the trace`);
  return main.processId;
}

function memory(pid) {
  const status = readFileSync(`/proc/${pid}/status`, 'utf8');
  const kb = (field) => Number(new RegExp(`^${field}:\\s+(\\d+) kB`, 'm').exec(status)[1]);
  return { peak: kb('VmHWM') / 1024, rss: kb('VmRSS') / 1024, anon: kb('RssAnon') / 1024 };
}

async function mainThread(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return Object.fromEntries(Object.entries(METRICS).map(([key, name]) =>
    [key, metrics.find((m) => m.name === name).value * 1000]));
}

const cpuSeconds = (list, pid) => list.filter((p) => pid === undefined || p.id === pid).reduce((s, p) => s + p.cpuTime, 0);

async function measure(url, ready, ticks) {
  const browser = await launchChromium();
  try {
    const browserCdp = await browser.newBrowserCDPSession();
    const page = await (await browser.newContext({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1 })).newPage();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Performance.enable');
    await page.goto(url);
    await ready(page);
    const renderer = await pageRenderer(browser, page);
    const before = { list: await chromiumProcesses(browserCdp), main: await mainThread(cdp), at: performance.now() };
    await ticks(page);
    const after = { list: await chromiumProcesses(browserCdp), main: await mainThread(cdp), at: performance.now() };
    const main = Object.fromEntries(Object.keys(METRICS).map((key) => [key, after.main[key] - before.main[key]]));
    return {
      ...main, wall: after.at - before.at,
      cpu: (cpuSeconds(after.list) - cpuSeconds(before.list)) * 1000,
      rendererCpu: (cpuSeconds(after.list, renderer) - cpuSeconds(before.list, renderer)) * 1000,
      ...memory(renderer),
    };
  } finally {
    await browser.close();
  }
}

// Both pages are asked every 250 ms, by one look at their elements, whether they are done, so
// that the asking costs alike. A run is over when Start is enabled and the amplitude back at 0.
const runOver = (wanted) => {
  const start = [...document.querySelectorAll('[role="menuitem"]')].find((el) => el.textContent === 'Start');
  const amplitude = document.querySelector('[role="slider"][aria-label="Amplituda"]');
  return (start?.getAttribute('aria-disabled') === 'false' && amplitude?.getAttribute('aria-valuenow') === '0') === wanted;
};
const programRun = {
  ready: async (page) => {
    await page.waitForFunction(() => document.querySelector('#app:not([aria-busy]) [role="slider"]'));
    await page.focus('[role="slider"][aria-label="Amplituda"]');
    await page.keyboard.press('End');
  },
  ticks: async (page) => {
    await page.keyboard.press('Alt+KeyS');
    await page.waitForFunction(runOver, false, { polling: 250 });
    await page.waitForFunction(runOver, true, { timeout: 30_000, polling: 250 });
  },
};
const ticksRun = {
  ready: (page) => page.waitForFunction(() => typeof window.startTicks === 'function'),
  ticks: async (page) => {
    await page.evaluate(() => window.startTicks());
    await page.waitForFunction(() => window.ticksDone, null, { timeout: 30_000, polling: 250 });
  },
};

// `runs` of each, taken in turns: { program: [...], canvases: [...], timer: [...] }.
export async function runCosts(runs) {
  const program = await serveFolder(process.env.PAGE_DIR ?? webBuild);
  const baseline = await serveFolder(pages);
  const costs = { program: [], canvases: [], timer: [] };
  try {
    for (let i = 0; i < runs; ++i) {
      costs.program.push(await measure(`${program.origin}/`, programRun.ready, programRun.ticks));
      costs.canvases.push(await measure(`${baseline.origin}/two_canvases.html`, ticksRun.ready, ticksRun.ticks));
      costs.timer.push(await measure(`${baseline.origin}/timer_fill.html`, ticksRun.ready, ticksRun.ticks));
    }
  } finally {
    await program.close();
    await baseline.close();
  }
  return costs;
}
