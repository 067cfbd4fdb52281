// Page loads to the first frame (first_frame.mjs) in Chromium: the web edition (build/web, or
// PAGE_DIR) beside its main window as still HTML (still_window.mjs) and a blank page with one
// canvas (pages/blank_canvas.html), each opened from its folder (file://) and from a local server
// of its own, in a fresh browser context every time, all taken in turns, each once the browser is
// at rest; with the renderer's processor slowed `throttle` times (the DevTools protocol's CPU
// throttling) where asked.
import { pathToFileURL } from 'node:url';
import path from 'node:path';

import { atRest, launchChromium, pages, serveFolder, webBuild } from './common.mjs';
import { SPRING_PICTURE, watchFirstFrame } from './first_frame.mjs';

// The pages the first frame is measured on, each as a folder and the file in it.
export const firstFramePages = (stillFolder) => ({
  program: { folder: process.env.PAGE_DIR ?? webBuild, file: 'index.html' },
  still: { folder: stillFolder, file: 'index.html' },
  blank: { folder: pages, file: 'blank_canvas.html' },
});

// The address of each of `pages` (as firstFramePages gives them) from its folder and from a server
// of its own: { folder: { program, ... }, server: { program, ... }, close }.
export async function firstFrameAddresses(pages) {
  const servers = [];
  const addresses = { folder: {}, server: {} };
  try {
    for (const [name, { folder, file }] of Object.entries(pages)) {
      addresses.folder[name] = pathToFileURL(path.join(folder, file)).href;
      const server = await serveFolder(folder);
      servers.push(server);
      addresses.server[name] = `${server.origin}/${file}`;
    }
  } catch (error) {
    await Promise.all(servers.map((s) => s.close()));
    throw error;
  }
  return { ...addresses, close: () => Promise.all(servers.map((s) => s.close())) };
}

async function loadOnce(browser, browserCdp, url, throttle) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1 });
  try {
    const page = await context.newPage();
    await page.addInitScript(watchFirstFrame, SPRING_PICTURE);
    await atRest(browserCdp);
    // Only now: the throttling keeps the renderer's processor time up while the page is idle.
    if (throttle > 1) await (await context.newCDPSession(page)).send('Emulation.setCPUThrottlingRate', { rate: throttle });
    await page.goto(url);
    await page.waitForFunction(() => window.firstFrameMs !== undefined, null, { timeout: 30_000 });
    return await page.evaluate(() => window.firstFrameMs);
  } finally {
    await context.close();
  }
}

// The first frames of `loads` loads of each page from each place, in milliseconds from the
// navigation's start: { folder: { program: [...], still: [...], blank: [...] }, server: { ... } }.
export async function firstFrames(addresses, loads, throttle = 1) {
  const browser = await launchChromium();
  const times = { folder: {}, server: {} };
  try {
    const browserCdp = await browser.newBrowserCDPSession();
    await loadOnce(browser, browserCdp, addresses.server.program, throttle);  // the first load also warms the browser itself
    for (let i = 0; i < loads; ++i) {
      for (const from of ['folder', 'server']) {
        for (const [name, url] of Object.entries(addresses[from])) {
          (times[from][name] ??= []).push(await loadOnce(browser, browserCdp, url, throttle));
        }
      }
    }
  } finally {
    await browser.close();
  }
  return times;
}
