// The first frame on screen in Firefox and WebKit, the web edition beside the blank page with one
// canvas, as the budgets take it in Chromium: the browsers' paint timing (first-contentful-paint),
// medians of `loads` loads of each, taken in turns, each in a fresh browser through the browser
// drivers (browsers/firefox.mjs, webkit.mjs). Neither driver says when the browser is
// at rest, so each page is loaded a second after its browser opened. budgets_bench.mjs prints them.
import { setTimeout as sleep } from 'node:timers/promises';

import { until } from '../../../browsers/wait.mjs';
import { median, pages, serveFolder, webBuild } from './common.mjs';

async function firstFrame(open, url) {
  const tab = await open({ locale: 'en-US', width: 1024, height: 768, scale: 1, touch: false, report: () => {} });
  try {
    await sleep(1000);
    await tab.goto(url);
    return await until('the first contentful paint', () =>
      tab.evaluate("(performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime || 0"), { timeout: 30_000 });
  } finally {
    await tab.close();
  }
}

// { firefox: { program, blank }, webkit: { program, blank } }, each a median in milliseconds.
export async function engineFirstFrames(loads = 7) {
  const program = await serveFolder(process.env.PAGE_DIR ?? webBuild);
  const blank = await serveFolder(pages);
  const result = {};
  try {
    for (const engine of ['firefox', 'webkit']) {
      const { open } = await import(`../../../browsers/${engine}.mjs`);
      const times = { program: [], blank: [] };
      for (let i = 0; i < loads; ++i) {
        times.program.push(await firstFrame(open, `${program.origin}/`));
        times.blank.push(await firstFrame(open, `${blank.origin}/blank_canvas.html`));
      }
      result[engine] = { program: median(times.program), blank: median(times.blank), times };
    }
  } finally {
    await program.close();
    await blank.close();
  }
  return result;
}
