// The three sliders from the keyboard: steps of one for arrows and Page keys, Home and End, the
// ends held; each change shows in the slider's value, its label and the spring picture; the
// decimal separator of the browser's first language that has one, else a point.
import assert from 'node:assert/strict';
import test from 'node:test';

import { engine } from '../../browsers/paths.mjs';
import { withPage } from '../../browsers/with_page.mjs';
import { keysOn, runEnded, settlesOn, settlesOnDigest, slider, sliderState, startRun } from './lib/app.mjs';
import { desktop } from './lib/desktop.mjs';

const M = 'Masa', K = 'Współczynnik sprężystości', A = 'Amplituda';
const STEPS = [
  [M, 'ArrowRight', 11], [M, 'ArrowDown', 12], [M, 'PageDown', 13], [M, 'ArrowLeft', 12], [M, 'ArrowUp', 11],
  [M, 'PageUp', 10], [M, 'ArrowLeft', 10], [M, 'End', 25], [M, 'ArrowRight', 25], [M, 'PageDown', 25], [M, 'Home', 10],
  [M, 'End', 25],
  [K, 'End', 30], [K, 'ArrowRight', 30], [K, 'Home', 10], [K, 'PageUp', 10], [K, 'PageDown', 11],
  [A, 'End', 100], [A, 'ArrowDown', 100], [A, 'PageUp', 99], [A, 'Home', 0], [A, 'ArrowUp', 0], [A, 'ArrowRight', 1],
];
const SCRIPT_NAME = { [M]: 'masa', [K]: 'kspr', [A]: 'amp' };
const text = (name, position, separator) =>
  name === M ? `0${separator}${String(position).padStart(3, '0')} [kg]`
    : name === K ? `${Math.floor(position / 100)}${separator}${String(position % 100).padStart(2, '0')} [N/m]`
      : `${position} %`;

test('arrows and Page keys step by one, Home and End go to the ends, and the spring follows', () =>
  withPage(async (page) => {
    const reference = desktop(STEPS.map(([name, , position]) => `${SCRIPT_NAME[name]}=${position}`));
    await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up');
    for (const [i, [name, key, position]] of STEPS.entries()) {
      await keysOn(page, name, key);
      const step = `${key} on ${name} (step ${i + 1})`;
      const label = text(name, position, '.');
      const { now, text: spoken, disabled } = await sliderState(page, name);
      assert.deepEqual({ now, spoken, disabled }, { now: position, spoken: label.replace(/[[\]]/g, ''), disabled: false }, step);
      assert.ok(await page.text(label).first().visible(), `${step}: the label reads "${label}"`);
      await settlesOnDigest(page, 'wykres1', reference.frames[i + 1].wykres1, `${step}, as ${reference.frames[i + 1].label}`);
    }
    await settlesOn(page, 'wykres1', reference.wykres1, 'after the slider steps');
    await settlesOn(page, 'wykres2', reference.wykres2, 'after the slider steps');
  }));

test('Tab goes from the mass slider to the amplitude, then to the spring constant', () =>
  withPage(async (page) => {
    await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up');
    for (const name of [M, A, K]) {
      assert.ok(await slider(page, name).focused(), `the focus is on ${name}`);
      await page.press('Tab');
    }
  }));

// The labels keep their layout captions, with a point, until a slider moves; then they use the
// browser's language's decimal separator, as the desktop uses the regional settings'.
for (const [locale, separator] of [['pl-PL', ','], ['en-US', '.'], ['de-CH', '.'], ['pt-BR', ',']]) {
  test(`in ${locale} the moved sliders' values use "${separator}"`, () =>
    withPage(async (page) => {
      await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up');
      assert.equal((await sliderState(page, M)).text, '0.010 kg');
      assert.equal((await sliderState(page, K)).text, '0.10 N/m');
      await keysOn(page, M, 'ArrowRight');
      await keysOn(page, K, 'ArrowRight');
      for (const [name, position] of [[M, 11], [K, 11]]) {
        const label = text(name, position, separator);
        assert.equal((await sliderState(page, name)).text, label.replace(/[[\]]/g, ''), name);
        assert.ok(await page.text(label).first().visible(), `the label reads "${label}"`);
      }
    }, { locale }));
}

// A language that Intl rejects gives way to the next of the browser's languages, and with none
// left the point stays: "C" is what WebKitGTK reports where the environment sets no language,
// "pl_PL" a locale name where a tag belongs.
const withLanguages = (languages) => new Function(`Object.defineProperty(Navigator.prototype, 'languages',
  { get: () => ${JSON.stringify(languages)}, configurable: true });
  Object.defineProperty(Navigator.prototype, 'language', { get: () => ${JSON.stringify(languages[0] ?? '')}, configurable: true });`);
for (const [languages, separator] of [[['C', 'pl-PL'], ','], [['pl_PL', 'en-US'], '.'], [['C'], '.'], [[], '.']]) {
  test(`with the languages ${JSON.stringify(languages)} the moved slider's value uses "${separator}"`, () =>
    withPage(async (page) => {
      await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up');
      await keysOn(page, M, 'ArrowRight');
      const label = text(M, 11, separator);
      assert.equal((await sliderState(page, M)).text, label.replace(/[[\]]/g, ''));
      assert.ok(await page.text(label).first().visible(), `the label reads "${label}"`);
    }, { initScript: withLanguages(languages) }));
}

// The same as WebKitGTK has it on a machine with no language set (LANG=C.UTF-8): the sliders
// move with a point, and a whole run goes by keys, the page reporting nothing.
test('in WebKit with LANG=C.UTF-8 the sliders use a point and a whole run goes by keys',
  { skip: engine !== 'webkit' && 'the environment\'s locale is the browser\'s language in WebKitGTK alone' }, () =>
    withPage(async (page) => {
      assert.deepEqual(await page.evaluate(() => navigator.languages), ['C'], 'WebKit\'s languages under LANG=C.UTF-8');
      const run = desktop(['masa=11', 'amp=100', 'start', 'ticks=180']);
      await settlesOn(page, 'wykres1', desktop([]).wykres1, 'at start-up');
      await keysOn(page, M, 'ArrowRight');
      assert.ok(await page.text('0.011 [kg]').first().visible(), 'the mass label reads "0.011 [kg]"');
      await startRun(page);
      await runEnded(page);
      await settlesOn(page, 'wykres2', run.wykres2, 'after the run');
    }, { locale: 'C' }));
