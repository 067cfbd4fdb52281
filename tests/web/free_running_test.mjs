// Kontynuacja after a run: the timer runs with Start and the sliders free. The amplitude slider
// sets the time back to 0 and the spring swings; the spring-constant slider lets the time run on,
// so the traces go on where they were instead of starting again at the left edge.
import assert from 'node:assert/strict';
import test from 'node:test';

import { until } from '../../browsers/wait.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { controlsFree, keysOn, runEnded, settlesOn, sliderState } from './lib/app.mjs';
import { desktop } from './lib/desktop.mjs';
import { changedColumns, digest, samePicture, snap } from './lib/pictures.mjs';

// Lets the free-running time go on until the traces have grown by `columns`, then holds it.
async function runFor(page, columns) {
  const before = await snap(page, 'wykres2');
  await page.alt('k');
  await until(`${columns} columns of trace`, async () =>
    changedColumns(before, await snap(page, 'wykres2')).length >= columns);
  await page.alt('p');
  // A tick may have drawn after the last look: compare with what Pauza held.
  return changedColumns(before, await snap(page, 'wykres2'));
}

test('after a run Kontynuacja keeps the time running with the controls free', () =>
  withPage(async (page) => {
    await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up');
    await keysOn(page, 'Amplituda', 'End');
    await page.alt('s');
    await until('the run to start', async () => !(await controlsFree(page)));
    await runEnded(page);

    const finished = await snap(page, 'wykres2');
    await page.alt('k');
    await until('flat traces of amplitude 0 to grow over the finished ones',
      async () => !samePicture(finished, await snap(page, 'wykres2')));
    assert.equal(await controlsFree(page), true, 'Start and the sliders are enabled while the time runs');
    assert.equal(digest(await snap(page, 'wykres1')), desktop([]).frames[0].wykres1, 'the spring hangs at rest');

    await keysOn(page, 'Amplituda', ...Array(40).fill('ArrowRight'));
    assert.equal((await sliderState(page, 'Amplituda')).text, '40 %');
    const springs = new Set();
    await until('the spring to swing (three different pictures)', async () =>
      springs.add(digest(await snap(page, 'wykres1'))).size >= 3);
    await page.alt('p');

    // The time has run past 1 s (x 66) when the spring constant changes: the traces go on there.
    await runFor(page, 40);
    await keysOn(page, 'Współczynnik sprężystości', 'ArrowRight');
    assert.equal((await sliderState(page, 'Współczynnik sprężystości')).now, 11);
    const kspr = await runFor(page, 4);
    assert.ok(kspr[0] >= 66, `after the spring constant changed the traces started again at x ` +
      `${kspr[0]}: the time was set back (changed columns ${kspr.join(' ')})`);

    await keysOn(page, 'Amplituda', 'ArrowRight');
    const amp = await runFor(page, 4);
    assert.ok(amp[0] <= 33, `after the amplitude changed the traces went on at x ${amp[0]} ` +
      'instead of starting again at the left edge');
  }));
