// What the browser benchmarks share: the browser tests' server and Chromium, medians, ratios.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export { launchChromium } from '../../tests/web/lib/browser.mjs';
export { serveFolder } from '../../tests/web/lib/server.mjs';
export { root, webBuild, requireFile } from '../../tests/web/lib/paths.mjs';

export const here = path.dirname(fileURLToPath(import.meta.url));

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// Milliseconds as a person reads them: microseconds below one millisecond.
export const ms = (value) => (value < 1 ? `${(value * 1000).toFixed(1)} us` : `${value.toFixed(1)} ms`);
export const ratio = (a, b) => (a / b).toFixed(2);
