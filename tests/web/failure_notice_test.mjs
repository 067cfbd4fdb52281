// When the WebAssembly module cannot be loaded or started, the page says so in Polish where the
// window would be: never a blank page. The refused request is expected by the harness for these
// cases alone; for every other test it is a failure.
import assert from 'node:assert/strict';
import test from 'node:test';

import { until } from '../../browsers/wait.mjs';
import { withPage } from '../../browsers/with_page.mjs';

const NOTICE = 'Nie udało się uruchomić programu Sprezolin w tej przeglądarce.';

const CASES = [
  ['sprezolin.js is refused (the request aborted)', { block: { 'sprezolin.js': 'abort' } }],
  ['sprezolin.js is missing (404)', { block: { 'sprezolin.js': 404 } }],
  ['the browser has no WebAssembly', { initScript: () => { delete window.WebAssembly; } }],
  ['the browser refuses to compile the module', {
    initScript: () => {
      const error = () => new WebAssembly.CompileError('refused by the test');
      const refuse = () => Promise.reject(error());
      Object.assign(WebAssembly, { instantiate: refuse, instantiateStreaming: refuse, compile: refuse, compileStreaming: refuse });
      WebAssembly.Module = function Module() { throw error(); };
    },
  }],
];

for (const [what, options] of CASES) {
  test(`when ${what}, the page shows its failure notice in place of the window`, () =>
    withPage(async (page) => {
      const notice = page.role('alert');
      await until('the failure notice on screen', () => notice.evaluate((el) => {
        const box = el.getBoundingClientRect();
        return el.checkVisibility({ opacityProperty: true, visibilityProperty: true }) &&
          box.width > 0 && box.height > 0 && box.top >= 0 && box.bottom <= innerHeight;
      }));
      assert.match(await notice.innerText(), new RegExp(`^${NOTICE}\\s`), 'the notice\'s text');
      for (const role of ['menubar', 'slider', 'dialog', 'img'])
        assert.equal(await page.role(role).count(), 0, `a ${role} is on the page beside the notice`);
    }, options));
}
