// What a screen reader finds on the page, state by state: every control with the role, Polish
// name, value and enabled state the desktop gives screen readers, the two pictures described,
// nothing of the main window while a dialog is open, the end notice as the focused link's
// description, and a keyboard focus that shows.
import assert from 'node:assert/strict';
import test from 'node:test';

import { until } from '../../browsers/wait.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { controlsFree, keysOn, runEnded } from './lib/app.mjs';
import { focusShown, screenReaderControls } from './lib/screen_reader.mjs';

const SPRING = 'Sprężyna zawieszona pod sufitem, na jej końcu kulka; znaczniki y0 pokazują położenie ' +
  'równowagi, wokół którego kulka drga.';
const PLOTS = 'U góry energia kinetyczna, potencjalna i całkowita, u dołu wychylenie i prędkość, ' +
  'w funkcji czasu od 0 do 10 sekund.';
const CLOSE_BOX = { role: 'button', name: 'Zamknij' };
const OK = { role: 'button', name: 'OK', focused: true };
const ENDED = 'Program Sprezolin został zakończony.';

// A text box, read only: editable for its caret alone, it refuses every edit (info_windows_test).
// Chromium says of any editable element that it can be changed, whatever its aria-readonly.
const textBox = (page, name, starts) => ({ role: 'textbox', name, readonly: page.engine !== 'chromium', starts });

// The main window's controls; `running` disables Start and the sliders, as on the desktop, and
// the spring picture then holds the focus. A slider's numbers are in the unit its value is spoken
// in (kg, N/m, %).
function mainWindow({ masa = [0.01, '0.010 kg'], amp = [0, '0 %'], running = false, focus = null, dropDown = false } = {}) {
  const off = running ? { disabled: true } : {};
  const on = (name) => (focus === name ? { focused: true } : {});
  const slider = (name, [now, text], min, max) => ({ role: 'slider', name, now, min, max, text, ...off, ...on(name) });
  return [
    { role: 'menubar', name: 'Menu' },
    { role: 'menuitem', name: 'Start', ...off },
    { role: 'menuitem', name: 'Pauza' },
    { role: 'menuitem', name: 'Kontynuacja' },
    { role: 'menuitem', name: 'Koniec' },
    { role: 'menuitem', name: 'Pomoc', expanded: dropDown },
    ...(dropDown ? [
      { role: 'menu', name: 'Pomoc' },
      { role: 'menuitem', name: 'Opis programu', focused: true },
      { role: 'menuitem', name: 'O programie' },
    ] : []),
    slider('Masa', masa, 0.01, 0.025),
    slider('Współczynnik sprężystości', [0.1, '0.10 N/m'], 0.1, 0.3),
    slider('Amplituda', amp, 0, 100),
    { role: 'image', name: 'Sprężyna z kulką', description: SPRING, ...on('Sprężyna z kulką') },
    { role: 'image', name: 'Wykresy', description: PLOTS },
  ];
}

const expectControls = async (page, expected, state) =>
  assert.deepEqual(await screenReaderControls(page), expected, `what a screen reader finds ${state}`);

async function expectFocusShown(page, where) {
  const focus = await focusShown(page);
  assert.ok(focus.shown, `the keyboard focus on "${focus.on}" ${where} has neither an outline nor a box shadow`);
}

test('a screen reader finds every control with the desktop\'s role, name, value and state', () =>
  withPage(async (page) => {
    await until('the main window', () => page.role('slider', 'Masa').visible());
    await expectControls(page, mainWindow({ focus: 'Masa' }), 'at start-up');
    await expectFocusShown(page, 'at start-up');

    await keysOn(page, 'Masa', ...Array(5).fill('ArrowRight'));
    await keysOn(page, 'Amplituda', 'End');
    await expectFocusShown(page, 'after Tab');
    const moved = { masa: [0.015, '0,015 kg'], amp: [100, '100 %'] };
    await expectControls(page, mainWindow({ ...moved, focus: 'Amplituda' }), 'after the sliders moved');

    await page.alt('s');
    await until('the run to start', async () => !(await controlsFree(page)), { timeout: 3000 });
    await page.alt('p');
    await expectControls(page, mainWindow({ ...moved, running: true, focus: 'Sprężyna z kulką' }),
      'during a run (held by Pauza)');
    await page.alt('m');
    await expectControls(page, mainWindow({ ...moved, running: true, dropDown: true }), 'with the help drop-down open');
    await page.press('o');
    const description = textBox(page, 'Tekst opisu', 'Działającą na ciało siłę F, kt');
    await until('"Opis programu"', () => page.role('dialog', 'Opis programu').visible());
    await expectControls(page, [CLOSE_BOX, { role: 'dialog', name: 'Opis programu' }, OK, description], 'in "Opis programu"');
    await expectFocusShown(page, 'in "Opis programu"');
    await page.press('Enter');

    await page.alt('k');
    await runEnded(page);
    await page.alt('m');
    await page.press('p');
    await until('"O programie"', () => page.role('dialog', 'O programie').visible());
    const about = textBox(page, 'Warunki używania', 'Program Sprezolin jest własnoś');
    await expectControls(page, [CLOSE_BOX, { role: 'dialog', name: 'O programie' }, OK, about], 'in "O programie"');
    await page.press('Enter');

    await page.alt('s');
    await until('the error box', () => page.role('alertdialog', 'Error').visible());
    await expectControls(page, [CLOSE_BOX, { role: 'alertdialog', name: 'Error', description: 'Wybierz amplitudę drgań różną od zera !' },
      OK], 'in the error box');
    await expectFocusShown(page, 'in the error box');
    await page.press('Enter');

    await page.alt('o');
    await until('the end notice', () => page.role('link', 'Uruchom ponownie').visible());
    await expectControls(page, [{ role: 'link', name: 'Uruchom ponownie', description: ENDED, focused: true }], 'after Koniec');
  }, { locale: 'pl-PL' }));
