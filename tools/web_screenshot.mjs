// Renders docs/web-screenshot.png: the page in Debian's headless Chromium, two seconds into a run
// at full amplitude, as the desktop's screenshot shows the window.
//   node tools/web_screenshot.mjs        (after tools/dev.sh web and npm ci in tests/web)
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { alt, keysOn } from '../tests/web/lib/app.mjs';
import { withPage } from '../tests/web/lib/browser.mjs';
import { root } from '../tests/web/lib/paths.mjs';

await withPage(async (page) => {
  await page.setViewportSize({ width: 760, height: 560 });
  await keysOn(page, 'Amplituda', 'End');
  await alt(page, 's');
  await sleep(2000);
  await page.screenshot({ path: path.join(root, 'docs/web-screenshot.png') });
}, { locale: 'pl-PL' });
