// The one static server of the browser tests and benchmarks: a folder alone, on 127.0.0.1 and a
// port the system picks. It keeps every request it answered, so that a test can fail on a 404 or
// on a path outside the folder. bench/web/static_server.mjs runs it in a process of its own.
import { readdirSync, readFileSync } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.css': 'text/css', '.png': 'image/png', '.ico': 'image/x-icon',
  '.svg': 'image/svg+xml', '.jpg': 'image/jpeg', '.json': 'application/json', '.woff2': 'font/woff2',
  '.ttf': 'font/ttf', '.txt': 'text/plain; charset=utf-8',
};

export const typeOf = (name) => TYPES[path.extname(name)] ?? 'application/octet-stream';

// Every file of the folder by its address ('/fonts/x.css'), read before the server listens, as a
// static host has them in its cache.
function readAll(root) {
  const files = new Map();
  for (const entry of readdirSync(root, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue;
    const file = path.join(entry.parentPath ?? entry.path, entry.name);
    files.set('/' + path.relative(root, file).split(path.sep).join('/'), readFileSync(file));
  }
  return files;
}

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
