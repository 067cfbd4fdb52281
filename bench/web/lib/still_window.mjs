// The first-frame floor: the main window as still HTML, the least a page can do to show it. The
// window's elements as the program made them, taken from the page once it has started, with the
// page's style sheet and the main window's faces; no program, and each canvas gets one flat
// picture. A load of this page is what the web edition's first frame cannot beat: beside the
// blank page it shows how much of the first-frame budget the window itself takes, before any of
// the program's own work.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { launchChromium, root, serveFolder, webBuild } from './common.mjs';

// Writes the page into a new folder, from the web edition (build/web, or PAGE_DIR) as Chromium
// shows it: { folder, remove }.
export async function stillWindow() {
  const program = await serveFolder(process.env.PAGE_DIR ?? webBuild);
  const browser = await launchChromium();
  let app;
  try {
    const page = await (await browser.newContext({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1 })).newPage();
    await page.goto(`${program.origin}/`);
    await page.waitForFunction(() => !document.getElementById('app').hasAttribute('aria-busy'));
    app = await page.evaluate(() => document.getElementById('app').outerHTML);
  } finally {
    await browser.close();
    await program.close();
  }
  const css = readFileSync(path.join(root, 'web', 'page.css'), 'utf8');
  const faces = readFileSync(path.join(root, 'web', 'fonts', 'main-window.js'), 'utf8');
  const folder = mkdtempSync(path.join(tmpdir(), 'sprezolin-still-window-'));
  writeFileSync(path.join(folder, 'index.html'), `<!doctype html>
<html lang="pl"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>Still window</title><link rel="icon" href="data:,">
<style>${css}</style>
<script>
const page = { bytesFromBase64: (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0)) };
${faces}
</script>
</head><body>${app}<div id="dialogs"></div>
<script>
for (const canvas of document.querySelectorAll('canvas')) {
  const context = canvas.getContext('2d');
  const picture = context.createImageData(canvas.width, canvas.height);
  picture.data.fill(255);
  context.putImageData(picture, 0, 0);
}
</script>
</body></html>
`);
  return { folder, remove: () => rmSync(folder, { recursive: true, force: true }) };
}
