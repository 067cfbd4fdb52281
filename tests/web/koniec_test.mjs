// Alt+O ends the program, here during a run: the window gives way to the notice and a link, no
// tick draws any more, and the link starts the program again from its first picture.
import assert from 'node:assert/strict';
import test from 'node:test';

import { alt, controlsFree, keysOn, settlesOn, sliderState } from './lib/app.mjs';
import { withPage } from './lib/browser.mjs';
import { desktop } from './lib/desktop.mjs';
import { samePicture, snap } from './lib/pictures.mjs';
import { until } from './lib/wait.mjs';

// Ten intervals of the run timer: long enough for ticks that must not come to show.
const TEN_TICKS_MS = 300;

test('Alt+O during a run leaves the notice and a link that starts the program again', () =>
  withPage(async (page) => {
    await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up');
    await keysOn(page, 'Amplituda', 'End');
    await alt(page, 's');
    await until('the run to start', async () => !(await controlsFree(page)), { timeout: 3000 });
    await alt(page, 'o');

    await page.getByText('Program Sprezolin został zakończony.', { exact: true })
      .waitFor({ state: 'visible', timeout: 3000 });
    const link = page.getByRole('link', { name: 'Uruchom ponownie', exact: true });
    assert.ok(await link.isVisible(), 'the link "Uruchom ponownie"');
    for (const role of ['menubar', 'slider'])
      assert.equal(await page.getByRole(role).count(), 0, `a ${role} is still there after Koniec`);
    for (const id of ['wykres1', 'wykres2']) {
      if (await page.locator(`#${id}`).count() === 0) continue;
      const ended = await snap(page, id);
      await page.waitForTimeout(TEN_TICKS_MS);
      assert.ok(samePicture(ended, await snap(page, id)), `#${id} still changes after Koniec: the timer runs on`);
    }

    const box = await link.boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForLoadState('load');
    const first = desktop([]);
    await settlesOn(page, 'wykres1', first.wykres1, 'after "Uruchom ponownie"');
    await settlesOn(page, 'wykres2', first.wykres2, 'after "Uruchom ponownie"');
    assert.equal(await page.title(), 'Sprezolin');
    assert.equal((await sliderState(page, 'Amplituda')).now, 0, 'the program starts again at amplitude 0');
    assert.equal(await controlsFree(page), true, 'Start and the sliders are enabled again');
  }));
