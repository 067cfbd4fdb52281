// The benchmarks' web server: a process of its own, so that answering the page never waits for
// the browser driver's event loop, with every file of its folder read into memory before it
// listens, as a static host has them in its cache. Prints its origin on the first line.
//   node bench/web/static_server.mjs <folder>
import { createServer } from 'node:http';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.png': 'image/png' };

const root = path.resolve(process.argv[2]);
const files = new Map();
for (const entry of readdirSync(root, { recursive: true, withFileTypes: true })) {
  if (!entry.isFile()) continue;
  const file = path.join(entry.parentPath ?? entry.path, entry.name);
  files.set('/' + path.relative(root, file).split(path.sep).join('/'), readFileSync(file));
}

const server = createServer((request, response) => {
  const pathname = new URL(request.url, 'http://localhost').pathname;
  const name = pathname.endsWith('/') ? pathname + 'index.html' : pathname;
  const body = files.get(name);
  response.writeHead(body ? 200 : 404, {
    'Content-Type': (body && TYPES[path.extname(name)]) || 'application/octet-stream',
    'Cache-Control': 'no-store',
  });
  response.end(body ?? 'not found');
});
server.listen(0, '127.0.0.1', () => console.log(`http://127.0.0.1:${server.address().port}`));
