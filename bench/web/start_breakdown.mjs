// Where the web edition's start goes, from the start of the navigation to its first frame
// (lib/first_frame.mjs), in Chromium, from a local server, medians of several loads each taken
// once the browser is at rest:
//  - on the clock, from hooks the page gets before its own scripts, in loads of their own: when
//    index.html and sprezolin.js came, when sprezolin.js ran, when the start began (the end of the
//    body, parsed.js), the first frame; and what the start spent: the main window's faces made
//    from their bytes, the module's factory (compiled and instantiated), the program handling the
//    start in the module, the page applying the batch it answered with (its window built, laid out
//    and placed);
//  - from traced loads, what the renderer's main thread did up to the first frame on screen: the
//    page parsed, the scripts parsed and compiled, the WebAssembly functions compiled on their
//    first call (V8 compiles the module's functions lazily, on the page's thread, whatever the
//    way it was compiled), style, layout, paint, the frame's commit; and how long the thread
//    stood idle meanwhile (waiting for sprezolin.js, which the browser streams and compiles in
//    the background only once the thread has taken its response).
//   node bench/web/start_breakdown.mjs [loads]
import { setTimeout as sleep } from 'node:timers/promises';

import { atRest, launchChromium, median, serveFolder, webBuild } from './lib/common.mjs';
import { SPRING_PICTURE, watchFirstFrame } from './lib/first_frame.mjs';

const LOADS = Number(process.argv[2] ?? 9);

// Runs in the page before its own scripts.
function hooks() {
  const spent = {};
  const at = {};
  const add = (what, ms) => { spent[what] = (spent[what] ?? 0) + ms; };
  const timed = (what, f) => function (...args) {
    const start = performance.now();
    try {
      return new.target ? Reflect.construct(f, args) : f.apply(this, args);
    } finally {
      add(what, performance.now() - start);
    }
  };
  window.startSpent = spent;
  window.startAt = at;
  at.document = performance.now();
  const fonts = document.fonts;
  fonts.add = timed('faces', fonts.add.bind(fonts));
  window.FontFace = timed('faces', window.FontFace);
  WebAssembly.Module = timed('compile', WebAssembly.Module);
  WebAssembly.Instance = timed('instantiate', WebAssembly.Instance);
  document.addEventListener('sprezolin-parsed', () => { at.startBegan = performance.now(); }, { capture: true, once: true });
  // The start's end: the page says it is no longer busy once the program's batch is applied.
  const removeAttribute = Element.prototype.removeAttribute;
  Element.prototype.removeAttribute = function (name) {
    if (name === 'aria-busy' && at.startEnded === undefined) at.startEnded = performance.now();
    return removeAttribute.call(this, name);
  };
  let factory;
  Object.defineProperty(window, 'createSprezolin', {
    configurable: true,
    get: () => factory,
    set: (f) => {
      at.programScriptRan = performance.now();
      factory = (...args) => {
        const instance = timed('factory', f)(...args);
        const start = instance._sprezolin_start;
        instance._sprezolin_start = function (...startArgs) {
          const begin = performance.now();
          try {
            return start.apply(this, startArgs);
          } finally {
            at.handledAt = performance.now();
            add('handled', at.handledAt - begin);
          }
        };
        return instance;
      };
    },
  });
}

const MAIN_THREAD = {
  'parse HTML': ['ParseHTML'],
  'parse and compile scripts': ['V8.ParseProgram', 'V8.ParseFunction', 'V8.CompileCode', 'V8.CompileLazy', 'v8.compile'],
  'WebAssembly compiled on first call': ['wasm.CompileLazy'],
  style: ['UpdateLayoutTree'],
  layout: ['Layout'],
  paint: ['Paint', 'PrePaint', 'Layerize'],
  commit: ['Commit'],
};

async function newPage(browser, browserCdp) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  await page.addInitScript(hooks);
  await page.addInitScript(watchFirstFrame, SPRING_PICTURE);
  await atRest(browserCdp);
  return { context, page };
}

// The clock's marks and what the start spent, in milliseconds from the start of the navigation.
async function clockedLoad(browser, browserCdp, url) {
  const { context, page } = await newPage(browser, browserCdp);
  try {
    await page.goto(url);
    await page.waitForFunction(() => window.firstFrameMs !== undefined);
    return await page.evaluate(() => {
      const script = performance.getEntriesByType('resource').find((r) => r.name.endsWith('/sprezolin.js'));
      const { startAt: at, startSpent: spent } = window;
      return {
        ...spent, ...at,
        applied: at.startEnded - at.handledAt,
        pageCame: performance.getEntriesByType('navigation')[0].responseEnd,
        scriptCame: script.responseEnd,
        frame: window.firstFrameMs,
      };
    });
  } finally {
    await context.close();
  }
}

