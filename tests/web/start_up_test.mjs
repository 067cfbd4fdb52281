// The page as it opens: its title and icon, the two canvases with the desktop's first pictures,
// the sliders and the menu as a screen reader finds them.
import assert from 'node:assert/strict';
import test from 'node:test';

import { isFocused, keysOn, menuItem, MENU, settlesOn, slider, sliderState } from './lib/app.mjs';
import { withPage } from './lib/browser.mjs';
import { desktop } from './lib/desktop.mjs';

test('the first picture is the desktop\'s, under the title Sprezolin and the page\'s own icon', () =>
  withPage(async (page, { server }) => {
    const first = desktop([]);
    await settlesOn(page, 'wykres1', first.wykres1, 'at start-up');
    await settlesOn(page, 'wykres2', first.wykres2, 'at start-up');
    for (const [id, width, height] of [['wykres1', 160, 300], ['wykres2', 400, 300]])
      assert.deepEqual(await page.locator(`#${id}`).evaluate((c) => [c.width, c.height]), [width, height], `#${id}'s bitmap size`);

    assert.equal(await page.title(), 'Sprezolin');
    const links = page.locator('link[rel~="icon"][href]');
    assert.ok(await links.count() > 0, 'the page names no icon (<link rel="icon">), so the browser asks for /favicon.ico');
    const icon = await links.first().getAttribute('href');
    // Asked for from outside the page: its security policy lets no script of its own fetch.
    const r = await page.request.get(new URL(icon, page.url()).href);
    const answer = { status: r.status(), type: r.headers()['content-type'], url: r.url() };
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
      assert.ok(await page.getByText(label, { exact: true }).first().isVisible(), `the label "${label}"`);
    for (const legend of ['Wychylenie', 'Prędkość', 'Energia:', 'kinetyczna', 'potencjalna', 'całkowita'])
      assert.ok(await page.getByText(legend, { exact: true }).first().isVisible(), `the legend "${legend}"`);

    const bar = page.getByRole('menubar');
    for (const name of MENU) {
      const item = bar.getByRole('menuitem', { name, exact: true });
      assert.equal(await item.count(), 1, `the menu bar's item "${name}"`);
      assert.equal(await item.isDisabled(), false, `"${name}" is enabled`);
    }
    assert.ok(await isFocused(slider(page, 'Masa')), 'the keyboard focus starts on the mass slider');
    assert.equal(await menuItem(page, 'Opis programu').isVisible().catch(() => false), false,
      'the help drop-down is closed at start-up');
  }));

// While the program loads, the page shows the start-up window the build wrote into it; the program's
// own window must look the same to the pixel when it takes over, and what was done to the
// start-up window must not have reached the program.
test('the start-up window shown while the program loads is the program\'s window to the pixel, and takes no input', () => {
  let release;
  const loaded = new Promise((resolve) => { release = resolve; });
  const holdProgramBack = (context) => context.route('**/sprezolin.js', async (route) => {
    await loaded;
    await route.continue();
  });
  return withPage(async (page) => {
    const busy = page.locator('#app[aria-busy="true"]');
    await busy.getByRole('slider', { name: 'Masa', exact: true }).waitFor();
    // Its text is in the page's own faces from its first frame on, not in a fallback font
    // while they load.
    const faces = await page.evaluate(() => [...document.fonts]
      .filter((f) => ['Sprezolin UI', 'Arial'].includes(f.family.replace(/"/g, '')) && f.weight === '400')
      .map((f) => `${f.family.replace(/"/g, '')} ${f.status}`).sort());
    assert.deepEqual(faces, ['Arial loaded', 'Sprezolin UI loaded'], 'the main window\'s faces as it is first shown');
    const shown = await page.screenshot();
    await keysOn(page, 'Masa', 'End');
    release();
    await page.waitForFunction(() => !document.getElementById('app').hasAttribute('aria-busy'));
    await settlesOn(page, 'wykres1', desktop([]).wykres1, 'once the program has started');
    await settlesOn(page, 'wykres2', desktop([]).wykres2, 'once the program has started');
    assert.equal((await sliderState(page, 'Masa')).now, 10, 'the End key before the start reached the program');
    assert.ok(await isFocused(slider(page, 'Masa')), 'the mass slider has the focus');
    assert.ok(shown.equals(await page.screenshot()), 'the program\'s window differs from the start-up window');
  }, { started: false, prepare: holdProgramBack });
});
