// The desktop's own pictures for a script of user actions, from the real main window driven by
// the desktop_pictures tool (tests/web/desktop_pictures.cpp). Each script runs once per process.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { requireFile, root } from '../../../browsers/paths.mjs';
import { decodePng } from '../../../browsers/png.mjs';

const desktopTool = path.resolve(process.env.DESKTOP_PICTURES ?? path.join(root, 'build/default/tests/web/desktop_pictures'));

const runs = new Map();

// steps: e.g. ['amp=100', 'start', 'ticks=180']. Returns the last state's pictures and, for every
// state on the way, the digests of both pictures: { wykres1, wykres2, frames: [{ label, wykres1, wykres2 }] }.
export function desktop(steps) {
  const key = steps.join(' ');
  if (!runs.has(key)) {
    requireFile(desktopTool, 'The desktop picture tool',
      'Build the desktop with `cmake --build --preset default` (or set DESKTOP_PICTURES).');
    const dir = mkdtempSync(path.join(tmpdir(), 'desktop-pictures-'));
    execFileSync(desktopTool, [dir, ...steps], {
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C.UTF-8', XDG_RUNTIME_DIR: dir },
      stdio: ['ignore', 'ignore', 'pipe'],
    });
    const frames = readFileSync(path.join(dir, 'frames.txt'), 'utf8').trim().split('\n').map((line) => {
      const [, label, wykres1, wykres2] = /^(.*) (\w{64}) (\w{64})$/.exec(line);
      return { label, wykres1, wykres2 };
    });
    const picture = (id) => ({ ...decodePng(readFileSync(path.join(dir, `${id}.png`))), file: path.join(dir, `${id}.png`) });
    runs.set(key, { wykres1: picture('wykres1'), wykres2: picture('wykres2'), frames });
  }
  return runs.get(key);
}
