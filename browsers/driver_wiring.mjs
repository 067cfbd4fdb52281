// What the drivers over Playwright (chromium.mjs) and Puppeteer (firefox.mjs) wire alike: both
// name the page's events the same and move a mouse the same way, and a finger's drag is the same
// steps whatever sends them.

// What the page does, as report() takes it (page_record.mjs): console errors, page errors,
// requests, failed requests and answers.
export function reportPageEvents(page, report) {
  page.on('console', (m) => {
    if (m.type() !== 'error') return;
    const { url, lineNumber } = m.location() ?? {};
    report({ kind: 'console', text: `${m.text()} (${url}${lineNumber === undefined ? '' : `:${lineNumber}`})`, url });
  });
  page.on('pageerror', (e) => report({ kind: 'pageerror', text: e.stack ?? String(e) }));
  page.on('request', (r) => report({ kind: 'request', url: r.url() }));
  page.on('requestfailed', (r) => report({ kind: 'failed', url: r.url(), reason: r.failure()?.errorText }));
  page.on('response', (r) => report({ kind: 'response', url: r.url(), status: r.status() }));
}

// A finger put down at one point, moved to another in `steps` moves and lifted, through a
// driver's own touch primitives: start(point), move(point), end().
export async function touchDrag(finger, from, to, steps = 10) {
  await finger.start(from);
  for (let i = 1; i <= steps; ++i) await finger.move({ x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps });
  await finger.end();
}

// The left button pressed at one point and released at another, the pointer moved between them
// in steps, on Playwright's or Puppeteer's mouse.
export async function mouseDrag(mouse, from, to, steps = 10) {
  await mouse.move(from.x, from.y);
  await mouse.down();
  await mouse.move(to.x, to.y, { steps });
  await mouse.up();
}
