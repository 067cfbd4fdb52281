// The window fits every screen. With s the largest scale at which it fits, in device pixels per
// window pixel: where device pixels are large enough to matter and s >= 1, every window pixel is
// k x k device pixels, k = floor(s), so that the pictures stay sharp (a projector, a whiteboard,
// a laptop at 150 %, a tablet); otherwise (a phone) the window fills the limiting side. Either way
// nothing needs scrolling, a dialog takes the window's scale, and the window fits again when the
// browser window changes its size, the tablet is turned or the window moves to a screen of
// another pixel density.
import assert from 'node:assert/strict';
import test from 'node:test';

import { engine } from '../../browsers/paths.mjs';
import { until } from '../../browsers/wait.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { dialog, menuItem } from './lib/app.mjs';
import { desktop } from './lib/desktop.mjs';
import { difference } from './lib/pictures.mjs';

// The main window at scale 1: its client area of 632 x 434, the menu bar's 19 rows and a border.
const [W, H] = [634, 455];

// k as the fit gives it for each screen, worked out by hand from W x H; or the side it fills.
const SCREENS = [
  { name: 'a 1024 x 768 screen', width: 1024, height: 768, scale: 1, k: 1 },
  { name: 'a 1920 x 1080 projector', width: 1920, height: 1080, scale: 1, k: 2 },
  { name: 'a laptop at 150 %', width: 1280, height: 720, scale: 1.5, k: 2 },
  { name: 'a 3840 x 2160 whiteboard', width: 3840, height: 2160, scale: 1, k: 4 },
  { name: 'an iPad upright', width: 768, height: 1024, scale: 2, k: 2 },
  { name: 'an iPad lying', width: 1024, height: 768, scale: 2, k: 3 },
  { name: 'a phone upright', width: 390, height: 844, scale: 3, fills: 'width' },
  { name: 'a phone lying', width: 844, height: 390, scale: 3, fills: 'height' },
];

// What WebKitGTK under X cannot show.
function webkitCannot({ width, scale }) {
  if (!Number.isInteger(scale)) return `WebKitGTK under X has whole device pixel ratios only, not ${scale}`;
  if (width < 447) return `MiniBrowser's toolbar keeps its viewport at least 447 CSS pixels wide, not ${width}`;
  return false;
}
const skipped = (screen) => engine === 'webkit' && webkitCannot(screen);

// Runs in the page: the main window's, the spring picture's and the open dialog's boxes, in CSS
// pixels of the viewport, with their sizes before scaling; the viewport and what it could scroll.
function layout() {
  const box = (el) => {
    if (!el) return null;
    const r = el.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, unscaled: [el.offsetWidth, el.offsetHeight] };
  };
  const root = document.documentElement;
  return {
    d: devicePixelRatio,
    viewport: [root.clientWidth, root.clientHeight],
    scrolls: { width: root.scrollWidth, height: root.scrollHeight, x: scrollX, y: scrollY },
    window: box(document.querySelector('#app > .window:not([hidden])')),
    picture: box(document.querySelector('canvas[aria-label="Sprężyna z kulką"]')),
    dialog: box(document.querySelector('#dialogs > .dialog:not([hidden])')),
  };
}

const near = (a, b) => Math.abs(a - b) < 1e-3;
const whole = (v) => near(v, Math.round(v));

// Where the fit went wrong, or null: the window's size in device pixels, its place at whole
// device pixels, inside the viewport; an open dialog at the window's scale, inside the viewport.
function misfit(seen, screen) {
  const { d, viewport: [w, h], scrolls, window: win, dialog: box } = seen;
  const problems = [];
  if (d !== screen.scale) problems.push(`the device pixel ratio is ${d}, not ${screen.scale}`);
  if (w !== screen.width || h !== screen.height) problems.push(`the viewport is ${w} x ${h}`);
  const device = [win.width * d, win.height * d];
  if (screen.k) {
    if (!near(device[0], W * screen.k) || !near(device[1], H * screen.k))
      problems.push(`the window is ${device.join(' x ')} device pixels, not ${W * screen.k} x ${H * screen.k}`);
    if (!whole(win.left * d) || !whole(win.top * d)) problems.push(`the window stands between device pixels at (${win.left}, ${win.top})`);
  } else {
    const [side, room] = screen.fills === 'width' ? [win.width, w] : [win.height, h];
    if (!near(side, room)) problems.push(`the window's ${screen.fills} is ${side} CSS pixels, not the viewport's ${room}`);
  }
  const inside = (b) => b.left > -1e-3 && b.top > -1e-3 && b.left + b.width < w + 1e-3 && b.top + b.height < h + 1e-3;
  if (!inside(win)) problems.push(`the window (${win.left}, ${win.top}, ${win.width} x ${win.height}) leaves the viewport`);
  if (scrolls.width > w || scrolls.height > h || scrolls.x !== 0 || scrolls.y !== 0)
    problems.push(`the page scrolls: ${JSON.stringify(scrolls)}`);
  if (box) {
    const [windowScale, dialogScale] = [win.width / win.unscaled[0], box.width / box.unscaled[0]];
    if (!near(windowScale, dialogScale)) problems.push(`the dialog's scale is ${dialogScale}, the window's ${windowScale}`);
    if (screen.k && (!whole(box.left * d) || !whole(box.top * d))) problems.push(`the dialog stands between device pixels`);
    if (!inside(box)) problems.push(`the dialog (${box.left}, ${box.top}, ${box.width} x ${box.height}) leaves the viewport`);
  }
  return problems.length === 0 ? null : problems.join('; ');
}

