// Firefox ESR through puppeteer-core over WebDriver BiDi, headless, a fresh profile for every
// launch. The browser's language is set by its preferences, the viewport by BiDi.
import { mouseDrag, reportPageEvents, touchDrag } from './driver_wiring.mjs';
import { drainHook, loadsHookScript } from './error_hook.mjs';
import { driverPackage, firefoxPath } from './paths.mjs';
import { decodePng } from './png.mjs';

// Puppeteer's names for what its BiDi keyboard knows by another.
const KEY = { Space: ' ' };

// See with_page.mjs for the options and page.mjs for what the tab does.
export async function open({ locale, width, height, scale, touch, report, initScript, offline, from }) {
  const prefs = { 'intl.accept_languages': locale, 'intl.locale.requested': locale };
  // Cut off from the network by the namespace the test runs in (with_page.mjs), Firefox notices
  // it only when it may go offline by itself; it answers 127.0.0.1 all the same.
  if (offline) prefs['network.manage-offline-status'] = true;
  const browser = await (await driverPackage('puppeteer-core')).default.launch({
    browser: 'firefox', executablePath: firefoxPath, headless: true, extraPrefsFirefox: prefs,
  });
  try {
    // A page of its own: the first window's document does not have the focus.
    const page = await browser.newPage();
    let viewport = { width, height, deviceScaleFactor: scale, hasTouch: touch };
    const setViewport = (changes) => page.setViewport(viewport = { ...viewport, ...changes });
    await setViewport({});
    // A window opened by the driver may keep the keyboard in its address bar until the page is
    // clicked; the click goes to the empty page, before the page under test takes the focus.
    await page.mouse.click(1, 1);
    // Firefox reports the refusals of the page's security policy as page errors.
    reportPageEvents(page, report);
    if (initScript) await page.evaluateOnNewDocument(initScript);
    // BiDi reports no requests for file:// addresses: the hook notes the loads there.
    if (from === 'folder') await page.evaluateOnNewDocument(loadsHookScript);
    const evaluate = (source) => page.evaluate(source);
    const drain = () => (from === 'folder' ? drainHook(evaluate, report) : undefined);
    const press = async (name) => {
      const keys = name.split(/\+(?=.)/).map((k) => KEY[k] ?? k);
      for (const k of keys.slice(0, -1)) await page.keyboard.down(k);
      await page.keyboard.press(keys.at(-1));
      for (const k of keys.slice(0, -1).reverse()) await page.keyboard.up(k);
    };
    return {
      engine: 'firefox',
      seesRequests: true,
      goto: async (url) => {
        await drain();
        await page.goto(url, { waitUntil: 'load' });
      },
      reload: async () => {
        await drain();
        await page.reload({ waitUntil: 'load' });
      },
      evaluate,
      drain,
      press,
      alt: (letter) => press(`Alt+${letter}`),
      click: (x, y) => page.mouse.click(x, y),
      // BiDi's touch actions reach the page as touch and pointer events, but Firefox takes no
      // touch override: navigator.maxTouchPoints stays 0 and there is no ontouchstart.
      tap: (x, y) => page.touchscreen.tap(x, y),
      drag: (from, to) => touchDrag({
        start: ({ x, y }) => page.touchscreen.touchStart(x, y),
        move: ({ x, y }) => page.touchscreen.touchMove(x, y),
        end: () => page.touchscreen.touchEnd(),
      }, from, to),
      mouseDrag: (from, to) => mouseDrag(page.mouse, from, to),
      resize: (w, h) => setViewport({ width: w, height: h }),
      rescale: (s) => setViewport({ deviceScaleFactor: s }),
      screenshot: async (clip) => decodePng(Buffer.from(await page.screenshot({ clip }))),
      cookies: () => browser.cookies(),
      // The elements Firefox's accessibility tree gives this role (and name), as BiDi's
      // accessibility locator finds them: their places in document.querySelectorAll('*').
      async accessible(role, name) {
        const found = await page.$$(`::-p-aria([role=${JSON.stringify(role)}]${name === undefined ? '' : `[name=${JSON.stringify(name)}]`})`);
        const places = await page.evaluate((...elements) => {
          const all = [...document.querySelectorAll('*')];
          return elements.map((el) => all.indexOf(el));
        }, ...found);
        await Promise.all(found.map((handle) => handle.dispose()));
        return places;
      },
      async close() {
        await drain()?.catch(() => {});
        await browser.close();
      },
    };
  } catch (error) {
    await browser.close();
    throw error;
  }
}
