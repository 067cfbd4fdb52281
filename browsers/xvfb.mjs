// An X display of our own for a browser that needs one (WebKitGTK's MiniBrowser): Xvfb on the
// first free display number, which it picks itself (-displayfd), ended with the session. A window
// may be larger than its screen: WebKit draws and shoots it whole.
import { spawn } from 'node:child_process';
import { once } from 'node:events';

import { xvfbPath } from './paths.mjs';

export async function startXvfb() {
  const server = spawn(xvfbPath, ['-displayfd', '1', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp', '-noreset'],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  let errors = '';
  server.stderr.on('data', (d) => { errors += d; });
  const number = await new Promise((resolve, reject) => {
    server.stdout.once('data', (d) => resolve(String(d).trim()));
    server.once('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it had a display: ${errors.trim()}`)));
  });
  return {
    display: `:${number}`,
    async close() {
      if (server.exitCode !== null) return;
      server.kill();
      await once(server, 'exit');
    },
  };
}
