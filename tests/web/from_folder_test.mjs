// The page opened from its folder, as a teacher opens index.html from a copy or the unpacked zip:
// a file:// address and no server. A whole run ends on the desktop's pictures, and every file the
// page asks for is one of the folder's own (the harness fails on anything else).
import assert from 'node:assert/strict';
import test from 'node:test';

import { withPage } from '../../browsers/with_page.mjs';
import { runEnded, settlesOn, sliderState, startRun } from './lib/app.mjs';
import { desktop } from './lib/desktop.mjs';
import { expectPicture } from './lib/pictures.mjs';

test('from a file:// address with no server, a run at full amplitude ends on the desktop\'s pictures', () =>
  withPage(async (page) => {
    assert.equal(new URL(await page.url()).protocol, 'file:', 'the page was opened by its file:// address');
    const run = desktop(['amp=100', 'start', 'ticks=180']);
    await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up from the folder');
    await startRun(page);
    await runEnded(page);
    await expectPicture(page, 'wykres1', run.wykres1, 'after a run from the folder');
    await expectPicture(page, 'wykres2', run.wykres2, 'after a run from the folder');
    assert.equal((await sliderState(page, 'Amplituda')).text, '0 %', 'the amplitude is back at 0');
  }, { from: 'folder' }));
