// The program by finger, with the window scaled as a laptop at 150 % and a phone show it (4/3 and
// about 0.62 CSS pixels per window pixel): a tap chooses a menu command, "Pomoc" and its items,
// presses a dialog's buttons and close box, steps a slider by one from an end arrow or the trough;
// a finger drags a slider's thumb as the mouse does, and scrolls the description's text. No touch
// scrolls or zooms the page, on the window or beside it, selects text, or would open the browser's
// long-press menu.
//
// Chromium's touches are its own emulation's (the DevTools protocol), Firefox's WebDriver BiDi's.
// Neither makes a long press of its own: the menu it would bring is asked for in the page.
import assert from 'node:assert/strict';
import test from 'node:test';

import { engine } from '../../browsers/paths.mjs';
import { until } from '../../browsers/wait.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { dialog, keysOn, menuItem, slider, sliderState } from './lib/app.mjs';

const SCREENS = [
  { name: 'a laptop at 150 %', width: 1280, height: 720, scale: 1.5, touch: true },
  { name: 'a phone', width: 390, height: 844, scale: 3, touch: true },
];
const NO_TOUCH = engine === 'webkit' && 'WebKitWebDriver turns touch actions into mouse events: WebKit here has no touch input';
const NO_GESTURES = engine === 'firefox' &&
  'Firefox\'s touches from WebDriver BiDi reach the page\'s listeners, never its scrolling, zoom or selection';

const middle = (b) => ({ x: b.x + b.width / 2, y: b.y + b.height / 2 });

// Runs in the page: whether the page refuses the browser's menu that a long press at (x, y)
// would open, as the browser asks it.
function refusesLongPressMenu(x, y) {
  const menu = new PointerEvent('contextmenu', {
    bubbles: true, cancelable: true, composed: true, clientX: x, clientY: y, pointerType: 'touch',
  });
  document.elementFromPoint(x, y).dispatchEvent(menu);
  return menu.defaultPrevented;
}

async function expectNoLongPressMenu(page, at, what) {
  assert.ok(await page.evaluate(refusesLongPressMenu, at.x, at.y), `a long press on ${what} opens the browser's menu`);
}

// A finger on a point, or on the middle of what a locator finds, where a long press would open no
// menu.
async function tapAt(page, at, what) {
  await expectNoLongPressMenu(page, at, what);
  await page.tap(at.x, at.y);
}
const tap = async (page, locator) =>
  tapAt(page, middle(await until(`${locator} on screen`, () => locator.box(), { timeout: 3000 })), String(locator));

// Whatever a finger could have done to the page itself, once the browser has drawn what the
// touches did: a scroll or a zoom shows in the frame after them.
const PAGE_AT_REST = { scrolled: [0, 0], zoom: 1, viewportAt: [0, 0], selected: '' };
const pageState = (page) => page.evaluate(async () => {
  for (let frames = 0; frames < 2; ++frames) await new Promise(requestAnimationFrame);
  return {
    scrolled: [document.scrollingElement.scrollLeft, document.scrollingElement.scrollTop],
    zoom: visualViewport.scale,
    viewportAt: [visualViewport.offsetLeft, visualViewport.offsetTop],
    selected: getSelection().toString(),
  };
});
const expectPageAtRest = async (page, what) => assert.deepEqual(await pageState(page), PAGE_AT_REST, `the page after ${what}`);

const position = async (page, name) => (await sliderState(page, name)).now;
const stepsTo = (page, name, expected, what) =>
  until(`${what} to put ${name} at ${expected}`, async () => (await position(page, name)) === expected, { timeout: 3000 });

// A point beside the window, in the wider of the page's margins.
async function besideWindow(page, screen) {
  const win = await page.role('menubar').parent().box();
  return win.y > win.x ? { x: screen.width / 2, y: win.y / 2 } : { x: win.x / 2, y: screen.height / 2 };
}