async function expectFit(page, screen, what) {
  let seen = null;
  await until(`${what} to fit`, async () => misfit(seen = await page.evaluate(layout), screen) === null, { timeout: 3000 })
    .catch(() => assert.fail(`${what}: ${misfit(seen, screen)}`));
  return seen;
}

// The picture with every pixel k x k: what the screen shows of it at k device pixels per pixel.
function scaledUp({ width, height, rgba }, k) {
  const out = Buffer.alloc(width * k * height * k * 4);
  for (let y = 0; y < height * k; ++y) {
    for (let x = 0; x < width * k; ++x) {
      const from = (Math.floor(y / k) * width + Math.floor(x / k)) * 4;
      rgba.copy(out, (y * width * k + x) * 4, from, from + 4);
    }
  }
  return { width: width * k, height: height * k, rgba: out };
}

// The device pixels of a box in a screenshot of the viewport.
function cut(shot, { left, top, width, height }) {
  const rgba = Buffer.alloc(width * height * 4);
  for (let row = 0; row < height; ++row)
    shot.rgba.copy(rgba, row * width * 4, ((top + row) * shot.width + left) * 4, ((top + row) * shot.width + left + width) * 4);
  return { width, height, rgba };
}

// The spring picture on screen, in device pixels, is the desktop's with sharp k x k blocks.
async function expectSharpPicture(page, screen, seen) {
  const expected = scaledUp(desktop([]).wykres1, screen.k);
  const { d, picture: p } = seen;
  const [left, top, width, height] = [p.left, p.top, p.width, p.height].map((v) => Math.round(v * d));
  const box = { left, top, width, height };
  let problem = null;
  await until('the spring picture on screen to be the desktop\'s, scaled up', async () => {
    const shot = await page.screenshot({ x: 0, y: 0, width: screen.width, height: screen.height });
    problem = difference(cut(shot, box), expected);
    return problem === null;
  }, { timeout: 5000 }).catch(() =>
    assert.fail(`the spring picture on ${screen.name} is not the desktop's at ${screen.k} x ${screen.k}: ${problem}`));
}

async function openAbout(page) {
  await page.alt('m');
  await until('the help drop-down', () => menuItem(page, 'O programie').visible(), { timeout: 3000 });
  await page.press('p');
  await dialog(page, 'O programie').waitFor('visible', 3000);
}

for (const screen of SCREENS) {
  const shown = screen.k ? `shows each pixel as ${screen.k} x ${screen.k} device pixels` : `fills the ${screen.fills}`;
  test(`on ${screen.name} (${screen.width} x ${screen.height} at ${screen.scale}) the window ${shown}, a dialog takes its scale`,
    { skip: skipped(screen) }, () => withPage(async (page) => {
      const seen = await expectFit(page, screen, 'the main window');
      // At k = 1 the other tests compare the pictures.
      if (screen.k > 1) await expectSharpPicture(page, screen, seen);
      await openAbout(page);
      await expectFit(page, screen, '"O programie"');
      await page.press('Enter');
      await dialog(page, 'O programie').waitFor('hidden', 3000);
    }, { viewport: screen }));
}

const LYING = SCREENS.find((s) => s.name === 'an iPad lying');
const UPRIGHT = SCREENS.find((s) => s.name === 'an iPad upright');

test('turning the tablet fits the window and the open dialog again, and turning it back the window', { skip: skipped(LYING) },
  () => withPage(async (page) => {
    await expectFit(page, LYING, 'the main window');
    await openAbout(page);
    await page.resize(UPRIGHT.width, UPRIGHT.height);
    await expectFit(page, UPRIGHT, 'the window and "O programie" turned upright');
    await page.press('Enter');
    await dialog(page, 'O programie').waitFor('hidden', 3000);
    await expectSharpPicture(page, UPRIGHT, await page.evaluate(layout));
    await page.resize(LYING.width, LYING.height);
    await expectSharpPicture(page, LYING, await expectFit(page, LYING, 'the window turned back'));
  }, { viewport: LYING }));

const LAPTOP = { name: 'a laptop at 100 %', width: 1280, height: 720, scale: 1, k: 1 };
const LAPTOP_150 = SCREENS.find((s) => s.name === 'a laptop at 150 %');

const NO_NEW_DENSITY = {
  chromium: 'Chromium\'s emulated pixel density, once changed, sends the page\'s media query lists no change event',
  webkit: 'WebKitGTK takes its scale from the display when it starts',
};

test('moved to a screen of another pixel density, and back, the window fits again', { skip: NO_NEW_DENSITY[engine] ?? false },
  () => withPage(async (page) => {
    await expectFit(page, LAPTOP, 'the main window');
    await page.rescale(LAPTOP_150.scale);
    await expectSharpPicture(page, LAPTOP_150, await expectFit(page, LAPTOP_150, 'the window on the denser screen'));
    await page.rescale(LAPTOP.scale);
    await expectFit(page, LAPTOP, 'the window moved back');
  }, { viewport: LAPTOP }));
