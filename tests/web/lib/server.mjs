// A static server for the web build's folder alone, on 127.0.0.1 and a port the system picks.
// It keeps every request it answered, so a test can fail on a 404 or on a path outside the folder.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.css': 'text/css', '.png': 'image/png', '.ico': 'image/x-icon',
  '.svg': 'image/svg+xml', '.jpg': 'image/jpeg', '.json': 'application/json', '.woff2': 'font/woff2',
  '.ttf': 'font/ttf', '.txt': 'text/plain; charset=utf-8',
};

export async function serveFolder(folder) {
  const root = path.resolve(folder);
  const answered = [];  // { path, status }
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    let pathname;
    try {
      pathname = decodeURIComponent(url.pathname);
    } catch {
      pathname = url.pathname;
    }
    const file = path.resolve(root, '.' + (pathname.endsWith('/') ? pathname + 'index.html' : pathname));
    let status = 404;
    let body = 'not found';
    if (file === root || file.startsWith(root + path.sep)) {
      try {
        if ((await stat(file)).isFile()) {
          body = await readFile(file);
          status = 200;
        }
      } catch {
        // A missing file is answered with 404 and recorded as one.
      }
    } else status = 403;
    answered.push({ path: pathname, status });
    response.writeHead(status, {
      'Content-Type': status === 200 ? TYPES[path.extname(file)] ?? 'application/octet-stream' : 'text/plain',
      'Cache-Control': 'no-store',
    });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    answered,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}
