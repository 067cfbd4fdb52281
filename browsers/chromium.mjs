// Debian's Chromium through playwright-core, headless, a fresh profile for every launch. Keys,
// Alt+letter, key events exactly as a keyboard sends them and touches go through the DevTools
// protocol (CDP) where Playwright's own would not do: its Alt+letter carries no text, and
// Chromium finds access keys by that text.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { mouseDrag, reportPageEvents, touchDrag } from './driver_wiring.mjs';
import { chromiumPath, driverPackage } from './paths.mjs';
import { decodePng } from './png.mjs';

const ARGS = ['--no-sandbox', '--force-color-profile=srgb', '--disable-gpu', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

export async function launchChromium(extraArgs = []) {
  const { chromium } = await driverPackage('playwright-core');
  return chromium.launch({ executablePath: chromiumPath, args: [...ARGS, ...extraArgs] });
}

// A context of its own in a fresh browser, as a private window has it.
async function passing(options) {
  const browser = await launchChromium();
  try {
    return { context: await browser.newContext(options), close: () => browser.close() };
  } catch (error) {
    await browser.close();
    throw error;
  }
}

// The browser with a profile of its own on disk, as an installed browser has it: a page can be
// installed only there, not in a private window.
async function withProfile(options) {
  const profile = mkdtempSync(path.join(tmpdir(), 'sprezolin-chromium-'));
  const { chromium } = await driverPackage('playwright-core');
  try {
    const context = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath, args: ARGS, ...options });
    return {
      context,
      async close() {
        await context.close();
        rmSync(profile, { recursive: true, force: true });
      },
    };
  } catch (error) {
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }
}

const [ALT, CTRL] = [1, 2];
// Windows' virtual key codes, which Chromium's key events carry beside key and code.
const KEY_CODES = { AltLeft: 18, AltRight: 18, ControlLeft: 17 };
const keyCodeOf = (code) => KEY_CODES[code] ?? /^Key([A-Z])$/.exec(code)?.[1].charCodeAt(0);

// See with_page.mjs for the options and page.mjs for what the tab does.
export async function open({ locale, width, height, scale, touch, report, initScript, offline, clock, persistent }) {
  const options = { viewport: { width, height }, deviceScaleFactor: scale, locale, hasTouch: touch };
  const { context, close } = await (persistent ? withProfile(options) : passing(options));
  try {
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
    const page = context.pages()[0] ?? await context.newPage();
    reportPageEvents(page, report);
    const cdp = await context.newCDPSession(page);
    // One key event as a keyboard sends it: the key, the physical key (code) and the modifiers
    // held. A key that types a character carries it as its text. The protocol has no AltGraph.
    const keyEvent = ({ type, key, code, alt = false, ctrl = false }) => {
      const typed = key.length === 1 ? key : undefined;
      return cdp.send('Input.dispatchKeyEvent', {
        type: type === 'keyup' ? 'keyUp' : typed ? 'keyDown' : 'rawKeyDown', modifiers: (alt ? ALT : 0) | (ctrl ? CTRL : 0),
        key, code, windowsVirtualKeyCode: keyCodeOf(code), ...(typed && type === 'keydown' && { text: typed, unmodifiedText: typed }),
      });
    };
    const touchAt = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    return {
      engine: 'chromium',
      seesRequests: true,
      goto: (url) => page.goto(url, { waitUntil: 'load' }),
      reload: () => page.reload({ waitUntil: 'load' }),
      evaluate: (source) => page.evaluate(source),
      press: (name) => page.keyboard.press(name),
      async alt(letter) {
        const pressed = { key: letter, code: `Key${letter.toUpperCase()}`, alt: true };
        await keyEvent({ type: 'keydown', key: 'Alt', code: 'AltLeft', alt: true });
        await keyEvent({ type: 'keydown', ...pressed });
        await keyEvent({ type: 'keyup', ...pressed });
        await keyEvent({ type: 'keyup', key: 'Alt', code: 'AltLeft' });
      },
      keyEvent,
      click: (x, y) => page.mouse.click(x, y),
      async tap(x, y) {
        await touchAt('touchStart', [{ x, y }]);
        await touchAt('touchEnd', []);
      },
      drag: (from, to) => touchDrag({
        start: (point) => touchAt('touchStart', [point]),
        move: (point) => touchAt('touchMove', [point]),
        end: () => touchAt('touchEnd', []),
      }, from, to),
      async pinch({ x, y }, from, to, steps = 10) {
        const fingers = (apart) => [{ x: x - apart, y, id: 0 }, { x: x + apart, y, id: 1 }];
        await touchAt('touchStart', fingers(from));
        for (let i = 1; i <= steps; ++i) await touchAt('touchMove', fingers(from + (to - from) * i / steps));
        await touchAt('touchEnd', []);
      },
      mouseDrag: (from, to) => mouseDrag(page.mouse, from, to),
      resize: (w, h) => page.setViewportSize({ width: w, height: h }),
      async screenshot(clip) {
        const png = await page.screenshot({ clip, animations: 'disabled', caret: 'hide', timeout: 5000 });
        return { ...decodePng(png), png };
      },
      clock: clock ? context.clock : undefined,
      cookies: () => context.cookies(),
      cdp: () => context.newCDPSession(page),
      close,
    };
  } catch (error) {
    await close();
    throw error;
  }
}
