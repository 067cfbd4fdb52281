// The page as it opens: its title and icon, the two canvases with the desktop's first pictures,
// the sliders and the menu as a screen reader finds them.
import assert from 'node:assert/strict';
import test from 'node:test';

import { until } from '../../browsers/wait.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { menuItem, MENU, settlesOn, slider, sliderState } from './lib/app.mjs';
import { desktop } from './lib/desktop.mjs';
import { picture } from './lib/pictures.mjs';

test('the first picture is the desktop\'s, under the title Sprezolin and the page\'s own icon', () =>
  withPage(async (page, { server }) => {
    const first = desktop([]);
    await settlesOn(page, 'wykres1', first.wykres1, 'at start-up');
    await settlesOn(page, 'wykres2', first.wykres2, 'at start-up');
    for (const [id, width, height] of [['wykres1', 160, 300], ['wykres2', 400, 300]])
      assert.deepEqual(await picture(page, id).evaluate((c) => [c.width, c.height]), [width, height], `${id}'s bitmap size`);

    assert.equal(await page.title(), 'Sprezolin');
    const links = page.css('link[rel~="icon"][href]');
    assert.ok(await links.count() > 0, 'the page names no icon (<link rel="icon">), so the browser asks for /favicon.ico');
    const icon = await links.first().attribute('href');
    // Asked for from outside the page: its security policy lets no script of its own fetch.
    const r = await fetch(new URL(icon, await page.url()).href);
    const answer = { status: r.status, type: r.headers.get('content-type'), url: r.url };
    assert.equal(answer.status, 200, `the icon ${icon}`);
    assert.ok(answer.url.startsWith(server.origin + '/'), `the icon ${answer.url} lies outside the page's folder`);
    assert.match(answer.type, /^image\//, `the icon ${icon} is served as ${answer.type}`);
  }));

test('the sliders and the menu have the desktop\'s names, values and states', () =>
  withPage(async (page) => {
    await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up');
    const expected = {
      Masa: { now: 10, min: 10, max: 25, text: '0.010 kg', disabled: false },
      'Współczynnik sprężystości': { now: 10, min: 10, max: 30, text: '0.10 N/m', disabled: false },
      Amplituda: { now: 0, min: 0, max: 100, text: '0 %', disabled: false },
    };
    for (const [name, state] of Object.entries(expected)) assert.deepEqual(await sliderState(page, name), state, name);
    for (const label of ['Masa =', '0.010 [kg]', 'k =', '0.10 [N/m]', 'Amplituda =', '0 %', 'Max'])
      assert.ok(await page.text(label).first().visible(), `the label "${label}"`);
    for (const legend of ['Wychylenie', 'Prędkość', 'Energia:', 'kinetyczna', 'potencjalna', 'całkowita'])
      assert.ok(await page.text(legend).first().visible(), `the legend "${legend}"`);

    const bar = page.role('menubar');
    for (const name of MENU) {
      const item = bar.role('menuitem', name);
      assert.equal(await item.count(), 1, `the menu bar's item "${name}"`);
      assert.equal(await item.disabled(), false, `"${name}" is enabled`);
    }
    assert.ok(await slider(page, 'Masa').focused(), 'the keyboard focus starts on the mass slider');
    assert.equal(await menuItem(page, 'Opis programu').visible().catch(() => false), false,
      'the help drop-down is closed at start-up');
  }));

// Runs in the page before its own scripts: at the first animation frame in which the page shows
// anything of the program's window, what that frame will show, its pictures' pixels and the
// state of the window's faces.
function watchFirstFrame() {
  const look = () => {
    const win = document.querySelector('#app > :not([hidden])');
    if (!win) {
      requestAnimationFrame(look);
      return;
    }
    const pictures = [...win.querySelectorAll('canvas')].map((canvas) => {
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let text = '';
      for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
      return { name: canvas.getAttribute('aria-label'), rgba: btoa(text) };
    });
    const faces = [...document.fonts].filter((f) => f.weight === '400' && f.style === 'normal')
      .map((f) => `${f.family.replace(/"/g, '')} ${f.status}`).sort();
    window.firstFrame = { pictures, faces, busy: document.getElementById('app').hasAttribute('aria-busy') };
  };
  requestAnimationFrame(look);
}

// No frame shows the window half built: the first one that shows it at all has its pictures
// drawn, its text in the page's own faces, and the window takes keys from then on.
test('the window\'s first frame is the whole window, and it takes keys at once', () =>
  withPage(async (page) => {
    const first = await until('the first frame with the window', () => page.evaluate(() => window.firstFrame ?? null));
    const expected = { 'Sprężyna z kulką': desktop([]).wykres1, Wykresy: desktop([]).wykres2 };
    assert.deepEqual(first.pictures.map((p) => p.name), Object.keys(expected), 'the pictures in the first frame');
    for (const { name, rgba } of first.pictures)
      assert.ok(Buffer.from(rgba, 'base64').equals(expected[name].rgba), `"${name}" in the first frame is not the desktop's picture`);
    assert.deepEqual(first.faces, ['Arial loaded', 'Sprezolin UI loaded'], 'the main window\'s faces in its first frame');
    assert.equal(first.busy, false, 'the window is shown while the page still says it is busy');
    await page.press('End');
    assert.equal((await sliderState(page, 'Masa')).now, 25, 'End in the first frame did not reach the mass slider');
  }, { initScript: watchFirstFrame }));

