// Alt+O ends the program, here during a run: the window gives way to the notice and a link, no
// tick draws any more, and the link starts the program again from its first picture.
import assert from 'node:assert/strict';
import test from 'node:test';

import { until } from '../../browsers/wait.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { paints, untilNoTimerSet, watchActivity } from './lib/activity.mjs';
import { controlsFree, keysOn, settlesOn, sliderState } from './lib/app.mjs';
import { desktop } from './lib/desktop.mjs';

const ENDED = 'Program Sprezolin został zakończony.';

test('Alt+O during a run leaves the notice and a link that starts the program again', () =>
  withPage(async (page) => {
    await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up');
    await keysOn(page, 'Amplituda', 'End');
    await page.alt('s');
    await until('the run to start', async () => !(await controlsFree(page)), { timeout: 3000 });
    const running = await paints(page);
    await until('the run to paint', async () => (await paints(page)) > running);
    await page.alt('o');

    await page.text(ENDED).waitFor('visible', 3000);
    const link = page.role('link', 'Uruchom ponownie');
    assert.ok(await link.visible(), 'the link "Uruchom ponownie"');
    for (const role of ['menubar', 'slider'])
      assert.equal(await page.role(role).count(), 0, `a ${role} is still there after Koniec`);
    // The pictures are gone from the page, but a timer running on would still paint them.
    const ended = await paints(page);
    await untilNoTimerSet(page, 'after Koniec');
    assert.equal(await paints(page), ended, 'canvases are still painted after Koniec: the timer runs on');

    const box = await link.box();
    await page.click(box.x + box.width / 2, box.y + box.height / 2);
    await page.text(ENDED).waitFor('hidden', 5000);
    await page.started();
    const first = desktop([]);
    await settlesOn(page, 'wykres1', first.wykres1, 'after "Uruchom ponownie"');
    await settlesOn(page, 'wykres2', first.wykres2, 'after "Uruchom ponownie"');
    assert.equal(await page.title(), 'Sprezolin');
    assert.equal((await sliderState(page, 'Amplituda')).now, 0, 'the program starts again at amplitude 0');
    assert.equal(await controlsFree(page), true, 'Start and the sliders are enabled again');
  }, { initScript: watchActivity }));
