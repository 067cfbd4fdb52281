// The menu's access keys go by the physical key, with the events browsers send for it: Option+S
// on a Mac types "ß" and does what Alt+S does; AltGr on a Polish keyboard types "ś" or "ó" and
// chooses nothing, whether it comes as Ctrl+Alt (Windows), with the AltGraph state or alone
// (Linux). A key the page takes has its default prevented, so that the browser's own Alt+letter
// menus (Firefox's) never open; a key it does not take is left to the browser.
//
// The exact events go through Chromium's input (the DevTools protocol) as a keyboard's would;
// elsewhere, and for the AltGraph state that the protocol lacks, they are dispatched in the page.
// Alt with a plain letter is each driver's own.
import assert from 'node:assert/strict';
import test from 'node:test';

import { engine } from '../../browsers/paths.mjs';
import { until } from '../../browsers/wait.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { settlesOn } from './lib/app.mjs';
import { desktop } from './lib/desktop.mjs';

// The modifier keys as browsers report them, with the state each adds to the keys after it.
const OPTION = { key: 'Alt', code: 'AltLeft', alt: true };
const CTRL = { key: 'Control', code: 'ControlLeft', ctrl: true };
const RIGHT_ALT = { key: 'Alt', code: 'AltRight', alt: true };  // AltGr where the browser takes it for Alt
const ALTGR_WINDOWS = { key: 'AltGraph', code: 'AltRight', alt: true, altGraph: true };
const ALTGR_LINUX = { key: 'AltGraph', code: 'AltRight', altGraph: true };

// What the keys may do: Start at amplitude 0 opens its error box, Pomoc its drop-down.
const NOTHING = { dialog: null, dropDown: false, barActive: false, ended: false };
const START = { ...NOTHING, dialog: 'Error' };
const POMOC = { ...NOTHING, dropDown: true, barActive: true };
const UNDO = new Map([[START, ['Escape']], [POMOC, ['Escape', 'Escape']], [NOTHING, []]]);

const CASES = [
  { keys: 'Alt+S', driver: 's', does: START, prevented: true },
  { keys: 'Alt+M', driver: 'm', does: POMOC, prevented: true },
  { keys: 'Alt+F, no access key', driver: 'f', does: NOTHING, prevented: false },
  { keys: 'Option+S on a Mac ("ß")', held: [OPTION], key: 'ß', code: 'KeyS', does: START, prevented: true },
  { keys: 'Option+M on a Mac ("µ")', held: [OPTION], key: 'µ', code: 'KeyM', does: POMOC, prevented: true },
  { keys: 'Polish AltGr+S as Ctrl+Alt ("ś")', held: [CTRL, RIGHT_ALT], key: 'ś', code: 'KeyS',
    does: NOTHING, prevented: false },
  { keys: 'Polish AltGr+S as Ctrl+Alt with AltGraph ("ś")', held: [CTRL, ALTGR_WINDOWS], key: 'ś', code: 'KeyS',
    does: NOTHING, prevented: false },
  { keys: 'Polish AltGr+S alone with AltGraph ("ś")', held: [ALTGR_LINUX], key: 'ś', code: 'KeyS',
    does: NOTHING, prevented: false },
  // In the open drop-down every character typed is the menu's, and AltGr+O types "ó", which is
  // not the letter of "Opis programu".
  { keys: 'Polish AltGr+O as Ctrl+Alt ("ó") in the open help drop-down', first: 'm', held: [CTRL, RIGHT_ALT],
    key: 'ó', code: 'KeyO', does: POMOC, prevented: true },
  { keys: 'Polish AltGr+O alone with AltGraph ("ó") in the open help drop-down', first: 'm', held: [ALTGR_LINUX],
    key: 'ó', code: 'KeyO', does: POMOC, prevented: true },
  // Last: were it to choose Koniec, the program would end.
  { keys: 'Polish AltGr+O as Ctrl+Alt ("ó", Koniec\'s letter)', held: [CTRL, RIGHT_ALT], key: 'ó', code: 'KeyO',
    does: NOTHING, prevented: false },
];

