// The first frame on screen in Firefox and WebKit, the web edition beside the blank page with one
// canvas, as the budgets take it in Chromium: the browsers' paint timing (first-contentful-paint),
// medians of `loads` loads of each, taken in turns, each in a fresh browser through the browser
// drivers (browsers/firefox.mjs, webkit.mjs). Neither driver says when the browser is
// at rest, so each page is loaded a second after its browser opened.
//   node bench/web/engines_first_frame.mjs [loads]
import { setTimeout as sleep } from 'node:timers/promises';

import { here, median, serveFolder, webBuild } from './common.mjs';
import { until } from '../../browsers/wait.mjs';

const LOADS = Number(process.argv[2] ?? 7);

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
export async function engineFirstFrames(loads = LOADS) {
  const program = await serveFolder(process.env.PAGE_DIR ?? webBuild);
  const blank = await serveFolder(here);
  const result = {};
  try {
    for (const engine of ['firefox', 'webkit']) {
      const { open } = await import(`../../browsers/${engine}.mjs`);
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

if (import.meta.url === `file://${process.argv[1]}`) {
  for (const [engine, r] of Object.entries(await engineFirstFrames())) {
    console.log(`${engine}: first frame ${r.program.toFixed(0)} ms (${r.times.program.map((t) => t.toFixed(0)).join(' ')}), ` +
      `blank page ${r.blank.toFixed(0)} ms (${r.times.blank.map((t) => t.toFixed(0)).join(' ')}): ${(r.program / r.blank).toFixed(2)} times`);
  }
}
