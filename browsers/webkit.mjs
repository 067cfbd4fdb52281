// WebKitGTK's MiniBrowser through selenium-webdriver and WebKitWebDriver, which starts the browser
// (--automation) on an Xvfb display that the session starts and ends. The driver has no console
// log, no BiDi and no way to run a script before the page's: the page gets error_hook.mjs's
// script instead (with_page.mjs puts it in), whose record is read here. Its element screenshots
// are black below about row 208: pictures are cut from screenshots of the viewport.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createServer } from 'node:net';

import { driverPackage, miniBrowserPath, webkitDriverPath } from './paths.mjs';
import { drainHook } from './error_hook.mjs';
import { decodePng } from './png.mjs';
import { until } from './wait.mjs';
import { startXvfb } from './xvfb.mjs';

const freePort = () => new Promise((resolve, reject) => {
  const probe = createServer().once('error', reject).listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  });
});

// The driver on a port of its own; a port taken meanwhile by another program makes it end at
// once, and another port is tried.
async function startDriver(env) {
  for (let attempt = 1; ; ++attempt) {
    const port = await freePort();
    const driver = spawn(webkitDriverPath, [`--port=${port}`], { env, stdio: ['ignore', 'pipe', 'pipe'] });
    const ended = once(driver, 'exit').then(() => 'ended');
    const ready = until('WebKitWebDriver to answer', async () => (await fetch(`http://127.0.0.1:${port}/status`)).ok,
      { timeout: 10_000, every: 50 }).then(() => 'ready', (error) => error);
    const first = await Promise.race([ready, ended]);
    if (first === 'ready') return { driver, url: `http://127.0.0.1:${port}` };
    if (first instanceof Error) {
      driver.kill();
      throw first;
    }
    if (attempt === 3) throw new Error(`WebKitWebDriver ended at once on three ports (exit ${driver.exitCode})`);
  }
}

// A glibc locale name for a language tag: pl-PL -> pl_PL.UTF-8. WebKit takes navigator.language
// from the environment's locale, and only from one that is installed.
export const localeName = (tag) => `${tag.replace('-', '_')}.UTF-8`;

// See with_page.mjs for the options and page.mjs for what the tab does.
export async function open({ locale, width, height, scale, touch, report }) {
  // GDK scales an X window by whole numbers only.
  if (!Number.isInteger(scale)) throw new Error(`WebKitGTK under X has no device pixel ratio of ${scale}: whole numbers only`);
  const noTouch = () => {
    throw new Error('WebKitWebDriver turns touch actions into mouse events: WebKit here has no touch input');
  };
  if (touch) noTouch();
  const { Builder, By, Key, Origin } = await driverPackage('selenium-webdriver');
  const KEYS = {
    Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, Space: Key.SPACE, Home: Key.HOME, End: Key.END,
    PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
    ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, Shift: Key.SHIFT, Control: Key.CONTROL,
    Backspace: Key.BACK_SPACE, Delete: Key.DELETE,
  };
  const display = await startXvfb();
  let driver = null, session = null;
  const close = async () => {
    await session?.quit().catch(() => {});
    if (driver && driver.exitCode === null) {
      driver.kill();
      await once(driver, 'exit');
    }
    await display.close();
  };
  try {
    const language = localeName(locale);
    const started = await startDriver({ ...process.env, DISPLAY: display.display, LANG: language, LC_ALL: language, GDK_SCALE: String(scale) });
    driver = started.driver;
    // MiniBrowser's output comes through the driver's; it says when the page's process died.
    let output = '';
    const watch = (d) => {
      output = (output + d).slice(-2000);
      if (/WebProcess CRASHED/.test(output)) {
        report({ kind: 'pageerror', text: `WebKit's page process crashed: ${output.trim().split('\n').slice(-3).join(' | ')}` });
        output = '';
      }
    };
    driver.stdout.on('data', watch);
    driver.stderr.on('data', watch);
    session = await new Builder().usingServer(started.url).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowserPath, args: ['--automation'] },
    }).build();
    const evaluate = (source) => session.executeScript(`return ${source}`);
    // The window's size is the viewport's plus MiniBrowser's own bars; GTK resizes it later. Its
    // toolbar keeps the viewport at least 447 CSS pixels wide.
    const resize = (w, h) => until(`MiniBrowser's viewport to be ${w} x ${h}`, async () => {
      const [innerW, innerH] = await evaluate('[innerWidth, innerHeight]');
      if (innerW === w && innerH === h) return true;
      const outer = await session.manage().window().getRect();
      await session.manage().window().setRect({ x: 0, y: 0, width: outer.width + w - innerW, height: outer.height + h - innerH });
      throw new Error(`it is ${innerW} x ${innerH}`);
    }, { timeout: 5000, every: 100 });
    await resize(width, height);
    const keys = (name) => name.split(/\+(?=.)/).map((k) => KEYS[k] ?? k);
    const drain = () => drainHook(evaluate, report);
    return {
      engine: 'webkit',
      seesRequests: false,
      goto: async (url) => {
        await drain();
        await session.get(url);
      },
      reload: async () => {
        await drain();
        await session.navigate().refresh();
      },
      evaluate,
      async press(name) {
        const held = keys(name), last = held.pop();
        let actions = session.actions();
        for (const k of held) actions = actions.keyDown(k);
        actions = actions.keyDown(last).keyUp(last);
        for (const k of held.reverse()) actions = actions.keyUp(k);
        await actions.perform();
      },
      alt: (letter) => session.actions().keyDown(Key.ALT).keyDown(letter).keyUp(letter).keyUp(Key.ALT).perform(),
      click: (x, y) => session.actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }).press().release().perform(),
      tap: noTouch,
      drag: noTouch,
      resize,
      async screenshot({ x, y, width: w, height: h }) {
        const shot = decodePng(Buffer.from(await session.takeScreenshot(), 'base64'));
        const [left, top, cw, ch] = [x, y, w, h].map((v) => Math.round(v * scale));
        const rgba = Buffer.alloc(cw * ch * 4);
        for (let row = 0; row < ch; ++row)
          shot.rgba.copy(rgba, row * cw * 4, ((top + row) * shot.width + left) * 4, ((top + row) * shot.width + left + cw) * 4);
        return { width: cw, height: ch, rgba };
      },
      cookies: () => session.manage().getCookies(),
      drain,
      // WebKit's own role and accessible name (WebDriver's computed role and label) of the
      // elements at these places in document.querySelectorAll('*').
      async computedRolesAndNames(places) {
        const all = await session.findElements(By.css('*'));
        return Promise.all(places.map(async (i) => ({ role: await all[i].getAriaRole(), name: await all[i].getAccessibleName() })));
      },
      async close() {
        await drain().catch(() => {});
        await close();
      },
    };
  } catch (error) {
    await close();
    throw error;
  }
}
