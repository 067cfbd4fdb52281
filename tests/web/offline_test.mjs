// The page with the network cut off before it loads (its files answered from the folder by the
// browser itself): it starts and runs, and after a run, a help window and Koniec it has left
// nothing behind in the browser: no cookie, no web storage, no IndexedDB database, no cache, no
// service worker. The harness fails on any request for anything but the folder's own files.
import assert from 'node:assert/strict';
import test from 'node:test';

import { alt, dialog, menuItem, runEnded, settlesOn, startRun } from './lib/app.mjs';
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
  withPage(async (page, { server, context }) => {
    assert.equal(await page.evaluate(() => navigator.onLine), false, 'the browser is offline');
    const run = desktop(['amp=100', 'start', 'ticks=180']);
    await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up offline');
    await startRun(page);
    await runEnded(page);
    await expectPicture(page, 'wykres2', run.wykres2, 'after a run offline');

    await alt(page, 'm');
    await until('the help drop-down', () => menuItem(page, 'O programie').isVisible(), { timeout: 3000 });
    await page.keyboard.press('p');
    const about = dialog(page, 'O programie');
    await about.waitFor({ state: 'visible', timeout: 3000 });
    await about.getByRole('button', { name: 'OK', exact: true }).click();
    await about.waitFor({ state: 'hidden', timeout: 3000 });
    await alt(page, 'o');
    await page.getByText('Program Sprezolin został zakończony.', { exact: true }).waitFor({ timeout: 3000 });

    assert.deepEqual(await page.evaluate(keptInBrowser),
      { cookie: '', localStorage: [], sessionStorage: [], indexedDB: [], caches: [], serviceWorkers: [] },
      'what the page kept in the browser');
    assert.deepEqual(await context.cookies(), [], 'cookies in the browser context');
    assert.deepEqual(server.answered, [], 'requests that went past the browser to the network');
  }, { from: 'offline' }));
