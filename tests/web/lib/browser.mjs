// One page of the web edition in a fresh headless Chromium, from the web build's folder. The test
// fails on any console error, page error, failed request, request for anything but the folder's
// own files or answer of 400 or more, whatever else it checks.
import { stat } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { webBuild, chromiumPath, requireEnvironment } from './paths.mjs';
import { serveFolder } from './server.mjs';

const ARGS = ['--no-sandbox', '--force-color-profile=srgb', '--disable-gpu', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

async function playwright() {
  try {
    return await import('playwright-core');
  } catch (error) {
    throw new Error(`playwright-core cannot be loaded (${error.code}): run \`npm ci\` in tests/web ` +
      '(tools/dev.sh test does).');
  }
}

export async function launchChromium(extraArgs = []) {
  const { chromium } = await playwright();
  // launch() gives every browser a fresh, temporary profile.
  return chromium.launch({ executablePath: chromiumPath, args: [...ARGS, ...extraArgs] });
}

const insideFolder = (file) => file.startsWith(webBuild + path.sep);

// The folder's file an address names, or null: the server's addresses and file:// ones.
function fileOf(url, origin) {
  const u = new URL(url);
  if (u.protocol === 'file:') return fileURLToPath(u);
  if (u.origin !== origin) return null;
  const name = decodeURIComponent(u.pathname);
  return path.join(webBuild, name.endsWith('/') ? name + 'index.html' : name);
}

// blocked: the addresses whose refusal is what the test is about; their failures are expected.
function watch(page, origin, blocked, problems) {
  const expected = (url) => blocked.has(url);
  page.on('console', (m) => {
    if (m.type() === 'error' && !expected(m.location().url))
      problems.push(`console error: ${m.text()} (${m.location().url}:${m.location().lineNumber})`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.stack ?? e}`));
  page.on('request', (r) => {
    if (['data:', 'blob:', 'about:'].includes(new URL(r.url()).protocol)) return;
    const file = fileOf(r.url(), origin);
    if (!file || !insideFolder(file)) problems.push(`request for something but the page's own files: ${r.url()}`);
    if (expected(r.url())) blocked.set(r.url(), true);
  });
  page.on('requestfailed', (r) => {
    if (!expected(r.url())) problems.push(`request failed: ${r.url()} (${r.failure()?.errorText})`);
  });
  page.on('response', (r) => {
    if (r.status() >= 400 && !expected(r.url())) problems.push(`answer ${r.status()} for ${r.url()}`);
  });
}

// With the network cut off, the server's addresses are answered from the folder by the browser
// itself, as a copy of the page on a computer without a network would be.
async function answerFromFolder(context, origin) {
  await context.route(`${origin}/**`, async (route) => {
    const file = fileOf(route.request().url(), origin);
    const found = insideFolder(file) && (await stat(file).catch(() => null))?.isFile();
    if (found) await route.fulfill({ status: 200, path: file });
    else await route.fulfill({ status: 404, body: 'not found' });
  });
}

// Opens the page and runs body(page, { server, context, problems }), `problems` being what the
// page has reported so far. Options:
//   locale   the browser's language;
//   from     'server' (HTTP from a local server), 'folder' (index.html by its file:// address, no
//            server) or 'offline' (the network cut off before the page loads);
//   block    { 'sprezolin.js': 'abort' or a status }: the page's files that are refused, each
//            expected to be asked for;
//   prepare  async (context) => ..., run before the page opens (init scripts and the like);
//   started  false: body runs as soon as the page has begun to load. Otherwise it runs once the
//            program has started (or failed): until then the page shows the start-up window,
//            which takes no input.
export async function withPage(body, { locale = 'en-US', from = 'server', block = {}, prepare, started = true } = {}) {
  requireEnvironment();
  const server = await serveFolder(webBuild);
  const browser = await launchChromium();
  const problems = [];
  const index = from === 'folder' ? pathToFileURL(path.join(webBuild, 'index.html')).href : `${server.origin}/`;
  const blocked = new Map(Object.keys(block).map((name) => [new URL(name, index).href, false]));
  let failure = null;
  try {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1, locale });
    if (from === 'offline') {
      await context.setOffline(true);
      await answerFromFolder(context, server.origin);
    }
    // Registered last, so that they come before the folder's answers.
    for (const [name, answer] of Object.entries(block))
      await context.route(new URL(name, index).href, (route) =>
        answer === 'abort' ? route.abort('blockedbyclient') : route.fulfill({ status: answer, body: 'refused' }));
    await prepare?.(context);
    const page = await context.newPage();
    watch(page, server.origin, blocked, problems);
    if (started) {
      await page.goto(index, { waitUntil: 'load' });
      await page.waitForFunction(() => !document.getElementById('app')?.hasAttribute('aria-busy'));
    } else {
      await page.goto(index, { waitUntil: 'commit' });
    }
    await body(page, { server, context, problems });
    for (const [url, asked] of blocked) if (!asked) problems.push(`the page never asked for ${url}, which the test blocks`);
  } catch (error) {
    failure = error;
  } finally {
    await browser.close();
    await server.close();
  }
  if (problems.length > 0) {
    const report = `the page reported:\n  ${problems.join('\n  ')}`;
    if (failure) failure.message += `\n${report}`;
    else failure = new Error(report);
  }
  if (failure) throw failure;
}
