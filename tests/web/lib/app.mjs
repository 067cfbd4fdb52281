// The page's controls as a user finds them, by role and accessible name, and the few things a
// user does with them: keys on a slider, menu commands by their access keys, the end of a run.
import assert from 'node:assert/strict';

import { difference, digest, expectPicture, snap } from './pictures.mjs';
import { until } from './wait.mjs';

export const SLIDERS = ['Masa', 'Współczynnik sprężystości', 'Amplituda'];
export const MENU = ['Start', 'Pauza', 'Kontynuacja', 'Koniec', 'Pomoc'];

export const slider = (page, name) => page.getByRole('slider', { name, exact: true });
export const menuItem = (page, name) => page.getByRole('menuitem', { name, exact: true });
export const dialog = (page, name) =>
  page.getByRole('dialog', { name, exact: true }).or(page.getByRole('alertdialog', { name, exact: true }));

export async function sliderState(page, name) {
  const s = slider(page, name);
  const number = async (attribute) => Number(await s.getAttribute(attribute));
  return {
    now: await number('aria-valuenow'), min: await number('aria-valuemin'), max: await number('aria-valuemax'),
    text: await s.getAttribute('aria-valuetext'), disabled: await s.isDisabled(),
  };
}

// Start and the three sliders are enabled and disabled together; true when they are enabled.
// All four are read in one look at the page, so that a run ending meanwhile cannot split them.
export async function controlsFree(page) {
  const controls = [menuItem(page, 'Start'), ...SLIDERS.map((name) => slider(page, name))];
  const handles = await Promise.all(controls.map((c) => c.elementHandle({ timeout: 5000 })));
  try {
    const states = await page.evaluate((elements) =>
      elements.map((el) => !el.closest('[aria-disabled="true"]') && !el.matches(':disabled')), handles);
    if (states.some((s) => s !== states[0])) throw new Error(`Start and the sliders disagree: ${states}`);
    return states[0];
  } finally {
    await Promise.all(handles.map((h) => h.dispose()));
  }
}

export const isFocused = (locator) => locator.evaluate((el) => el === document.activeElement || el.contains(document.activeElement));

// Moves the keyboard focus to a slider with Tab, as a user would.
export async function focusSlider(page, name) {
  for (let i = 0; i < 12; ++i) {
    if (await isFocused(slider(page, name))) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reached the slider ${name}`);
}

export async function keysOn(page, name, ...keys) {
  await focusSlider(page, name);
  for (const key of keys) await page.keyboard.press(key);
}

// A menu command by its access key: s Start, p Pauza, k Kontynuacja, o Koniec, m Pomoc. Sent as
// the keyboard sends it, with the letter's text: Playwright's own Alt+letter carries none, and
// Chromium finds access keys by that text.
const sessions = new WeakMap();
export async function alt(page, letter) {
  if (!sessions.has(page)) sessions.set(page, await page.context().newCDPSession(page));
  const cdp = sessions.get(page);
  const code = `Key${letter.toUpperCase()}`, keyCode = letter.toUpperCase().charCodeAt(0);
  const ALT = 1;
  await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', modifiers: ALT, key: 'Alt', code: 'AltLeft', windowsVirtualKeyCode: 18 });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', modifiers: ALT, key: letter, code, text: letter, unmodifiedText: letter, windowsVirtualKeyCode: keyCode });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', modifiers: ALT, key: letter, code, windowsVirtualKeyCode: keyCode });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', modifiers: 0, key: 'Alt', code: 'AltLeft', windowsVirtualKeyCode: 18 });
}

// Starts a run at full amplitude, as a user does: End on the amplitude slider, then Alt+S; waits
// until the run has disabled Start and the sliders.
export async function startRun(page) {
  await keysOn(page, 'Amplituda', 'End');
  await alt(page, 's');
  await until('Start and the sliders disabled by the run', async () => !(await controlsFree(page)), { timeout: 3000 });
}

// Waits until a run has ended: Start free again and the amplitude back at 0.
export async function runEnded(page, timeout = 30_000) {
  await until('the end of the run (Start enabled, amplitude 0)', async () =>
    (await controlsFree(page)) && (await sliderState(page, 'Amplituda')).now === 0, { timeout, every: 50 });
}

// Waits until a canvas shows the desktop's picture, then checks it in full.
export async function settlesOn(page, id, expected, label, timeout = 15_000) {
  try {
    await until(`#${id} to show ${label}`, async () => {
      if ((await page.locator(`#${id}`).count()) === 0) return false;
      const s = await snap(page, id);
      return (s.bitmap ? difference(s.bitmap, expected) : difference(s.shot, expected, s.covered)) === null;
    }, { timeout, every: 50 });
  } catch {
    // The full check below says how the picture differs.
  }
  return expectPicture(page, id, expected, label);
}

// Waits until a canvas's whole picture has this digest (a page may paint on its next frame),
// then fails with what it shows if it never does.
export async function settlesOnDigest(page, id, expected, what, timeout = 3000) {
  let seen = null;
  try {
    await until(what, async () => (seen = digest(await snap(page, id))) === expected, { timeout, every: 30 });
  } catch {
    assert.equal(seen, expected, `${what}: #${id} is not the desktop's picture`);
  }
}
