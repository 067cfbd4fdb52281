// The benchmarks' web server: the browser tests' static server (browsers/server.mjs) in a
// process of its own, so that answering the page never waits for the browser driver's event loop,
// with every file of its folder read into memory before it listens, as a static host has them in
// its cache. Prints its origin on the first line.
//   node bench/web/static_server.mjs <folder>
import { serveFolder } from '../../browsers/server.mjs';

const { origin } = await serveFolder(process.argv[2], { inMemory: true });
console.log(origin);
