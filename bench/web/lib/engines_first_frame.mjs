// The first frame (first_frame.mjs) in Firefox and WebKit, the web edition beside its main window
// as still HTML, as the budgets take it in Chromium: from each page's folder (file://) and from a
// local server, medians of `loads` loads of each, taken in turns, each in a fresh browser through
// the browser drivers (browsers/firefox.mjs, webkit.mjs). Neither driver says when the browser is
// at rest, so each page is loaded a second after its browser opened. Firefox gets the watcher as
// a script before the page's own; WebKit's driver has no such script, so there each page is a copy
// of its folder whose index.html loads the watcher first (error_hook.mjs's withHook), the same copy
// from the folder and from the server. budgets_bench.mjs prints them.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { withHook } from '../../../browsers/error_hook.mjs';
import { until } from '../../../browsers/wait.mjs';
import { median } from './common.mjs';
import { firstFrameAddresses, firstFramePages } from './page_load.mjs';
import { watchFirstFrameScript } from './first_frame.mjs';

const WATCHER = 'first-frame-watcher.js';

// A copy of `folder` (the server serves files, not links), its `file` loading the watcher before
// its own scripts.
function watchedCopy({ folder, file }) {
  const copy = mkdtempSync(path.join(tmpdir(), 'sprezolin-watched-'));
  cpSync(folder, copy, { recursive: true });
  writeFileSync(path.join(copy, file), withHook(readFileSync(path.join(folder, file), 'utf8'), WATCHER));
  writeFileSync(path.join(copy, WATCHER), watchFirstFrameScript);
  return { folder: copy, file };
}

async function firstFrame(open, url, initScript) {
  const tab = await open({ locale: 'en-US', width: 1024, height: 768, scale: 1, touch: false, report: () => {}, initScript });
  try {
    await sleep(1000);
    await tab.goto(url);
    return await until(`the first frame of ${url}`, () => tab.evaluate('window.firstFrameMs || 0'), { timeout: 30_000 });
  } finally {
    await tab.close();
  }
}

// The medians in milliseconds, and every load's:
// { firefox: { folder: { program, still }, server: { ... }, times }, webkit: { ... } }.
export async function engineFirstFrames(stillFolder, loads = 7) {
  const { program, still } = firstFramePages(stillFolder);
  const result = {};
  for (const engine of ['firefox', 'webkit']) {
    const { open } = await import(`../../../browsers/${engine}.mjs`);
    const copies = engine === 'webkit' ? [watchedCopy(program), watchedCopy(still)] : null;
    const addresses = await firstFrameAddresses({ program: copies?.[0] ?? program, still: copies?.[1] ?? still });
    const initScript = engine === 'webkit' ? undefined : watchFirstFrameScript;
    const times = { folder: { program: [], still: [] }, server: { program: [], still: [] } };
    try {
      for (let i = 0; i < loads; ++i) {
        for (const from of ['folder', 'server']) {
          for (const name of ['program', 'still']) times[from][name].push(await firstFrame(open, addresses[from][name], initScript));
        }
      }
    } finally {
      await addresses.close();
      for (const copy of copies ?? []) rmSync(copy.folder, { recursive: true, force: true });
    }
    const medians = (from) => ({ program: median(times[from].program), still: median(times[from].still) });
    result[engine] = { folder: medians('folder'), server: medians('server'), times };
  }
  return result;
}
