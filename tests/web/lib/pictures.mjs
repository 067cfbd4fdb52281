// What a canvas shows, compared with the desktop's picture byte for byte. A snapshot holds the
// canvas's screenshot, which pixels of it other elements cover (the plots' legend lies over the
// top of #wykres2, a dialog may lie over both) and, for a 2d canvas, its bitmap read back.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';

import { root } from '../../../browsers/paths.mjs';
import { encodePng } from '../../../browsers/png.mjs';

// Where a picture that differs from the desktop's is kept.
export const outputDir = path.resolve(process.env.WEB_TEST_OUTPUT ?? path.join(root, 'build/web-test-output'));

// Runs in the page: where the canvas is on screen (Chromium snaps a box at a fractional position
// to whole pixels, rounding its origin), the rectangles of painting elements over it, its bitmap.
function readCanvas(canvas) {
  const rect = canvas.getBoundingClientRect();
  const box = { left: Math.round(rect.left), top: Math.round(rect.top), width: rect.width, height: rect.height };
  const paints = (el) => {
    const s = getComputedStyle(el);
    if (['img', 'canvas', 'svg', 'video', 'input', 'button', 'select', 'textarea', 'iframe'].includes(el.localName)) return true;
    if (s.backgroundColor !== 'transparent' && !/,\s*0\)$/.test(s.backgroundColor)) return true;
    if (s.backgroundImage !== 'none' || s.boxShadow !== 'none') return true;
    if (['Top', 'Right', 'Bottom', 'Left'].some((side) =>
      parseFloat(s[`border${side}Width`]) > 0 && s[`border${side}Style`] !== 'none')) return true;
    return [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== '');
  };
  const covers = [];
  for (const el of document.querySelectorAll('body *')) {
    if (el === canvas || el.contains(canvas) || canvas.contains(el)) continue;
    if (!el.checkVisibility({ opacityProperty: true, visibilityProperty: true }) || !paints(el)) continue;
    const r = el.getBoundingClientRect();
    const x0 = Math.max(0, Math.floor(r.left - box.left)), x1 = Math.min(box.width, Math.ceil(r.right - box.left));
    const y0 = Math.max(0, Math.floor(r.top - box.top)), y1 = Math.min(box.height, Math.ceil(r.bottom - box.top));
    if (x0 < x1 && y0 < y1) covers.push({ x0, x1, y0, y1, what: el.outerHTML.slice(0, 80) });
  }
  let bitmap = null;
  try {
    const context = canvas.getContext('2d');
    if (context) {
      const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
      let text = '';
      for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
      bitmap = btoa(text);
    }
  } catch {
    // A canvas handed to a worker or another context type is judged by its screenshot alone.
  }
  return { width: canvas.width, height: canvas.height, box, covers, bitmap };
}

// The two pictures as a screen reader finds them, by their names; the tests call them by the
// names of their controls.
const NAMES = { wykres1: 'Sprężyna z kulką', wykres2: 'Wykresy' };
export const picture = (page, id) => page.role('img', NAMES[id]);

// The canvas's screenshot is cut from the viewport's: WebKit's screenshots of elements are black
// below about row 208.
export async function snap(page, id) {
  const seen = await picture(page, id).evaluate(readCanvas);
  const { left: x, top: y, width, height } = seen.box;
  const shot = await page.screenshot({ x, y, width, height });
  const covered = new Uint8Array(shot.width * shot.height);
  for (const c of seen.covers)
    for (let y = c.y0; y < Math.min(c.y1, shot.height); ++y) covered.fill(1, y * shot.width + c.x0, y * shot.width + Math.min(c.x1, shot.width));
  const bitmap = seen.bitmap && { width: seen.width, height: seen.height, rgba: Buffer.from(seen.bitmap, 'base64') };
  return { id, shot, covered, covers: seen.covers, bitmap, cssWidth: width, cssHeight: height };
}

