// What the browser benchmarks share: the browser tests' server and Chromium, medians, ratios.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

export { launchChromium } from '../../browsers/with_page.mjs';
export { root, webBuild, requireFile } from '../../browsers/paths.mjs';

export const here = path.dirname(fileURLToPath(import.meta.url));

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// Chromium's processes with their processor time (cpuTime, in seconds), through a browser
// session's SystemInfo domain.
export const chromiumProcesses = async (browserCdp) => (await browserCdp.send('SystemInfo.getProcessInfo')).processInfo;

// Milliseconds as a person reads them: microseconds below one millisecond.
export const ms = (value) => (value < 1 ? `${(value * 1000).toFixed(1)} us` : `${value.toFixed(1)} ms`);
export const ratio = (a, b) => (a / b).toFixed(2);

// A folder served by static_server.mjs in a process of its own: { origin, close }.
export async function serveFolder(folder) {
  const server = spawn(process.execPath, [path.join(here, 'static_server.mjs'), folder], { stdio: ['ignore', 'pipe', 'inherit'] });
  const [origin] = await once(createInterface({ input: server.stdout }), 'line');
  return {
    origin,
    close: async () => {
      server.kill();
      await once(server, 'exit');
    },
  };
}
