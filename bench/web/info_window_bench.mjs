// How long "Opis programu" takes to appear, the first time after the page loaded and the times
// after, in each engine: from the key that opens it to the first frame that shows it, as the page
// measures it (a keydown listener before the page's own, then the frame after the dialog is
// shown). Each engine `loads` times in a fresh browser; medians, and the first opening's as a ratio
// of the later ones'.
//   node bench/web/info_window_bench.mjs [loads]
import { Page } from '../../browsers/page.mjs';
import { until } from '../../browsers/wait.mjs';
import { median, ratio, serveFolder, webBuild } from './lib/common.mjs';

const LOADS = Number(process.argv[2] ?? 5);
const OPENINGS = 4;

// Runs in the page: times each opening of a dialog from the keydown that asked for it.
function watchOpenings() {
  window.openings = [];
  let asked = null;
  addEventListener('keydown', (e) => { if (e.key === 'o' && !e.altKey) asked = performance.now(); }, true);
  new MutationObserver(() => {
    const shown = [...document.querySelectorAll('[role=dialog]')].some((d) => d.checkVisibility());
    if (asked !== null && shown) {
      const from = asked;
      asked = null;
      requestAnimationFrame(() => setTimeout(() => window.openings.push(performance.now() - from)));
    }
  }).observe(document.body, { subtree: true, attributes: true, childList: true });
}

async function openings(open, url) {
  const tab = await open({ locale: 'pl-PL', width: 1024, height: 768, scale: 1, touch: false, report: () => {} });
  try {
    const page = new Page(tab);
    await page.goto(url);
    await page.started();
    await page.evaluate(watchOpenings);
    for (let i = 0; i < OPENINGS; ++i) {
      await page.alt('m');
      await until('the help drop-down', () => page.role('menuitem', 'Opis programu').visible(), { timeout: 5000 });
      await page.press('o');
      await until(`opening ${i + 1} timed`, () => page.evaluate((n) => window.openings.length > n, i), { timeout: 30_000 });
      const window = page.role('dialog', 'Opis programu');
      await window.role('button', 'OK').click();
      await window.waitFor('hidden', 5000);
    }
    return await page.evaluate(() => window.openings);
  } finally {
    await tab.close();
  }
}

const server = await serveFolder(process.env.PAGE_DIR ?? webBuild);
try {
  for (const engine of ['chromium', 'firefox', 'webkit']) {
    const { open } = await import(`../../browsers/${engine}.mjs`);
    const first = [];
    const later = [];
    for (let i = 0; i < LOADS; ++i) {
      const [one, ...rest] = await openings(open, `${server.origin}/`);
      first.push(one);
      later.push(...rest);
    }
    console.log(`${engine}: "Opis programu" first ${median(first).toFixed(0)} ms (${first.map((t) => t.toFixed(0)).join(' ')}), ` +
      `later ${median(later).toFixed(0)} ms: first ${ratio(median(first), median(later))} times the later`);
  }
} finally {
  await server.close();
}
