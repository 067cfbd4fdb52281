// One page of the web edition from the web build's folder, in a fresh browser of the engine that
// SPREZOLIN_BROWSER names (paths.mjs). The test fails on any console error, page error, failed
// request, request for anything but the folder's own files or answer of 400 or more, as far as the
// engine's driver lets the harness see them, whatever else it checks. Chromium and Firefox report
// all of these themselves; for WebKit the page gets a hook before its own scripts
// (error_hook.mjs), and the server's record stands in for the requests that WebKit does not
// report.
import { mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { networkInterfaces, tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { hookScript, withHook } from './error_hook.mjs';
import { Page } from './page.mjs';
import { pageRecord } from './page_record.mjs';
import { engine, requireEnvironment, requireLocale, webBuild } from './paths.mjs';
import { serveFolder } from './server.mjs';

const ENGINES = { chromium: () => import('./chromium.mjs'), firefox: () => import('./firefox.mjs'), webkit: () => import('./webkit.mjs') };
const HOOK = '.test-hook.js';

// The page's folder with the hook in its index.html, for a file:// address: a folder of links to
// the page's files beside that index.html and the hook's file.
function folderWithHook(source, initScript) {
  const copy = mkdtempSync(path.join(tmpdir(), 'sprezolin-page-'));
  for (const name of readdirSync(source)) if (name !== 'index.html') symlinkSync(path.join(source, name), path.join(copy, name));
  writeFileSync(path.join(copy, 'index.html'), withHook(readFileSync(path.join(source, 'index.html'), 'utf8'), HOOK));
  writeFileSync(path.join(copy, HOOK), hookScript(initScript));
  return copy;
}

// Firefox's and WebKit's drivers cannot cut a page off the network; the test runs where there is
// none, in a network namespace of its own with loopback alone (tests/web/without_network.sh).
function requireNoNetwork() {
  const others = Object.keys(networkInterfaces()).filter((name) => name !== 'lo');
  if (others.length > 0)
    throw new Error(`${engine}'s driver cannot cut the page off the network, and this machine has one (${others.join(', ')}): ` +
      'run the test where there is none, as CTest does: `sh tests/web/without_network.sh node --test tests/web/offline_test.mjs`.');
}

// Opens the page and runs body(page, { server, reported, outsideFolder }) with page a page.mjs
// Page; `await reported()` gives what the page has reported so far, `await outsideFolder()` the
// addresses asked for that are not the folder's own files. Options:
//   locale      the browser's language;
//   from        'server' (HTTP from a local server), 'folder' (index.html by its file:// address,
//               no server) or 'offline' (the network cut off before the page loads);
//   block       { 'sprezolin.js': 'abort' or a status }: the page's files the server refuses, each
//               expected to be asked for;
//   initScript  a function run in the page before its own scripts;
//   viewport    { width, height, scale (device pixels per CSS pixel), touch } (1024 x 768 at 1);
//   clock       true: the page's timers and clocks are the driver's (page.clock(), Chromium only);
//   persistent  true: the browser has a profile of its own on disk, where a page can be installed,
//               not a private window's (Chromium only).
export async function withPage(body, { locale = 'en-US', from = 'server', block = {}, initScript, viewport = {}, clock = false,
  persistent = false } = {}) {
  requireEnvironment();
  if (clock && engine !== 'chromium') throw new Error(`the page's clock is the driver's in Chromium alone, not in ${engine}`);
  if (persistent && engine !== 'chromium') throw new Error(`a profile on disk is Chromium's alone here, not ${engine}'s`);
  const { open } = await ENGINES[engine]();
  if (engine === 'webkit') requireLocale((await import('./webkit.mjs')).localeName(locale));
  const offline = from === 'offline';
  if (offline && engine !== 'chromium') requireNoNetwork();
  const hooked = engine === 'webkit';
  const folder = from === 'folder' && hooked ? folderWithHook(webBuild, initScript) : webBuild;
  const served = (pathname) => {
    const refusal = block[pathname.slice(1)];
    if (refusal !== undefined) return refusal === 'abort' ? 'abort' : { status: refusal, body: 'refused' };
    if (hooked && pathname === '/index.html')
      return { status: 200, body: withHook(readFileSync(path.join(webBuild, 'index.html'), 'utf8'), HOOK), type: 'text/html; charset=utf-8' };
    if (hooked && pathname === `/${HOOK}`) return { status: 200, body: hookScript(initScript), type: 'text/javascript' };
    return undefined;
  };
  const server = await serveFolder(webBuild, { answer: served });
  const index = from === 'folder' ? pathToFileURL(path.join(folder, 'index.html')).href : `${server.origin}/`;
  const record = pageRecord({ folder, origin: server.origin, index, blocked: Object.keys(block).map((name) => new URL(name, index).href),
    ignored: new URL(HOOK, index).href });

  let failure = null;
  let tab = null;
  try {
    const { width = 1024, height = 768, scale = 1, touch = false } = viewport;
    tab = await open({ locale, width, height, scale, touch, initScript, from, report: record.report, offline: offline && record, clock,
      persistent });
    const page = new Page(tab);
    const drain = async () => {
      await tab.drain?.();
      if (!tab.seesRequests) record.hear(server.answered);
    };
    await page.goto(index);
    await page.started();
    if (hooked && !(await page.evaluate(() => '__testRecord' in window))) throw new Error('the test\'s hook did not run in the page');
    await body(page, {
      server,
      reported: async () => {
        await drain();
        return record.problems();
      },
      outsideFolder: async () => {
        await drain();
        return record.outsideFolder();
      },
    });
    await drain();
    record.finish();
  } catch (error) {
    failure = error;
  } finally {
    await tab?.close();
    await server.close();
    if (folder !== webBuild) rmSync(folder, { recursive: true, force: true });
  }
  const problems = record.problems();
  if (problems.length > 0) {
    const list = `the page reported:\n  ${problems.join('\n  ')}`;
    if (failure) failure.message += `\n${list}`;
    else failure = new Error(list);
  }
  if (failure) throw failure;
}
