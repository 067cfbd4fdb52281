// The two information windows from the keyboard: Alt+M opens the help drop-down, O or P a window
// with its caption and an OK button. OK closes it, Esc does not; while it is open the main window
// takes no keys or clicks, and a run goes on behind it. Their text boxes take the caret but no edit.
import assert from 'node:assert/strict';
import test from 'node:test';

import { until } from '../../browsers/wait.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { controlsFree, dialog, keysOn, menuItem, settlesOn, slider, sliderState } from './lib/app.mjs';
import { desktop } from './lib/desktop.mjs';
import { expectPicture, samePicture, snap } from './lib/pictures.mjs';

const clickOn = async (page, locator) => {
  const b = await locator.box();
  assert.ok(b, 'the element to click is on screen');
  await page.click(b.x + b.width / 2, b.y + b.height / 2);
};

async function openInfo(page, letter, caption) {
  await page.alt('m');
  await until('Alt+M to open the help drop-down', () => menuItem(page, caption).visible(), { timeout: 3000 });
  await page.press(letter);
  const window = dialog(page, caption);
  await window.waitFor('visible', 5000)
    .catch(() => assert.fail(`${letter.toUpperCase()} in the drop-down did not open "${caption}"`));
  const ok = window.role('button', 'OK');
  assert.equal(await ok.count(), 1, `"${caption}" has one OK button`);
  return { window, ok };
}

async function closeWithOk(page, { window, ok }) {
  await clickOn(page, ok);
  await window.waitFor('hidden', 3000).catch(() => assert.fail('a click on OK did not close the window'));
}

for (const [letter, caption] of [['o', 'Opis programu'], ['p', 'O programie']]) {
  test(`Alt+M, ${letter.toUpperCase()} opens "${caption}": OK closes it, Esc does not, the main window waits`, () =>
    withPage(async (page) => {
      const ready = desktop(['amp=100']);
      await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up');
      await keysOn(page, 'Amplituda', 'End');
      const info = await openInfo(page, letter, caption);

      await page.press('Escape');
      assert.ok(await info.window.visible(), `Esc closed "${caption}"`);
      await page.alt('s');
      await page.press('ArrowLeft', 'Home');
      await clickOn(page, slider(page, 'Amplituda'));
      await clickOn(page, menuItem(page, 'Start'));
      assert.ok(await info.window.visible(), `"${caption}" stays open`);
      assert.equal((await sliderState(page, 'Amplituda')).now, 100, 'the amplitude slider took input behind the window');
      assert.equal(await controlsFree(page), true, 'a run started behind the window');

      await closeWithOk(page, info);
      assert.equal(await controlsFree(page), true, 'no run started behind the window');
      await expectPicture(page, 'wykres1', ready.wykres1, `after "${caption}"`);
      await expectPicture(page, 'wykres2', ready.wykres2, `after "${caption}"`);

      await page.alt('s');
      await until('the run to start', async () => !(await controlsFree(page)), { timeout: 3000 });
      const during = await openInfo(page, letter, caption);
      const opened = await snap(page, 'wykres1');
      await until(`the run to go on behind "${caption}"`, async () => !samePicture(opened, await snap(page, 'wykres1')));
      await closeWithOk(page, during);
    }));
}

// A window closes at once but goes a task later; opened again within the same task, as a quick
// hand can, the new one must stay, and open and close again as usual.
test('"O programie" opened again straight after OK stays open, and then opens and closes as before', () =>
  withPage(async (page) => {
    await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up');
    const first = await openInfo(page, 'p', 'O programie');
    await page.evaluate((ok) => {
      const item = [...document.querySelectorAll('[role="menuitem"]')].find((el) => el.textContent === 'O programie');
      ok.click();
      item.click();
    }, first.ok.one);
    // The closed window is gone once its own task has run: one window is left in the page.
    await until('the closed window to go', () => page.evaluate(() => document.querySelectorAll('.dialog').length === 1));
    const again = dialog(page, 'O programie');
    assert.equal(await again.count(), 1, 'one "O programie" after opening it again');
    assert.ok(await again.visible(), '"O programie" opened again straight after OK stays open');
    await closeWithOk(page, { window: again, ok: again.role('button', 'OK') });
    await closeWithOk(page, await openInfo(page, 'p', 'O programie'));
    assert.equal(await controlsFree(page), true, 'the main window takes input again');
  }));

// The text boxes have a caret of the browser's, for screen readers to read them line by line from
// the first: keys that type, delete, break a line or cut leave the text as it was, and Enter
// there does not reach the window's OK. Chromium also lets an input method write into an editable
// element, which no page can refuse beforehand: what it wrote is taken out again.
test('the text boxes start their caret at the first line and take no edit', () =>
  withPage(async (page) => {
    const EDITS = ['a', 'Space', 'Backspace', 'Delete', 'Enter', 'Shift+ArrowRight', 'Control+x'];
    for (const [letter, caption, name] of [['o', 'Opis programu', 'Tekst opisu'], ['p', 'O programie', 'Warunki używania']]) {
      const info = await openInfo(page, letter, caption);
      const box = info.window.role('textbox', name);
      const text = () => box.evaluate((el) => el.innerHTML);
      const before = await text();
      await page.press('Tab');
      assert.ok(await box.focused(), `Tab from OK goes to "${name}"`);
      const caret = () => box.evaluate((el) => {
        const at = getSelection().getRangeAt(0);
        const range = document.createRange();
        range.setStart(el, 0);
        range.setEnd(at.startContainer, at.startOffset);
        return range.toString().length;
      });
      assert.equal(await caret(), 0, `the caret of "${name}" starts at the beginning of its text`);
      await page.press('ArrowDown', 'ArrowRight');
      assert.ok(await caret() > 0, `the arrows move the caret of "${name}"`);
      for (const key of EDITS) {
        await page.press(key);
        assert.equal(await text(), before, `${key} changed the text of "${name}"`);
      }
      if (page.engine === 'chromium') {
        const cdp = await page.tab.cdp();
        await cdp.send('Input.imeSetComposition', { text: 'ż', selectionStart: 1, selectionEnd: 1 });
        await cdp.send('Input.insertText', { text: 'ż' });
        await cdp.detach();
        await until(`the input method's "ż" taken out of "${name}"`, async () => (await text()) === before);
      }
      assert.ok(await info.window.visible(), `Enter in "${name}" closed "${caption}"`);
      await closeWithOk(page, info);
    }
  }));
