// What the page did, as the engine's driver reports it ({ kind: 'console' | 'pageerror' |
// 'request' | 'failed' | 'response', url, text, reason, status }), judged: a console error, a page
// error, a failed request, a request for anything but the folder's own files and an answer of 400
// or more are problems, but for the files the test blocks, which are expected to be asked for.
import { existsSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// folder: the page's folder; origin: the server's; index: the page's address; blocked: the
// addresses the test refuses; ignored: an address of the harness's own.
export function pageRecord({ folder, origin, index, blocked, ignored }) {
  // The folder's file an address names, or null: the server's addresses and file:// ones.
  const fileOf = (url) => {
    const u = new URL(url);
    if (u.protocol === 'file:') return fileURLToPath(u);
    if (u.origin !== origin) return null;
    const name = decodeURIComponent(u.pathname);
    return path.join(folder, name.endsWith('/') ? name + 'index.html' : name);
  };
  const ownFile = (url) => {
    const file = fileOf(url);
    return file !== null && file.startsWith(folder + path.sep) && existsSync(file) && statSync(file).isFile();
  };
  const problems = [];
  const problem = (text) => problems.includes(text) || problems.push(text);
  const asked = new Set();
  const seenBlocked = new Set();
  const expected = (url) => blocked.includes(url);
  const report = (e) => {
    if (e.url && (['data:', 'blob:', 'about:'].includes(new URL(e.url, index).protocol) || e.url === ignored)) return;
    if (e.kind === 'console' && !expected(e.url)) problem(`console error: ${e.text}`);
    else if (e.kind === 'pageerror') problem(`page error: ${e.text}`);
    else if (e.kind === 'request') {
      asked.add(e.url);
      if (expected(e.url)) seenBlocked.add(e.url);
      else if (!ownFile(e.url)) problem(`request for something but the page's own files: ${e.url}`);
    } else if (e.kind === 'failed' && !expected(e.url)) problem(`request failed: ${e.url} (${e.reason})`);
    else if (e.kind === 'response' && e.status >= 400 && !expected(e.url)) problem(`answer ${e.status} for ${e.url}`);
  };
  let heard = 0;
  return {
    report,
    // What the server answered, for a driver that reports no requests.
    hear(answered) {
      for (const { path: name, status } of answered.slice(heard)) {
        const url = new URL(name, origin).href;
        report({ kind: 'request', url });
        if (status !== 200) report({ kind: 'response', url, status });
      }
      heard = answered.length;
    },
    // The folder's file for an address, or null when it names none.
    fileFor: (url) => (ownFile(url) ? fileOf(url) : null),
    outsideFolder: () => [...asked].filter((url) => !ownFile(url)),
    problems: () => [...problems],
    // Once the test is done: the blocked files the page never asked for are problems too.
    finish() {
      for (const url of blocked) if (!seenBlocked.has(url)) problem(`the page never asked for ${url}, which the test blocks`);
    },
  };
}