// The key events of a chord: each held key goes down adding its state, the key goes down and up
// with all of it, and the held keys come up again, last first.
function chordEvents({ held, key, code }) {
  const state = (keys) => ({
    alt: keys.some((k) => k.alt), ctrl: keys.some((k) => k.ctrl), altGraph: keys.some((k) => k.altGraph),
  });
  const events = held.map((k, i) => ({ type: 'keydown', key: k.key, code: k.code, ...state(held.slice(0, i + 1)) }));
  events.push({ type: 'keydown', key, code, ...state(held) }, { type: 'keyup', key, code, ...state(held) });
  for (let i = held.length - 1; i >= 0; --i)
    events.push({ type: 'keyup', key: held[i].key, code: held[i].code, ...state(held.slice(0, i)) });
  return events;
}

// Runs in the page: the events as a keyboard sends them, each to the element with the focus.
function dispatchKeys(events) {
  for (const { type, key, code, alt, ctrl, altGraph } of events) {
    (document.activeElement ?? document.body).dispatchEvent(new KeyboardEvent(type, {
      key, code, altKey: alt, ctrlKey: ctrl, modifierAltGraph: altGraph, bubbles: true, cancelable: true, composed: true,
    }));
  }
}

const exact = (c) => !c.driver;
const needsAltGraph = (c) => exact(c) && c.held.some((k) => k.altGraph);

async function send(page, c) {
  if (!exact(c)) return page.alt(c.driver);
  const events = chordEvents(c);
  if (page.engine !== 'chromium' || needsAltGraph(c)) return page.evaluate(dispatchKeys, events);
  for (const e of events) await page.tab.keyEvent(e);
}

// Runs in the page, after the page's own listeners (on the document): every key event that
// reaches the window, and whether the page prevented its default.
function recordKeys() {
  window.keysSeen = [];
  for (const type of ['keydown', 'keyup'])
    addEventListener(type, (e) => window.keysSeen.push({ type, key: e.key, prevented: e.defaultPrevented, trusted: e.isTrusted }));
}

const windowState = (page) => page.evaluate(() => {
  const open = document.querySelector('#dialogs > :not([hidden])');
  return {
    dialog: open?.querySelector('[role="dialog"], [role="alertdialog"]').getAttribute('aria-label') ?? null,
    dropDown: document.querySelector('.menu-popup:not([hidden])') !== null,
    barActive: document.querySelector('.menubar .active') !== null,
    ended: document.querySelector('.end-notice') !== null,
  };
});

// Undoes what the keys did; where they did something else, the page is loaded afresh, so that
// the next case starts from the window at rest.
async function backToRest(page, c) {
  await page.press(...UNDO.get(c.does));
  const atRest = async () => JSON.stringify(await windowState(page)) === JSON.stringify(NOTHING);
  if (await until('the window at rest', atRest, { timeout: 1000 }).catch(() => false)) return;
  await page.reload();
  await page.started();
  await page.evaluate(recordKeys);
}

const skipped = (c) => {
  if (engine === 'webkit' && needsAltGraph(c))
    return 'WebKit\'s KeyboardEvent takes no AltGraph state from a script, and its driver has no AltGraph key';
  return false;
};

// Sends the case's keys (after Alt+first) and checks what they did; then the window is brought
// back to rest.
async function check(page, c) {
  if (c.first) {
    await page.alt(c.first);
    await until(`Alt+${c.first.toUpperCase()} to open its drop-down`, async () => (await windowState(page)).dropDown,
      { timeout: 3000 });
  }
  await page.evaluate(() => { window.keysSeen.length = 0; });
  await send(page, c);
  try {
    // The page answers a key as it comes: once the last event is seen, all it did is done.
    const count = exact(c) ? chordEvents(c).length : 4;
    const seen = await until(`the ${count} events of ${c.keys}`, () =>
      page.evaluate((n) => window.keysSeen.length >= n && window.keysSeen, count), { timeout: 3000 });
    const letter = seen.find((e) => e.type === 'keydown' && e.key.length === 1);
    assert.deepEqual(await windowState(page), c.does, `what ${c.keys} did`);
    assert.equal(letter.prevented, c.prevented, `${c.keys}: the page ${c.prevented ? 'left' : 'took'} the key`);
    if (!exact(c) || (page.engine === 'chromium' && !needsAltGraph(c)))
      assert.ok(seen.every((e) => e.trusted), `${c.keys} came as the browser's own input`);
  } finally {
    await backToRest(page, c);
  }
}

test('the menu\'s access keys go by the physical key; AltGr types and chooses nothing; the keys taken are the page\'s alone', (t) =>
  withPage(async (page) => {
    await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up');
    await page.evaluate(recordKeys);
    for (const c of CASES) await t.test(c.keys, { skip: skipped(c) }, () => check(page, c));
  }));
