// The picture of the web edition in docs/web-screenshot.png: the page in Chromium at 760 x 560,
// in Polish, two seconds into a run at full amplitude, as the desktop's screenshot shows the
// window. The page's clock is the browser driver's, so that the two seconds are always the same
// 66 ticks and the picture the same pixels. The test web_screenshot_current fails when the page
// no longer shows it.
//   node tools/make/web_screenshot.mjs   (after tools/dev.sh web and npm ci in browsers/)
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { root } from '../../browsers/paths.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { keysOn } from '../../tests/web/lib/app.mjs';

const [WIDTH, HEIGHT] = [760, 560];

// The PNG file's bytes.
export async function webScreenshot() {
  let png;
  await withPage(async (page) => {
    // From here the page's time moves only when it is told to.
    await page.clock().pauseAt(await page.evaluate(() => Date.now() + 1000));
    await keysOn(page, 'Amplituda', 'End');
    await page.alt('s');
    await page.clock().runFor(2000);
    ({ png } = await page.screenshot({ x: 0, y: 0, width: WIDTH, height: HEIGHT }));
  }, { locale: 'pl-PL', viewport: { width: WIDTH, height: HEIGHT }, clock: true });
  return png;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const out = path.join(root, 'docs/web-screenshot.png');
  writeFileSync(out, await webScreenshot());
  console.log(`wrote ${out}`);
}
