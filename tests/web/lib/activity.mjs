// What the page has painted and what it has set itself to do, for the tests that show that
// nothing happens any more (after a run, while a run is paused, after Koniec) without waiting a
// guessed time: once the page has no timer set, nothing but the user can make it paint again.
import { until } from '../../../browsers/wait.mjs';

// Runs in the page before its own scripts: counts what is painted on canvases (which goes on
// where a canvas no longer in the page is still drawn on) and keeps the timers the page has set
// that have neither fired nor been cleared: timeouts, idle callbacks and intervals.
export function watchActivity() {
  window.paints = 0;
  for (const name of ['putImageData', 'drawImage']) {
    const paint = CanvasRenderingContext2D.prototype[name];
    CanvasRenderingContext2D.prototype[name] = function (...args) {
      ++window.paints;
      return paint.apply(this, args);
    };
  }
  // WebKit's driver sets a timeout of the page's for each script it runs there, and clears it
  // when the script is done: there the set is never empty while a script of the test looks at
  // it, and what tells is whether it has been empty since the last look (timersDone).
  const set = new Set();
  const forget = (key) => {
    set.delete(key);
    if (set.size === 0) window.timersDone = true;
  };
  const track = (start, stop, repeats) => {
    const [begin, end] = [window[start], window[stop]];
    if (!begin) return;
    window[start] = (callback, ...rest) => {
      // Forgotten once its callback has run, so that a timer that sets the next one while it
      // fires, as the run timer does, never leaves the set empty.
      const id = begin.call(window, (...args) => {
        try {
          return callback(...args);
        } finally {
          if (!repeats) forget(`${start} ${id}`);
        }
      }, ...rest);
      set.add(`${start} ${id}`);
      return id;
    };
    window[stop] = (id) => {
      forget(`${start} ${id}`);
      return end.call(window, id);
    };
  };
  track('setTimeout', 'clearTimeout', false);
  track('requestIdleCallback', 'cancelIdleCallback', false);
  track('setInterval', 'clearInterval', true);
  window.timersDone = true;
  Object.defineProperty(window, 'timersSet', { get: () => set.size });
}

export const paints = (page) => page.evaluate(() => window.paints);

// Waits until every timer the page has set has fired or been cleared: a timer that runs on keeps
// one set for good.
export async function untilNoTimerSet(page, what, timeout = 5000) {
  await page.evaluate(() => { window.timersDone = false; });
  await until(`${what}: the page to have no timer set`, () => page.evaluate(() => {
    const done = window.timersDone || window.timersSet === 0;
    window.timersDone = false;
    return done;
  }), { timeout });
}
