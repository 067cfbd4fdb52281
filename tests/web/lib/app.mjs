// The page's controls as a user finds them, by role and accessible name, and the few things a
// user does with them: keys on a slider, menu commands by their access keys, the end of a run.
import assert from 'node:assert/strict';

import { until } from '../../../browsers/wait.mjs';
import { difference, digest, expectPicture, picture, snap } from './pictures.mjs';

export const SLIDERS = ['Masa', 'Współczynnik sprężystości', 'Amplituda'];
export const MENU = ['Start', 'Pauza', 'Kontynuacja', 'Koniec', 'Pomoc'];

export const slider = (page, name) => page.role('slider', name);
// Positions to one unit of a slider's value as screen readers have it (kg, N/m, %).
const POSITIONS_PER_UNIT = { Masa: 1000, 'Współczynnik sprężystości': 100, Amplituda: 1 };
export const menuItem = (page, name) => page.role('menuitem', name);
export const dialog = (page, name) => page.role('dialog', name).or(page.role('alertdialog', name));

// A slider's position and range (in positions), spoken value and state.
export async function sliderState(page, name) {
  return page.evaluate((s, perUnit, { disabled }) => {
    const number = (attribute) => Math.round(Number(s.getAttribute(attribute)) * perUnit);
    return {
      now: number('aria-valuenow'), min: number('aria-valuemin'), max: number('aria-valuemax'),
      text: s.getAttribute('aria-valuetext'), disabled: disabled(s),
    };
  }, slider(page, name).one, POSITIONS_PER_UNIT[name]);
}

// Start and the three sliders are enabled and disabled together; true when they are enabled.
// All four are read in one look at the page, so that a run ending meanwhile cannot split them.
export async function controlsFree(page) {
  const states = await page.evaluate((...args) => {
    const { disabled } = args.pop();
    return args.map((el) => !disabled(el));
  }, menuItem(page, 'Start').one, ...SLIDERS.map((name) => slider(page, name).one));
  if (states.some((s) => s !== states[0])) throw new Error(`Start and the sliders disagree: ${states}`);
  return states[0];
}

// Moves the keyboard focus to a slider with Tab, as a user would.
export async function focusSlider(page, name) {
  for (let i = 0; i < 12; ++i) {
    if (await slider(page, name).focused()) return;
    await page.press('Tab');
  }
  throw new Error(`Tab never reached the slider ${name}`);
}

export async function keysOn(page, name, ...keys) {
  await focusSlider(page, name);
  await page.press(...keys);
}

// Starts a run at full amplitude, as a user does: End on the amplitude slider, then Alt+S; waits
// until the run has disabled Start and the sliders.
export async function startRun(page) {
  await keysOn(page, 'Amplituda', 'End');
  await page.alt('s');
  await until('Start and the sliders disabled by the run', async () => !(await controlsFree(page)), { timeout: 3000 });
}

// Waits until a run has ended: Start free again and the amplitude back at 0.
export async function runEnded(page, timeout = 30_000) {
  await until('the end of the run (Start enabled, amplitude 0)', async () =>
    (await controlsFree(page)) && (await sliderState(page, 'Amplituda')).now === 0, { timeout, every: 50 });
}

// Waits until a canvas shows the desktop's picture on screen, then checks it in full.
export async function settlesOn(page, id, expected, label, timeout = 15_000) {
  try {
    await until(`#${id} to show ${label}`, async () => {
      if ((await picture(page, id).count()) === 0) return false;
      const s = await snap(page, id);
      return difference(s.shot, expected, s.covered) === null;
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
