// The page installed as an app and offline: from a web address it names its manifest (Sprezolin,
// a window of its own, icons of 192 and 512 pixels) and registers its service worker, and Chromium
// finds it installable; once the worker has its copy, the page starts again with its server gone.
// Opened from its folder it does neither: a browser allows neither there.
import assert from 'node:assert/strict';
import test from 'node:test';

import { engine } from '../../browsers/paths.mjs';
import { pngSize } from '../../browsers/png.mjs';
import { until } from '../../browsers/wait.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { settlesOn } from './lib/app.mjs';
import { desktop } from './lib/desktop.mjs';

// The page's worker has its copy once it is active: it takes the files before it activates.
const workerActive = (page) => until('the page\'s service worker to be active', () =>
  page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated'));

const NOT_INSTALLABLE_HERE = {
  firefox: 'Firefox installs no web apps',
  webkit: 'WebKit tells no driver whether a page can be installed (Safari\'s "Add to Home Screen")',
};

test('from a web address Chromium finds the page installable: its manifest, its icons, its service worker',
  { skip: NOT_INSTALLABLE_HERE[engine] ?? false },
  () => withPage(async (page) => {
    const cdp = await page.tab.cdp();
    const folder = new URL('./', await page.url()).href;
    // The page names its manifest at an idle moment after it has loaded.
    const manifestNamed = () => until('the page names its manifest',
      () => page.evaluate(() => document.querySelector('link[rel="manifest"]') !== null));
    await manifestNamed();
    const { url, errors, data } = await cdp.send('Page.getAppManifest');
    assert.equal(url, `${folder}sprezolin.webmanifest`, 'the page\'s manifest');
    assert.deepEqual(errors, [], 'what Chromium found wrong in the manifest');
    const manifest = JSON.parse(data);
    assert.deepEqual([manifest.name, manifest.display], ['Sprezolin', 'standalone'], 'the app\'s name and window');
    for (const side of [192, 512]) {
      const icon = manifest.icons.find((i) => i.sizes === `${side}x${side}`);
      assert.ok(icon, `the manifest names no icon of ${side} x ${side}`);
      // Asked for from outside the page: its security policy lets no script of its own fetch.
      const answer = await fetch(new URL(icon.src, url));
      assert.equal(answer.status, 200, `the icon ${icon.src}`);
      const { width, height } = pngSize(Buffer.from(await answer.arrayBuffer()));
      assert.deepEqual([width, height], [side, side], `the icon ${icon.src}'s size`);
    }

    await workerActive(page);
    await page.reload();
    await page.started();
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller?.scriptURL), `${folder}service_worker.js`,
      'the page\'s own worker serves the page');
    await manifestNamed();
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, [], 'why Chromium cannot install the page');
  }, { persistent: true }));

test('with its server gone, the page opened before starts again from its service worker\'s copy', () =>
  withPage(async (page, { server }) => {
    await workerActive(page);
    await server.close();
    await page.reload();
    await page.started();
    const first = desktop([]);
    await settlesOn(page, 'wykres1', first.wykres1, 'from the worker\'s copy');
    await settlesOn(page, 'wykres2', first.wykres2, 'from the worker\'s copy');
  }));

// Runs in the page before its own scripts: notes every service worker it asks the browser for.
function noteWorkers() {
  window.workersAskedFor = [];
  const workers = navigator.serviceWorker;
  if (!workers) return;
  const register = workers.register.bind(workers);
  workers.register = (script, ...rest) => {
    window.workersAskedFor.push(String(script));
    return register(script, ...rest);
  };
}

test('opened from its folder the page names no manifest and asks for no service worker', () =>
  withPage(async (page) => {
    assert.equal(new URL(await page.url()).protocol, 'file:', 'the page was opened by its file:// address');
    // The page would name its manifest and ask for its worker at an idle moment once it has
    // loaded: both are looked at after that one.
    const { named, asked } = await page.evaluate(async () => {
      await new Promise((resolve) => (window.requestIdleCallback ?? setTimeout)(resolve));
      return { named: document.querySelector('link[rel="manifest"]')?.href ?? null, asked: window.workersAskedFor };
    });
    assert.equal(named, null, 'the page names a manifest, which the browser cannot load from a folder');
    assert.deepEqual(asked, [], 'the service workers the page asked for from its folder');
  }, { from: 'folder', initScript: noteWorkers }));