for (const screen of SCREENS) {
  const on = `on ${screen.name} (${screen.width} x ${screen.height} at ${screen.scale})`;

  test(`${on} taps choose menu commands, "Pomoc" and its items, and a dialog's buttons and close box`, { skip: NO_TOUCH }, () =>
    withPage(async (page) => {
      // Start at amplitude 0 says so in its error box. A dialog's close box is on its frame, the
      // dialog's parent, beside the caption.
      const error = dialog(page, 'Error');
      for (const close of ['OK', 'Zamknij']) {
        await tap(page, menuItem(page, 'Start'));
        await error.waitFor('visible', 3000);
        await tap(page, error.parent().role('button', close));
        await error.waitFor('hidden', 3000);
      }
      await tap(page, menuItem(page, 'Pomoc'));
      await tap(page, menuItem(page, 'O programie'));
      const about = dialog(page, 'O programie');
      await about.waitFor('visible', 3000);
      await tap(page, about.role('button', 'OK'));
      await about.waitFor('hidden', 3000);

      await tap(page, menuItem(page, 'Pomoc'));
      await tap(page, menuItem(page, 'Opis programu'));
      const description = dialog(page, 'Opis programu');
      await description.waitFor('visible', 3000);
      await tap(page, description.parent().role('button', 'Zamknij'));
      await description.waitFor('hidden', 3000);
      await expectPageAtRest(page, 'the taps');
    }, { viewport: screen }));

  test(`${on} a tap on a slider's end arrow or trough steps by one; a finger drags the thumb as the mouse does`, { skip: NO_TOUCH }, () =>
    withPage(async (page) => {
      const M = 'Masa';
      const part = (name) => slider(page, M).css(name);
      await tap(page, part('.sb-right'));
      await stepsTo(page, M, 11, 'a tap on the right arrow');
      await tap(page, part('.sb-left'));
      await stepsTo(page, M, 10, 'a tap on the left arrow');
      // The trough either side of the thumb, between it and the arrows.
      const troughBeside = async (side) => {
        const [thumb, arrow] = [await part('.sb-thumb').box(), await part(side === 'right' ? '.sb-right' : '.sb-left').box()];
        const [from, to] = side === 'right' ? [thumb.x + thumb.width, arrow.x] : [arrow.x + arrow.width, thumb.x];
        assert.ok(to - from >= 2, `no trough to tap ${side} of the thumb`);
        await tapAt(page, { x: (from + to) / 2, y: thumb.y + thumb.height / 2 }, `the trough ${side} of the thumb`);
      };
      await troughBeside('right');
      await stepsTo(page, M, 11, 'a tap on the trough right of the thumb');
      await keysOn(page, M, 'End');
      await troughBeside('left');
      await stepsTo(page, M, 24, 'a tap on the trough left of the thumb');

      // The spring constant's thumb, from the start to well into the trough, by mouse and by finger.
      const K = 'Współczynnik sprężystości';
      const thumb = slider(page, K).css('.sb-thumb');
      const start = middle(await thumb.box());
      const trough = await slider(page, K).css('.sb-trough').box();
      const to = { x: trough.x + trough.width * 0.6, y: start.y };
      const ended = {};
      for (const [by, drag] of [['mouse', () => page.mouseDrag(start, to)], ['finger', () => page.drag(start, to)]]) {
        await keysOn(page, K, 'Home');
        await stepsTo(page, K, 10, 'Home');
        await drag();
        ended[by] = await until(`the ${by} to move the thumb`, async () => {
          const now = await position(page, K);
          return now > 10 && now;
        }, { timeout: 3000 });
        const b = await thumb.box();
        assert.ok(b.x <= to.x && to.x <= b.x + b.width, `the thumb (${b.x} to ${b.x + b.width}) is not under the ${by} (${to.x})`);
      }
      assert.equal(ended.finger, ended.mouse, 'the finger left the thumb elsewhere than the mouse');
      await expectPageAtRest(page, 'the taps and drags on the sliders');
    }, { viewport: screen }));

  test(`${on} a finger swiping on the window or beside it scrolls and selects nothing; in the description it scrolls the text`,
    { skip: NO_TOUCH || NO_GESTURES }, () => withPage(async (page) => {
      const label = middle(await page.text('Masa =').box());
      const picture = middle(await page.role('img', 'Sprężyna z kulką').box());
      const beside = await besideWindow(page, screen);
      for (const [what, at] of [['the label "Masa ="', label], ['the spring picture', picture], ['beside the window', beside]]) {
        if (what !== 'beside the window') await expectNoLongPressMenu(page, at, what);
        await page.drag(at, { x: at.x - 40, y: at.y - 120 });
        await page.drag(at, { x: at.x + 40, y: at.y + 120 });
        await expectPageAtRest(page, `swipes on ${what}`);
      }

      await page.alt('m');
      await page.press('o');
      const description = dialog(page, 'Opis programu');
      await description.waitFor('visible', 3000);
      const text = description.role('textbox');
      const box = await text.box();
      await text.evaluate((el) => el.addEventListener('scrollend', () => { el.scrolled = true; }, { once: true }));
      const x = box.x + box.width / 2;
      await page.drag({ x, y: box.y + box.height * 0.8 }, { x, y: box.y + box.height * 0.2 });
      await until('the description\'s text scrolled by the finger, and at rest',
        () => text.evaluate((el) => el.scrolled && el.scrollTop > 0), { timeout: 3000 });
      await expectPageAtRest(page, 'a swipe on the description\'s text');
    }, { viewport: screen }));

  test(`${on} two fingers pinch neither the window nor the page beside it larger`,
    { skip: NO_TOUCH || NO_GESTURES },
    () => withPage(async (page) => {
      const picture = middle(await page.role('img', 'Wykresy').box());
      for (const [what, at] of [['the plots', picture], ['beside the window', await besideWindow(page, screen)]]) {
        await page.pinch(at, 10, 80);
        await expectPageAtRest(page, `a pinch on ${what}`);
      }
    }, { viewport: screen }));
}
