// axe-core finds nothing against WCAG 2.1 A and AA or its best practices at any stage of a
// session: at start-up, in each information window, in the error box, during a run and after
// Koniec.
import assert from 'node:assert/strict';
import test from 'node:test';

import { until } from '../../browsers/wait.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { dialog, keysOn, menuItem, startRun } from './lib/app.mjs';
import { audit } from './lib/audit.mjs';

// While a dialog is open the main window is inert, as a modal window must make it: the page then
// shows screen readers no main landmark, which landmark-one-main asks of every page.
const IN_DIALOG = { skip: ['landmark-one-main'] };

async function expectClean(page, where, options) {
  const violations = await audit(page, options);
  assert.deepEqual(violations, [], `axe-core's violations ${where}:\n${JSON.stringify(violations, null, 2)}`);
}

async function openInfo(page, letter, caption) {
  await page.alt('m');
  await until('Alt+M to open the help drop-down', () => menuItem(page, caption).visible(), { timeout: 3000 });
  await page.press(letter);
  await dialog(page, caption).waitFor('visible', 5000);
}

test('axe-core finds no violation at start-up, in each window, in the error box, during a run and after Koniec', () =>
  withPage(async (page) => {
    await page.role('slider', 'Masa').waitFor();
    await expectClean(page, 'at start-up');

    for (const [letter, caption] of [['o', 'Opis programu'], ['p', 'O programie']]) {
      await openInfo(page, letter, caption);
      await expectClean(page, `in "${caption}"`, IN_DIALOG);
      await page.press('Enter');
      await dialog(page, caption).waitFor('hidden', 3000);
    }

    await page.alt('s');
    await dialog(page, 'Error').waitFor('visible', 3000);
    await expectClean(page, 'in the error box', IN_DIALOG);
    await page.press('Enter');

    await keysOn(page, 'Masa', 'ArrowRight');
    await startRun(page);
    await page.alt('p');
    await expectClean(page, 'during a run (held by Pauza)');

    await page.alt('o');
    await page.role('link', 'Uruchom ponownie').waitFor('visible', 3000);
    await expectClean(page, 'after Koniec');
  }, { locale: 'pl-PL' }));
