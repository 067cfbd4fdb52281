// A run from the keyboard: Alt+S at full amplitude locks the controls and draws the desktop's 181
// frames; at the end the controls are free, the amplitude is 0, the spring is at rest and the
// traces stay. Pauza holds a run, Kontynuacja resumes it where it stood.
import assert from 'node:assert/strict';
import test from 'node:test';

import { until } from '../../browsers/wait.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { untilNoTimerSet, watchActivity } from './lib/activity.mjs';
import { controlsFree, settlesOn, sliderState, runEnded, startRun } from './lib/app.mjs';
import { desktop } from './lib/desktop.mjs';
import { digest, expectPicture, samePicture, sha256, snap } from './lib/pictures.mjs';

const RUN = ['amp=100', 'start', 'ticks=180'];

// Where a picture of the page is in the desktop's sequence, at or after `from`; -1 if nowhere.
const indexOf = (frames, id, value, from) => frames.findIndex((f, i) => i >= from && f[id] === value);

// Watches a run to its end: every picture seen must be one of the desktop's frames, in order.
// Returns how far into the sequence the last picture was. On a loaded machine WebKit's screenshot
// now and then shows a spring that is none of the frames while the canvas holds one of them (four
// busy processes on two cores: most runs); such a moment is judged by the canvas's own pixels,
// which must still be one of the frames, in order. What is shown at rest (paused, at the end) is
// compared on screen by the callers.
async function followRun(page, frames, from) {
  const at = { wykres1: from, wykres2: from };
  for (const deadline = Date.now() + 30_000; ;) {
    const ended = (await controlsFree(page)) && (await sliderState(page, 'Amplituda')).now === 0;
    for (const id of ['wykres1', 'wykres2']) {
      const s = await snap(page, id);
      const seen = digest(s);
      if (seen === null) continue;  // a screenshot with the legend over it: judged at the end
      let i = indexOf(frames, id, seen, at[id]);
      if (i === -1 && s.bitmap) i = indexOf(frames, id, sha256(s.bitmap.rgba), at[id]);
      assert.notEqual(i, -1, `#${id} showed a picture that is none of the desktop's frames from ` +
        `"${frames[at[id]].label}" on`);
      at[id] = i;
    }
    if (ended) return at;
    assert.ok(Date.now() < deadline, 'the run did not end within 30 s');
  }
}

async function expectEndOfRun(page, run, label) {
  await expectPicture(page, 'wykres1', run.wykres1, label);
  await expectPicture(page, 'wykres2', run.wykres2, label);
  assert.equal(await controlsFree(page), true, `${label}: Start and the sliders are enabled`);
  const amp = await sliderState(page, 'Amplituda');
  assert.deepEqual([amp.now, amp.text], [0, '0 %'], `${label}: the amplitude slider is back at 0`);
  assert.ok(await page.text('0 %').first().visible(), `${label}: the amplitude label reads "0 %"`);
  for (const name of ['Masa', 'Współczynnik sprężystości'])
    assert.equal((await sliderState(page, name)).now, 10, `${label}: ${name} kept its position`);
}

test('Alt+S at full amplitude runs the desktop\'s frames to the end, then frees the controls', () =>
  withPage(async (page) => {
    const run = desktop(RUN);
    await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up');
    await startRun(page);
    const at = await followRun(page, run.frames, run.frames.findIndex((f) => f.label === 'start'));
    assert.equal(at.wykres1, run.frames.length - 1, 'the spring ends at rest as the last frame');
    await expectEndOfRun(page, run, 'after the run');
    const ended = { wykres1: await snap(page, 'wykres1'), wykres2: await snap(page, 'wykres2') };
    await untilNoTimerSet(page, 'after the run');
    for (const id of ['wykres1', 'wykres2'])
      assert.ok(samePicture(ended[id], await snap(page, id)), `#${id} changed after the run: the timer still runs`);
  }, { initScript: watchActivity }));

test('a second run clears the plots; Pauza holds it and Kontynuacja resumes it where it stood', () =>
  withPage(async (page) => {
    const two = desktop([...RUN, ...RUN]);
    const secondStart = two.frames.findLastIndex((f) => f.label === 'start');
    await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up');
    await startRun(page);
    await runEnded(page);
    await startRun(page);
    await until('ten ticks of the second run', async () =>
      indexOf(two.frames, 'wykres1', digest(await snap(page, 'wykres1')), secondStart + 10) !== -1);
    await page.alt('p');
    const held = { wykres1: await snap(page, 'wykres1'), wykres2: await snap(page, 'wykres2') };
    const at = indexOf(two.frames, 'wykres1', digest(held.wykres1), secondStart);
    assert.notEqual(at, -1, 'the paused spring is one of the second run\'s frames');
    await untilNoTimerSet(page, 'while the run is paused');
    for (const id of ['wykres1', 'wykres2'])
      assert.ok(samePicture(held[id], await snap(page, id)), `#${id} changed while the run was paused`);
    assert.equal(await controlsFree(page), false, 'Start and the sliders stay disabled while paused');

    await page.alt('k');
    await until('the run to go on after Kontynuacja', async () => !samePicture(held.wykres1, await snap(page, 'wykres1')));
    await page.alt('k');  // during a run it changes nothing
    await followRun(page, two.frames, at);
    await expectEndOfRun(page, two, 'after the second run');
  }, { initScript: watchActivity }));
