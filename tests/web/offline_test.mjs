// The page with the network cut off before it loads: it starts and runs, asks for nothing but its
// folder's own files, and after a run, a help window and Koniec it has left nothing behind in the
// browser: no cookie, no web storage, no IndexedDB database, no cache, no service worker. Chromium
// is offline and answers the folder's files itself, and nothing else; Firefox and WebKit run in a
// network namespace with loopback alone, the page's files from the local server (lib/browser.mjs).
import assert from 'node:assert/strict';
import test from 'node:test';

import { dialog, menuItem, runEnded, settlesOn, startRun } from './lib/app.mjs';
import { withPage } from './lib/browser.mjs';
import { desktop } from './lib/desktop.mjs';
import { expectPicture } from './lib/pictures.mjs';
import { until } from './lib/wait.mjs';

// Runs in the page: whatever it could have kept in the browser for its origin.
async function keptInBrowser() {
  return {
    cookie: document.cookie,
    localStorage: Object.keys(localStorage),
    sessionStorage: Object.keys(sessionStorage),
    indexedDB: (await indexedDB.databases()).map((d) => d.name),
    caches: await caches.keys(),
    serviceWorkers: (await navigator.serviceWorker.getRegistrations()).map((r) => r.scope),
  };
}

test('offline the page starts, runs and ends, and keeps nothing in the browser', () =>
  withPage(async (page, { outsideFolder }) => {
    assert.equal(await page.evaluate(() => navigator.onLine), false, 'the browser is offline');
    const run = desktop(['amp=100', 'start', 'ticks=180']);
    await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up offline');
    await startRun(page);
    await runEnded(page);
    await expectPicture(page, 'wykres2', run.wykres2, 'after a run offline');

    await page.alt('m');
    await until('the help drop-down', () => menuItem(page, 'O programie').visible(), { timeout: 3000 });
    await page.press('p');
    const about = dialog(page, 'O programie');
    await about.waitFor('visible', 3000);
    await about.role('button', 'OK').click();
    await about.waitFor('hidden', 3000);
    await page.alt('o');
    await page.text('Program Sprezolin został zakończony.').waitFor('visible', 3000);

    assert.deepEqual(await page.evaluate(keptInBrowser),
      { cookie: '', localStorage: [], sessionStorage: [], indexedDB: [], caches: [], serviceWorkers: [] },
      'what the page kept in the browser');
    assert.deepEqual(await page.cookies(), [], 'cookies in the browser');
    assert.deepEqual(await outsideFolder(), [], 'what the page asked for beside its folder\'s own files');
  }, { from: 'offline' }));