// The main thread's time on each kind of work from the navigation to the first frame on screen.
async function tracedLoad(browser, browserCdp, url) {
  const { context, page } = await newPage(browser, browserCdp);
  try {
    await browser.startTracing(page, { categories: ['devtools.timeline', 'v8', 'disabled-by-default-v8.compile', 'v8.wasm', 'blink.user_timing', 'loading', 'toplevel'] });
    await page.goto(url);
    await page.waitForFunction(() => window.firstFrameMs !== undefined && performance.getEntriesByName('first-contentful-paint').length > 0);
    await sleep(100);
    const { traceEvents } = JSON.parse((await browser.stopTracing()).toString());
    // The trace's clock is in microseconds of its own; the renderer's main thread names itself.
    const main = traceEvents.find((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain' &&
      traceEvents.some((x) => x.pid === e.pid && x.tid === e.tid && x.name === 'ParseHTML'));
    const navigation = traceEvents.filter((e) => e.name === 'navigationStart' && e.pid === main.pid).at(-1);
    const end = traceEvents.find((e) => e.name === 'firstContentfulPaint' && e.pid === main.pid).ts;
    const onMain = traceEvents.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ts >= navigation.ts && e.ts < end);
    const spent = {};
    for (const [what, names] of Object.entries(MAIN_THREAD)) {
      spent[what] = onMain.filter((e) => names.includes(e.name)).reduce((sum, e) => sum + (e.dur ?? 0) / 1000, 0);
    }
    // Idle: from the navigation's start to the first frame on screen, the time no task ran, counted
    // from the first task of the new document (before it the old one's renderer is still at work).
    const tasks = onMain.filter((e) => e.name === 'ThreadControllerImpl::RunTask' && e.ph === 'X').sort((a, b) => a.ts - b.ts);
    let [idle, busyUntil] = [0, tasks[0]?.ts ?? end];
    for (const task of tasks) {
      idle += Math.max(0, task.ts - busyUntil) / 1000;
      busyUntil = Math.max(busyUntil, task.ts + task.dur);
    }
    spent.idle = idle + Math.max(0, end - busyUntil) / 1000;
    return spent;
  } finally {
    await context.close();
  }
}

const server = await serveFolder(process.env.PAGE_DIR ?? webBuild);
const browser = await launchChromium();
const clocked = [];
const traced = [];
try {
  const browserCdp = await browser.newBrowserCDPSession();
  await clockedLoad(browser, browserCdp, `${server.origin}/`);
  for (let i = 0; i < LOADS; ++i) {
    clocked.push(await clockedLoad(browser, browserCdp, `${server.origin}/`));
    traced.push(await tracedLoad(browser, browserCdp, `${server.origin}/`));
  }
} finally {
  await browser.close();
  await server.close();
}
const m = (list, key) => median(list.map((l) => l[key] ?? 0)).toFixed(1);
console.log(`the start of the web edition in Chromium, medians of ${LOADS} loads, in ms`);
console.log(`  on the clock, from the start of the navigation: index.html come at ${m(clocked, 'pageCame')}, the document made at ` +
  `${m(clocked, 'document')}, sprezolin.js come at ${m(clocked, 'scriptCame')} and run at ${m(clocked, 'programScriptRan')}, ` +
  `the start begun at ${m(clocked, 'startBegan')} and ended at ${m(clocked, 'startEnded')}; the first frame at ${m(clocked, 'frame')}`);
console.log(`  spent: the main window's faces ${m(clocked, 'faces')}; the module's factory ${m(clocked, 'factory')}, of which ` +
  `compile ${m(clocked, 'compile')}, instantiate ${m(clocked, 'instantiate')}; the program handling the start ${m(clocked, 'handled')}, ` +
  `the page applying its batch ${m(clocked, 'applied')}`);
console.log(`  on the main thread, traced, up to the first frame on screen: ${Object.keys(MAIN_THREAD).map((what) => `${what} ${m(traced, what)}`).join(', ')}; ` +
  `idle ${m(traced, 'idle')}`);
