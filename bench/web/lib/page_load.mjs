// Page load to the first frame on screen: the web edition (build/web, or PAGE_DIR) beside its main
// window as still HTML (still_window.mjs) and a blank page with one canvas (blank_canvas.html),
// each from its own local server (the baseline pages from bench/web/pages), in a fresh browser context every time, taken in turns, each
// once the browser is at rest; with the renderer's processor slowed `throttle` times (the
// DevTools protocol's CPU throttling) where asked. Each load
// gives three times, in milliseconds from the start of the navigation:
//   presented  when the first frame with the canvas and the window's text reached the screen: the
//              browser's own first-contentful-paint, the presentation time of that frame, which
//              counts the frame's paint, raster and composition too;
//   frame      when the first animation frame at which the spring's picture is shown runs its
//              callback (visible, and drawn in full: every pixel opaque): the page is ready and
//              takes keys, the browser has yet to paint it (the frame's own timestamp is when it
//              was due, and a busy page runs its callbacks well after that);
//   document   when the document was made (when the script below runs): what comes before, the
//              renderer's start and the navigation, is the browser's own and about the same for
//              every page.
import { atRest, launchChromium, pages, serveFolder, webBuild } from './common.mjs';
import { stillWindow } from './still_window.mjs';

// Runs in the page before its own scripts: notes the 2d context the page makes for a canvas and
// looks at the picture on every animation frame, without making a context itself.
function watchFirstFrame(name) {
  window.documentMadeMs = performance.now();
  const contexts = new WeakMap();
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    const context = getContext.apply(this, args);
    if (args[0] === '2d' && context) contexts.set(this, context);
    return context;
  };
  const drawnInFull = (canvas) => {
    const context = contexts.get(canvas);
    if (!context) return false;
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    for (let i = 3; i < data.length; i += 4) if (data[i] !== 255) return false;
    return true;
  };
  const look = () => {
    const picture = document.querySelector(`canvas[aria-label="${name}"]`);
    if (picture?.checkVisibility({ visibilityProperty: true }) && drawnInFull(picture)) {
      window.firstFrameMs = performance.now();
      return;
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

async function loadOnce(browser, browserCdp, url, throttle) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1 });
  try {
    const page = await context.newPage();
    await page.addInitScript(watchFirstFrame, 'Sprężyna z kulką');
    await atRest(browserCdp);
    // Only now: the throttling keeps the renderer's processor time up while the page is idle.
    if (throttle > 1) await (await context.newCDPSession(page)).send('Emulation.setCPUThrottlingRate', { rate: throttle });
    await page.goto(url);
    await page.waitForFunction(() => window.firstFrameMs !== undefined &&
      performance.getEntriesByName('first-contentful-paint').length > 0, null, { timeout: 30_000 });
    return await page.evaluate(() => ({
      presented: performance.getEntriesByName('first-contentful-paint')[0].startTime,
      frame: window.firstFrameMs,
      document: window.documentMadeMs,
    }));
  } finally {
    await context.close();
  }
}

// The times of `loads` loads of each, taken in turns:
// { program: [{ presented, frame, document }, ...], still: [...], blank: [...] }, where `still` is
// the main window as still HTML (still_window.mjs).
export async function firstFrames(loads, throttle = 1) {
  const program = await serveFolder(process.env.PAGE_DIR ?? webBuild);
  const blank = await serveFolder(pages);
  const browser = await launchChromium();
  const browserCdp = await browser.newBrowserCDPSession();
  const times = { program: [], still: [], blank: [] };
  let stillPage, still;
  try {
    // Taken from the program's own page, which may fail to start: inside, so all is closed then too.
    stillPage = await stillWindow(browser, `${program.origin}/`);
    still = await serveFolder(stillPage.folder);
    await loadOnce(browser, browserCdp, `${program.origin}/`, throttle);  // the first load also warms the browser itself
    for (let i = 0; i < loads; ++i) {
      times.program.push(await loadOnce(browser, browserCdp, `${program.origin}/`, throttle));
      times.still.push(await loadOnce(browser, browserCdp, `${still.origin}/`, throttle));
      times.blank.push(await loadOnce(browser, browserCdp, `${blank.origin}/blank_canvas.html`, throttle));
    }
  } finally {
    await browser.close();
    await program.close();
    await still?.close();
    await blank.close();
    stillPage?.remove();
  }
  return times;
}
