// How often the web edition crosses between the page's script and the WebAssembly per event, in
// Chromium: a hook before the page's scripts wraps every function the module imports (calls into
// the page) and every one it exports (calls into the program) as the module is instantiated. An
// event is a call into the program made while none is running, with every call either way made
// before it returns. The events measured: the start (everything the module is called for while
// the page's start runs), a key on a slider (End on the amplitude), a menu command by its key
// (Alt+S, Start, with the amplitude above zero) and a tick of the run it starts.
import { launchChromium, serveFolder, webBuild } from './common.mjs';

// Runs in the page before its own scripts. window.crossingEvents gets one entry an event:
// { name, in, out }, `name` being the export's as emscripten left it.
function countCrossings() {
  const events = [];
  window.crossingEvents = events;
  let depth = 0;
  let current = null;
  const Instance = WebAssembly.Instance;
  const wrap = (f, onCall) => function (...args) {
    onCall();
    ++depth;
    try {
      return f.apply(this, args);
    } finally {
      --depth;
    }
  };
  WebAssembly.Instance = function (module, imports) {
    const counted = {};
    for (const [space, members] of Object.entries(imports)) {
      counted[space] = {};
      for (const [name, value] of Object.entries(members)) {
        counted[space][name] = typeof value !== 'function' ? value : wrap(value, () => { if (current) ++current.out; });
      }
    }
    const instance = new Instance(module, counted);
    const exports = {};
    for (const [name, value] of Object.entries(instance.exports)) {
      exports[name] = typeof value !== 'function' ? value : wrap(value, () => {
        if (depth === 0) events.push(current = { name, in: 0, out: 0 });
        ++current.in;
      });
    }
    return { exports };
  };
}

const sum = (list) => list.reduce((a, e) => ({ in: a.in + e.in, out: a.out + e.out }), { in: 0, out: 0 });

// { start, sliderKey, menuKey, tick }, each { in, out }: the crossings of that event.
export async function crossingsPerEvent() {
  const server = await serveFolder(process.env.PAGE_DIR ?? webBuild);
  const browser = await launchChromium();
  try {
    const page = await (await browser.newContext({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1 })).newPage();
    await page.addInitScript(countCrossings);
    await page.goto(`${server.origin}/`);
    await page.waitForFunction(() => document.querySelector('#app:not([aria-busy]) [role="slider"]'));
    const taken = () => page.evaluate(() => window.crossingEvents.splice(0));
    const start = sum(await taken());
    // What the page does at idle after its first frame (the decimal separator) is no key's.
    await page.evaluate(() => new Promise((resolve) => requestIdleCallback(() => setTimeout(resolve, 0))));
    await taken();
    await page.focus('[role="slider"][aria-label="Amplituda"]');
    await page.keyboard.press('End');
    const sliderKey = sum(await taken());
    await page.keyboard.press('Alt+KeyS');
    const menuKey = (await taken())[0];
    await page.waitForFunction(() => window.crossingEvents.length >= 3);
    const tick = (await taken())[1];
    return { start, sliderKey, menuKey, tick };
  } finally {
    await browser.close();
    await server.close();
  }
}
