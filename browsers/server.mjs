// The one static server of the browser tests, benchmarks and tools: a folder alone, on 127.0.0.1
// and a port the system picks. It keeps every request it answered, so that a test can fail on a
// 404 or on a path outside the folder. The benchmarks run it in a process of its own
// (serveFolderApart).
//   node browsers/server.mjs <folder>   serves the folder from memory, prints its origin
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { readFileSync } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

import { folderFiles } from './folder_files.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.css': 'text/css', '.png': 'image/png', '.ico': 'image/x-icon',
  '.svg': 'image/svg+xml', '.jpg': 'image/jpeg', '.json': 'application/json', '.woff2': 'font/woff2',
  '.ttf': 'font/ttf', '.txt': 'text/plain; charset=utf-8',
};

export const typeOf = (name) => TYPES[path.extname(name)] ?? 'application/octet-stream';

// Every file of the folder by its address ('/fonts/x.css'), read before the server listens, as a
// static host has them in its cache.
const readAll = (root) => new Map(folderFiles(root).map(({ name, file }) => [`/${name}`, readFileSync(file)]));

// Options:
//   inMemory  every file read before the server listens (the benchmarks); otherwise each is read
//             when it is asked for;
//   answer    (pathname) => undefined, { status, body, type } or 'abort': a test's own answer for
//             some addresses, before the folder's ('abort' closes the connection unanswered).
// Returns { origin, answered: [{ path, status }], close }.
export async function serveFolder(folder, { inMemory = false, answer } = {}) {
  const root = path.resolve(folder);
  const cached = inMemory ? readAll(root) : null;
  const fromFolder = async (pathname) => {
    if (cached) return cached.has(pathname) ? { status: 200, body: cached.get(pathname) } : { status: 404 };
    const file = path.resolve(root, '.' + pathname);
    if (!file.startsWith(root + path.sep)) return { status: 403 };
    const found = await stat(file).catch(() => null);
    return found?.isFile() ? { status: 200, body: await readFile(file) } : { status: 404 };
  };
  const answered = [];
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    let pathname;
    try {
      pathname = decodeURIComponent(url.pathname);
    } catch {
      pathname = url.pathname;
    }
    if (pathname.endsWith('/')) pathname += 'index.html';
    const own = answer?.(pathname);
    if (own === 'abort') {
      answered.push({ path: pathname, status: 'aborted' });
      request.socket.destroy();
      return;
    }
    const { status, body = 'not found', type = typeOf(pathname) } = own ?? await fromFolder(pathname);
    answered.push({ path: pathname, status });
    response.writeHead(status, { 'Content-Type': status === 200 ? type : 'text/plain', 'Cache-Control': 'no-store' });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    answered,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

// The server in a process of its own, so that answering the page never waits for the browser
// driver's event loop, with every file of its folder read into memory before it listens, as a
// static host has them in its cache: { origin, close }.
export async function serveFolderApart(folder) {
  const server = spawn(process.execPath, [fileURLToPath(import.meta.url), folder], { stdio: ['ignore', 'pipe', 'inherit'] });
  const [origin] = await once(createInterface({ input: server.stdout }), 'line');
  return {
    origin,
    close: async () => {
      server.kill();
      await once(server, 'exit');
    },
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { origin } = await serveFolder(process.argv[2], { inMemory: true });
  console.log(origin);
}
