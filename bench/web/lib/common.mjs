// What the browser benchmarks share: the static server in a process of its own, Chromium, the
// baseline pages, the browser at rest, medians, ratios.
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

export { launchChromium } from '../../../browsers/chromium.mjs';
export { root, webBuild, requireFile } from '../../../browsers/paths.mjs';
export { serveFolderApart as serveFolder } from '../../../browsers/server.mjs';

// The pages the web edition is measured beside.
export const pages = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../pages');

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// Chromium's processes with their processor time (cpuTime, in seconds), through a browser
// session's SystemInfo domain.
export const chromiumProcesses = async (browserCdp) => (await browserCdp.send('SystemInfo.getProcessInfo')).processInfo;

// Every new page comes with a renderer of Chromium's own, for its window's user interface, which
// is busy for about a second after it (some 1.1 s of processor time here, on a machine of two
// cores): a page loaded meanwhile shares the machine with it. The browser is at rest when all
// its processes together took under 20 ms in each of two spells of 100 ms.
export async function atRest(browserCdp) {
  const cpuMs = async () => (await chromiumProcesses(browserCdp)).reduce((sum, process) => sum + process.cpuTime * 1000, 0);
  let [last, quiet] = [await cpuMs(), 0];
  for (const until = performance.now() + 10_000; quiet < 2;) {
    if (performance.now() > until) throw new Error('the browser did not come to rest within 10 s');
    await sleep(100);
    const now = await cpuMs();
    quiet = now - last < 20 ? quiet + 1 : 0;
    last = now;
  }
}

// Milliseconds as a person reads them: microseconds below one millisecond.
export const ms = (value) => (value < 1 ? `${(value * 1000).toFixed(1)} us` : `${value.toFixed(1)} ms`);
export const ratio = (a, b) => (a / b).toFixed(2);
