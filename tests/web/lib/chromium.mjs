// Debian's Chromium through playwright-core, headless, a fresh profile for every launch. Keys,
// Alt+letter and touches go through the DevTools protocol (CDP) where Playwright's own would not
// do: its Alt+letter carries no text, and Chromium finds access keys by that text.
import { chromiumPath } from './paths.mjs';
import { decodePng } from './png.mjs';

const ARGS = ['--no-sandbox', '--force-color-profile=srgb', '--disable-gpu', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

async function playwright() {
  try {
    return await import('playwright-core');
  } catch (error) {
    throw new Error(`playwright-core cannot be loaded (${error.code}): run \`npm ci\` in tests/web ` +
      '(tools/dev.sh test does).');
  }
}

export async function launchChromium(extraArgs = []) {
  const { chromium } = await playwright();
  return chromium.launch({ executablePath: chromiumPath, args: [...ARGS, ...extraArgs] });
}

const ALT = 1;

// See lib/browser.mjs for the options and lib/page.mjs for what the tab does.
export async function open({ locale, width, height, scale, touch, report, initScript, offline, clock }) {
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale, locale, hasTouch: touch });
    if (offline) {
      // The network is cut off; the folder's files are answered by the browser itself, as a copy
      // of the page on a computer without a network would be, and nothing else is.
      await context.setOffline(true);
      await context.route('**/*', async (route) => {
        const file = offline.fileFor(route.request().url());
        if (file) await route.fulfill({ status: 200, path: file });
        else await route.abort('internetdisconnected');
      });
    }
    if (initScript) await context.addInitScript(initScript);
    if (clock) await context.clock.install();
    const page = await context.newPage();
    page.on('console', (m) => {
      const { url, lineNumber } = m.location();
      if (m.type() === 'error') report({ kind: 'console', text: `${m.text()} (${url}:${lineNumber})`, url });
    });
    page.on('pageerror', (e) => report({ kind: 'pageerror', text: e.stack ?? String(e) }));
    page.on('request', (r) => report({ kind: 'request', url: r.url() }));
    page.on('requestfailed', (r) => report({ kind: 'failed', url: r.url(), reason: r.failure()?.errorText }));
    page.on('response', (r) => report({ kind: 'response', url: r.url(), status: r.status() }));
    const cdp = await context.newCDPSession(page);
    const key = (type, modifiers, key, code, keyCode, text) => cdp.send('Input.dispatchKeyEvent',
      { type, modifiers, key, code, windowsVirtualKeyCode: keyCode, ...(text && { text, unmodifiedText: text }) });
    const touchAt = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    return {
      engine: 'chromium',
      seesRequests: true,
      goto: (url) => page.goto(url, { waitUntil: 'load' }),
      reload: () => page.reload({ waitUntil: 'load' }),
      evaluate: (source) => page.evaluate(source),
      press: (name) => page.keyboard.press(name),
      async alt(letter) {
        const code = `Key${letter.toUpperCase()}`, keyCode = letter.toUpperCase().charCodeAt(0);
        await key('rawKeyDown', ALT, 'Alt', 'AltLeft', 18);
        await key('keyDown', ALT, letter, code, keyCode, letter);
        await key('keyUp', ALT, letter, code, keyCode);
        await key('keyUp', 0, 'Alt', 'AltLeft', 18);
      },
      click: (x, y) => page.mouse.click(x, y),
      async tap(x, y) {
        await touchAt('touchStart', [{ x, y }]);
        await touchAt('touchEnd', []);
      },
      async drag(from, to, steps = 10) {
        await touchAt('touchStart', [from]);
        for (let i = 1; i <= steps; ++i)
          await touchAt('touchMove', [{ x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps }]);
        await touchAt('touchEnd', []);
      },
      resize: (w, h) => page.setViewportSize({ width: w, height: h }),
      async screenshot(clip) {
        const png = await page.screenshot({ clip, animations: 'disabled', caret: 'hide', timeout: 5000 });
        return { ...decodePng(png), png };
      },
      clock: clock ? context.clock : undefined,
      cookies: () => context.cookies(),
      cdp: () => context.newCDPSession(page),
      close: () => browser.close(),
    };
  } catch (error) {
    await browser.close();
    throw error;
  }
}
