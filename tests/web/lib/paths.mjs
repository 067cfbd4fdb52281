// Where the tests find what they need; each missing piece fails with what to do about it.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../../..');
export const webBuild = path.resolve(process.env.SPREZOLIN_WEB_BUILD ?? path.join(root, 'build/web'));
export const desktopTool = path.resolve(
  process.env.DESKTOP_PICTURES ?? path.join(root, 'build/default/tests/web/desktop_pictures'));
export const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';
export const outputDir = path.resolve(process.env.WEB_TEST_OUTPUT ?? path.join(root, 'build/web-test-output'));

export function requireFile(file, what, remedy) {
  if (!existsSync(file)) throw new Error(`${what} is missing: ${file} does not exist. ${remedy}`);
}

export function requireEnvironment() {
  requireFile(path.join(webBuild, 'index.html'), 'The web edition',
    'Build it with `bash tools/dev.sh web` (or set SPREZOLIN_WEB_BUILD to its folder).');
  requireFile(chromiumPath, 'Chromium', 'Install Debian\'s package: `apt-get install chromium`.');
  requireFile(desktopTool, 'The desktop picture tool',
    'Build the desktop with `cmake --build --preset default` (or set DESKTOP_PICTURES).');
}
