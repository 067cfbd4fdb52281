// docs/web-screenshot.png is what the page shows now, pixel for pixel: in Chromium, as the README
// says. Render it again with `node tools/make/web_screenshot.mjs` when the change is meant.
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import test from 'node:test';

import { root } from '../../browsers/paths.mjs';
import { decodePng } from '../../browsers/png.mjs';
import { webScreenshot } from '../../tools/make/web_screenshot.mjs';
import { difference, outputDir } from './lib/pictures.mjs';

test('docs/web-screenshot.png is what the page shows', async () => {
  const committed = path.join(root, 'docs/web-screenshot.png');
  const now = await webScreenshot();
  const differs = difference(decodePng(now), decodePng(readFileSync(committed)));
  if (differs) {
    mkdirSync(outputDir, { recursive: true });
    writeFileSync(path.join(outputDir, 'web-screenshot.png'), now);
  }
  assert.equal(differs, null, `the page no longer shows ${committed}: ${differs}; it shows ` +
    `${path.join(outputDir, 'web-screenshot.png')}. If the change is meant: node tools/make/web_screenshot.mjs`);
});
