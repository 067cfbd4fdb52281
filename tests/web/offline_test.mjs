// The page with the network cut off before it loads: it starts and runs, asks for nothing but its
// folder's own files, and after a run, a help window and Koniec it has left nothing behind in the
// browser but its service worker's copy of its own files: no cookie, no web storage, no IndexedDB
// database, one service worker for the page's folder and one cache, the worker's, holding files of
// that folder alone. Chromium is offline and answers the folder's files itself, and nothing else;
// Firefox and WebKit run in a network namespace with loopback alone, the page's files from the
// local server (browsers/with_page.mjs). Either way the page has an http address, where it
// registers its worker.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import test from 'node:test';

import { folderFiles } from '../../browsers/folder_files.mjs';
import { webBuild } from '../../browsers/paths.mjs';
import { until } from '../../browsers/wait.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { dialog, menuItem, runEnded, settlesOn, startRun } from './lib/app.mjs';
import { desktop } from './lib/desktop.mjs';
import { expectPicture } from './lib/pictures.mjs';

// The name the folder's worker gives its copy.
const copyName = () => /const COPY = '([^']+)'/.exec(readFileSync(path.join(webBuild, 'service_worker.js'), 'utf8'))[1];

// Runs in the page: whatever it could have kept in the browser for its origin, each cache with
// the addresses it holds.
async function keptInBrowser() {
  const copies = {};
  for (const name of await caches.keys()) copies[name] = (await (await caches.open(name)).keys()).map((r) => r.url);
  return {
    cookie: document.cookie,
    localStorage: Object.keys(localStorage),
    sessionStorage: Object.keys(sessionStorage),
    indexedDB: (await indexedDB.databases()).map((d) => d.name),
    caches: copies,
    serviceWorkers: (await navigator.serviceWorker.getRegistrations()).map((r) => r.scope),
  };
}

test('offline the page starts, runs and ends, and keeps nothing in the browser but a copy of its own files', () =>
  withPage(async (page, { outsideFolder }) => {
    assert.equal(await page.evaluate(() => navigator.onLine), false, 'the browser is offline');
    const address = new URL(await page.url());
    assert.equal(address.protocol, 'http:', 'the page has a web address, where it registers its service worker');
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

    // The worker has its copy once it is active: it takes the files before it activates.
    await until('the page\'s service worker to be active', () =>
      page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated'));
    const kept = await page.evaluate(keptInBrowser);
    const folder = new URL('./', address).href;
    const files = folderFiles(webBuild).map(({ name }) => name);
    const copy = copyName();
    assert.deepEqual({ ...kept, caches: Object.keys(kept.caches) },
      { cookie: '', localStorage: [], sessionStorage: [], indexedDB: [], caches: [copy], serviceWorkers: [folder] },
      'what the page kept in the browser');
    const copied = kept.caches[copy].map((url) => (url === folder ? 'index.html' : url.startsWith(folder) ? url.slice(folder.length) : url));
    assert.deepEqual(copied.filter((name) => !files.includes(name)), [], 'the worker\'s copy holds what is none of the folder\'s files');
    for (const name of ['index.html', 'sprezolin.js'])
      assert.ok(copied.includes(name), `the worker's copy has no ${name}, without which the page cannot start`);
    assert.deepEqual(await page.cookies(), [], 'cookies in the browser');
    assert.deepEqual(await outsideFolder(), [], 'what the page asked for beside its folder\'s own files');
  }, { from: 'offline' }));
