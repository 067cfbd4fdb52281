// Renders docs/web-screenshot.png (tests/web/lib/web_screenshot.mjs says what it shows); the test
// web_screenshot_current fails when the page no longer shows it.
//   node tools/web_screenshot.mjs        (after tools/dev.sh web and npm ci in browsers/)
import { writeFileSync } from 'node:fs';
import path from 'node:path';

import { root } from '../browsers/paths.mjs';
import { webScreenshot } from '../tests/web/lib/web_screenshot.mjs';

const out = path.join(root, 'docs/web-screenshot.png');
writeFileSync(out, await webScreenshot());
console.log(`wrote ${out}`);
