// Alt+S at amplitude 0: the error box with its caption, text and one OK button, which has the
// focus and answers Enter, Esc and a click; it clears nothing, and ticks go on behind it.
import assert from 'node:assert/strict';
import test from 'node:test';

import { until } from '../../browsers/wait.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { controlsFree, dialog, keysOn, runEnded, settlesOn } from './lib/app.mjs';
import { desktop } from './lib/desktop.mjs';
import { expectPicture, samePicture, snap } from './lib/pictures.mjs';

const TEXT = 'Wybierz amplitudę drgań różną od zera !';

// Opens the error box with Alt+S and checks what it shows.
async function openErrorBox(page) {
  await page.alt('s');
  const box = dialog(page, 'Error');
  await box.waitFor('visible', 3000);
  assert.ok(await box.text(TEXT).visible(), `the error box says "${TEXT}"`);
  const ok = box.role('button', 'OK');
  assert.equal(await ok.count(), 1, 'the error box has an OK button');
  assert.ok(await ok.focused(), 'OK is the default button: it has the focus');
  return { box, ok };
}

async function answer(page, { box, ok }, how) {
  if (how === 'click') {
    const b = await ok.box();
    await page.click(b.x + b.width / 2, b.y + b.height / 2);
  } else await page.press(how);
  await box.waitFor('hidden', 3000).catch(() => assert.fail(`${how} did not answer the error box`));
}

test('at start-up the error box answers Enter, Esc and a click on OK, and changes nothing', () =>
  withPage(async (page) => {
    const first = desktop([]);
    await settlesOn(page, 'wykres1', first.wykres1, 'at start-up');
    for (const how of ['Enter', 'Escape', 'click']) {
      const box = await openErrorBox(page);
      await expectPicture(page, 'wykres2', first.wykres2, `with the error box open (${how})`, { underDialog: true });
      await answer(page, box, how);
      assert.equal(await controlsFree(page), true, `after ${how} Start and the sliders are enabled`);
      await expectPicture(page, 'wykres1', first.wykres1, `after ${how} on the error box`);
      await expectPicture(page, 'wykres2', first.wykres2, `after ${how} on the error box`);
    }
  }));

test('after a run the error box leaves the traces, and the free-running time goes on behind it', () =>
  withPage(async (page) => {
    const run = desktop(['amp=100', 'start', 'ticks=180']);
    await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up');
    await keysOn(page, 'Amplituda', 'End');
    await page.alt('s');
    await until('the run to start', async () => !(await controlsFree(page)));
    await runEnded(page);

    await answer(page, await openErrorBox(page), 'Enter');
    await expectPicture(page, 'wykres2', run.wykres2, 'after the error box that followed a run');

    await page.alt('k');
    const ticking = await snap(page, 'wykres2');
    await until('the time to run after Kontynuacja', async () => !samePicture(ticking, await snap(page, 'wykres2')));
    const box = await openErrorBox(page);
    const opened = await snap(page, 'wykres2');
    await until('ticks behind the open error box', async () => !samePicture(opened, await snap(page, 'wykres2')));
    await answer(page, box, 'Escape');
    assert.equal(await controlsFree(page), true, 'Start and the sliders are enabled');
    const closed = await snap(page, 'wykres2');
    await until('the time to run on after the box closed', async () => !samePicture(closed, await snap(page, 'wykres2')));
  }));
