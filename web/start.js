// The program's start, and the notices that take its window's place: it could not start, it
// stopped with an error, or it has ended (Koniec). sprezolin.js may be missing or blocked, the
// browser may lack WebAssembly or refuse to compile it, and the module may abort while it starts:
// each ends in fail().
'use strict';

(() => {
  const page = SprezolinPage;
  const notice = document.getElementById('failure');
  let running = false;

  function restartLink() {
    const again = document.createElement('a');
    again.href = location.href;
    again.textContent = 'Uruchom ponownie';
    again.addEventListener('click', (event) => {
      event.preventDefault();
      location.reload();
    });
    return again;
  }

  // The notice in index.html in place of the windows. What went wrong goes to the console as a
  // warning.
  page.fail = (error) => {
    if (!page.stop()) return;
    if (error !== undefined) console.warn('Sprezolin:', error);
    page.clearWindows();
    page.app().removeAttribute('aria-busy');
    if (running) {
      notice.querySelector('p').textContent = 'Program Sprezolin przerwał pracę z powodu błędu.';
      notice.querySelector('.hint').replaceChildren(restartLink());
    }
    notice.hidden = false;
    notice.classList.remove('waiting');
  };

  // The focus goes to the link, from the window that is gone: a screen reader says the link with
  // the notice as its description, and Enter starts the program again.
  page.showEndNotice = () => {
    page.clearWindows();
    const end = page.div('notice end-notice');
    const text = document.createElement('p');
    text.id = 'end-text';
    text.textContent = 'Program Sprezolin został zakończony.';
    const again = restartLink();
    again.setAttribute('aria-describedby', text.id);
    end.append(text, again);
    page.app().append(end);
    page.place(end);
    again.focus({ preventScroll: true });
  };

  // What the first frame does without: the faces that only the information windows show, and
  // the decimal separator. The faces are loaded then too, not when a window first needs them:
  // that made the first "Opis programu" wait for them.
  function afterFirstFrame() {
    const fonts = document.createElement('link');
    fonts.rel = 'stylesheet';
    fonts.href = 'fonts/info-windows.css';
    fonts.onload = () => document.fonts.forEach((face) => face.status === 'unloaded' && face.load());
    document.head.append(fonts);
    page.settleLanguage();
  }

  // sprezolin.js ran before this script, or failed to come: the page's head waits for it.
  function start() {
    // From here on this script says whether the program failed; the style sheet need not.
    notice.hidden = true;
    notice.classList.remove('waiting');
    if (typeof WebAssembly !== 'object' || typeof createSprezolin !== 'function') {
      page.fail();
      return;
    }
    // The module is compiled and started within this call.
    try {
      page.attach(createSprezolin({ onAbort: page.fail, wasmBinary: page.bytesFromBase64(createSprezolin.wasm) }));
    } catch (error) {
      page.fail(error);
      return;
    }
    page.call('start');
    page.app().removeAttribute('aria-busy');
    running = true;
    requestAnimationFrame(() => (window.requestIdleCallback ?? setTimeout)(afterFirstFrame));
  }

  start();
})();