// The whole picture: what is on screen where nothing covers it, else the bitmap.
export function fullPixels(s) {
  return s.covered.includes(1) ? s.bitmap : s.shot;
}

export const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

export function digest(s) {
  const full = fullPixels(s);
  return full && sha256(full.rgba);
}

// Where two pictures differ, or null; `covered` marks pixels not to compare.
export function difference(actual, expected, covered = null) {
  if (actual.width !== expected.width || actual.height !== expected.height)
    return `${actual.width} x ${actual.height} pixels, not ${expected.width} x ${expected.height}`;
  let count = 0, first = null;
  const box = { x0: Infinity, y0: Infinity, x1: -1, y1: -1 };
  for (let p = 0; p < actual.width * actual.height; ++p) {
    if (covered?.[p]) continue;
    const a = actual.rgba.readUInt32BE(p * 4), e = expected.rgba.readUInt32BE(p * 4);
    if (a === e) continue;
    const x = p % actual.width, y = Math.floor(p / actual.width);
    first ??= `(${x}, ${y}) is #${a.toString(16).padStart(8, '0')}, not #${e.toString(16).padStart(8, '0')} (RGBA)`;
    ++count;
    Object.assign(box, { x0: Math.min(box.x0, x), y0: Math.min(box.y0, y), x1: Math.max(box.x1, x), y1: Math.max(box.y1, y) });
  }
  return count === 0 ? null
    : `${count} pixels differ within x ${box.x0}-${box.x1}, y ${box.y0}-${box.y1}; first: ${first}`;
}

function keep(s, label) {
  mkdirSync(outputDir, { recursive: true });
  const file = path.join(outputDir, `${label.replace(/[^\w.-]+/g, '_')}-${s.id}.png`);
  writeFileSync(file, encodePng(s.shot));
  return file;
}

// Fails unless the canvas shows exactly `expected` (decoded PNG with .file): its bitmap in full,
// and its screenshot wherever no other element lies over it. Under an open dialog (whose backdrop
// may shade the whole page) the bitmap alone is judged where there is one.
export async function expectPicture(page, id, expected, label, { underDialog = false } = {}) {
  const s = await snap(page, id);
  const problems = [];
  if (s.cssWidth !== expected.width || s.cssHeight !== expected.height)
    problems.push(`its CSS size is ${s.cssWidth} x ${s.cssHeight}, not ${expected.width} x ${expected.height}`);
  const share = s.covered.reduce((n, c) => n + c, 0) / s.covered.length;
  if (share > 0.1 && !underDialog)
    problems.push(`${Math.round(share * 100)} % of it lies under other elements: ${s.covers.map((c) => c.what).join(' | ')}`);
  const onScreen = underDialog && s.bitmap ? null : difference(s.shot, expected, s.covered);
  if (onScreen) problems.push(`on screen: ${onScreen}`);
  const inBitmap = s.bitmap && difference(s.bitmap, expected);
  if (inBitmap) problems.push(`in its bitmap: ${inBitmap}`);
  if (problems.length > 0)
    assert.fail(`#${id} ${label} is not the desktop's picture: ${problems.join('; ')}.\n` +
      `  screenshot: ${keep(s, label)}\n  desktop's:  ${expected.file}`);
  return s;
}

// Whether two snapshots of one canvas show the same on screen, wherever neither is covered.
export function samePicture(a, b) {
  const covered = a.covered.map((c, i) => c | b.covered[i]);
  return difference(a.shot, b.shot, covered) === null;
}

// The columns in which two snapshots of one canvas differ on screen, left to right.
export function changedColumns(a, b) {
  const [pa, pb, covered] = [a.shot, b.shot, a.covered.map((c, i) => c | b.covered[i])];
  const columns = new Set();
  for (let p = 0; p < pa.width * pa.height; ++p)
    if (!covered?.[p] && pa.rgba.readUInt32BE(p * 4) !== pb.rgba.readUInt32BE(p * 4)) columns.add(p % pa.width);
  return [...columns].sort((x, y) => x - y);
}
