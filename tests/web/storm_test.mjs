// A seeded storm of user events, as the desktop's key storm (tests/e2e/key_storm_test.py): its
// keys, and clicks anywhere in the main window and in an open dialog, 0-100 ms apart. Every 25
// events an open dialog is closed by its close box, as a window manager would; Koniec may end
// the program, which then starts again and the storm goes on. Afterwards the menu's access keys
// still work. Any console error or page error fails it (the harness), so does the failure notice.
//   SEED=<n> node --test tests/web/storm_test.mjs   replays one storm
import assert from 'node:assert/strict';
import test from 'node:test';

import { until } from '../../browsers/wait.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { controlsFree, menuItem } from './lib/app.mjs';

const SEED = Number(process.env.SEED ?? 2);
const EVENTS = 400;
const KEYS = ['Tab', 'Shift+Tab', 'ArrowLeft', 'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown', 'ArrowUp',
  'ArrowDown', 'alt+s', 'alt+p', 'alt+k', 'alt+m', 'o', 'p', 'Enter', 'Escape', 'Space'];
const CLICKS = 5;  // of every KEYS.length + CLICKS events, this many are clicks
const ENDED = 'Program Sprezolin został zakończony.';

// mulberry32: a small generator whose sequence depends on the seed alone.
function generator(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// The whole storm from the seed, before it starts: the same events whatever the page does.
function storm(seed) {
  const random = generator(seed);
  return Array.from({ length: EVENTS }, () => {
    const pick = Math.floor(random() * (KEYS.length + CLICKS));
    const pause = random() * 100;
    if (pick < KEYS.length) return { key: KEYS[pick], pause };
    return { click: random() < 0.5 ? 'window' : 'dialog', x: random(), y: random(), pause };
  });
}

const describe = (e) => (e.key ?? `click in the ${e.click} at (${e.x.toFixed(2)}, ${e.y.toFixed(2)})`);
const openDialog = (page) => page.role('dialog').or(page.role('alertdialog'));
const mainWindow = (page) => page.role('menubar').parent();

async function send(page, event) {
  if (event.key?.startsWith('alt+')) return page.alt(event.key.slice(4));
  if (event.key) return page.press(event.key);
  // The dialog's box when one is open, else the main window's: a press and release there.
  const target = event.click === 'dialog' && (await openDialog(page).count()) > 0 ? openDialog(page) : mainWindow(page);
  const box = await target.first().box();
  if (box) await page.click(box.x + event.x * box.width, box.y + event.y * box.height);
}

// Closes whatever dialogs are open by their close boxes, top one first.
async function closeDialogs(page) {
  for (let open = await page.role('button', 'Zamknij').all(); open.length > 0; open = await page.role('button', 'Zamknij').all())
    await open.at(-1).click(3000);
}

const whenStarted = (page) => page.role('slider', 'Masa').waitFor('visible', 10_000);

test(`a storm of ${EVENTS} keys and clicks (seed ${SEED}) leaves the menu's access keys working`, () => {
  const sent = [];
  let starts = 1;
  return withPage(async (page, { reported }) => {
    await whenStarted(page);
    for (const [i, event] of storm(SEED).entries()) {
      if (i % 25 === 0) {
        await closeDialogs(page);
        await controlsFree(page);  // throws when Start and the sliders disagree
      }
      sent.push(describe(event));
      await send(page, event);
      await new Promise((resolve) => setTimeout(resolve, event.pause));
      // Stops at the first report, so that the last events listed are the ones that led to it.
      assert.equal((await reported()).length, 0, 'the page reported a problem');
      assert.equal(await page.role('alert').visible(), false, 'the page shows its failure notice');
      if (await page.text(ENDED).visible()) {
        // Koniec, from the menu bar's keyboard mode or a click on it: the program starts again.
        await page.reload();
        await whenStarted(page);
        ++starts;
      }
    }
    await closeDialogs(page);
    await page.press('Escape', 'Escape');
    await page.alt('m');
    await until('Alt+M to open the help drop-down', () => menuItem(page, 'Opis programu').visible(), { timeout: 3000 });
    await page.press('Escape', 'Escape');
    await page.alt('o');
    await page.text(ENDED).waitFor('visible', 3000);
    console.log(`storm ${SEED}: the access keys work after ${sent.length} events (${starts} start(s) of the program)`);
  }).catch((error) => {
    throw new Error(`storm with SEED=${SEED} (replay: SEED=${SEED} node --test tests/web/storm_test.mjs), ` +
      `after ${sent.length} events, the last: ${sent.slice(-15).join(', ')}\n${error.message}`, { cause: error });
  });
});
