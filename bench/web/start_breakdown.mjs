// Where the web edition's start goes, from the start of the navigation to its first frame
// (lib/first_frame.mjs) and on to that frame on screen, in Chromium, from a local server, medians
// of several loads each taken once the browser is at rest:
//  - from hooks the page gets before its own scripts: the main window's faces made from their
//    bytes, sprezolin.js fetched, the module's factory (the WebAssembly's base64 decoded, compiled,
//    instantiated) and the program's start (its window built and drawn);
//  - from a trace of the renderer's main thread: the page parsed, the scripts parsed and compiled,
//    style, layout, paint, and the frame's commit.
//   node bench/web/start_breakdown.mjs [loads]
import { setTimeout as sleep } from 'node:timers/promises';

import { atRest, launchChromium, median, serveFolder, webBuild } from './lib/common.mjs';
import { SPRING_PICTURE, watchFirstFrame } from './lib/first_frame.mjs';

const LOADS = Number(process.argv[2] ?? 9);

// Runs in the page before its own scripts.
function hooks() {
  const spent = {};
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
  window.documentMadeMs = performance.now();
  const fonts = document.fonts;
  const addFace = fonts.add;
  fonts.add = timed('faces', addFace.bind(fonts));
  window.FontFace = timed('faces', window.FontFace);
  window.atob = timed('base64', window.atob);
  WebAssembly.Module = timed('compile', WebAssembly.Module);
  WebAssembly.Instance = timed('instantiate', WebAssembly.Instance);
  let factory;
  Object.defineProperty(window, 'createSprezolin', {
    configurable: true,
    get: () => factory,
    set: (f) => {
      spent.programScriptRunMs = performance.now();
      factory = (...args) => {
        const instance = timed('factory', f)(...args);
        instance._sprezolin_start = timed('start', instance._sprezolin_start);
        return instance;
      };
    },
  });
}

const MAIN_THREAD = {
  'parse HTML': ['ParseHTML'],
  'parse and compile scripts': ['V8.ParseProgram', 'V8.ParseFunction', 'V8.CompileCode', 'V8.CompileLazy', 'v8.compile'],
  style: ['UpdateLayoutTree'],
  layout: ['Layout'],
  paint: ['Paint', 'PrePaint', 'Layerize'],
  commit: ['Commit'],
};

async function loadOnce(browser, browserCdp, url) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1 });
  try {
    const page = await context.newPage();
    await page.addInitScript(hooks);
    await page.addInitScript(watchFirstFrame, SPRING_PICTURE);
    await atRest(browserCdp);
    await browser.startTracing(page, { categories: ['devtools.timeline', 'v8', 'disabled-by-default-v8.compile', 'blink.user_timing',
      'loading'] });
    await page.goto(url);
    await page.waitForFunction(() => window.firstFrameMs !== undefined &&
      performance.getEntriesByName('first-contentful-paint').length > 0);
    await sleep(100);
    const { traceEvents } = JSON.parse((await browser.stopTracing()).toString());
    const seen = await page.evaluate(() => {
      const script = performance.getEntriesByType('resource').find((r) => r.name.endsWith('/sprezolin.js'));
      return {
        ...window.startSpent,
        document: window.documentMadeMs,
        pageCame: performance.getEntriesByType('navigation')[0].responseEnd,
        scriptAsked: script.fetchStart,
        scriptCame: script.responseEnd,
        frame: window.firstFrameMs,
        presented: performance.getEntriesByName('first-contentful-paint')[0].startTime,
      };
    });
    // The trace's clock is in microseconds of its own; the renderer's main thread names itself.
    const main = traceEvents.find((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain' &&
      traceEvents.some((x) => x.pid === e.pid && x.tid === e.tid && x.name === 'ParseHTML'));
    const navigation = traceEvents.filter((e) => e.name === 'navigationStart' && e.pid === main.pid).at(-1);
    const end = traceEvents.find((e) => e.name === 'firstContentfulPaint' && e.pid === main.pid).ts;
    for (const [what, names] of Object.entries(MAIN_THREAD)) {
      seen[what] = traceEvents.filter((e) => e.pid === main.pid && e.tid === main.tid && names.includes(e.name) &&
        e.ts >= navigation.ts && e.ts < end).reduce((sum, e) => sum + (e.dur ?? 0) / 1000, 0);
    }
    return seen;
  } finally {
    await context.close();
  }
}

const server = await serveFolder(process.env.PAGE_DIR ?? webBuild);
const browser = await launchChromium();
const loads = [];
try {
  const browserCdp = await browser.newBrowserCDPSession();
  await loadOnce(browser, browserCdp, `${server.origin}/`);
  for (let i = 0; i < LOADS; ++i) loads.push(await loadOnce(browser, browserCdp, `${server.origin}/`));
} finally {
  await browser.close();
  await server.close();
}
const m = (key) => median(loads.map((l) => l[key] ?? 0)).toFixed(1);
console.log(`the start of the web edition in Chromium, medians of ${LOADS} loads, in ms`);
console.log(`  on the clock, from the start of the navigation: index.html come at ${m('pageCame')}, the document made at ` +
  `${m('document')}, sprezolin.js asked for at ${m('scriptAsked')}, come at ${m('scriptCame')}, run at ${m('programScriptRunMs')}; ` +
  `the first frame at ${m('frame')}, on screen at ${m('presented')}`);
console.log(`  in the page's script: the main window's faces ${m('faces')}; the module's factory ${m('factory')}, of which ` +
  `base64 ${m('base64')}, compile ${m('compile')}, instantiate ${m('instantiate')}; the program's start ${m('start')}`);
console.log(`  on the main thread: ${Object.keys(MAIN_THREAD).map((what) => `${what} ${m(what)}`).join(', ')}`);
