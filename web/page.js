// The page side of Sprezolin's window layer: the elements the C++ widgets stand on, the windows
// and modal dialogs, keyboard focus, timeouts, pictures and the language. The C++ side calls the
// functions of SprezolinPage (platform/web/page.cpp); the page answers through the module's
// exported functions, all called through call(). scroll_bar.js and menu.js add their kinds.
'use strict';

const SprezolinPage = (() => {
  let module = null;
  const elements = new Map();  // widget handle -> element
  const kinds = {};            // kind -> function(element) that builds it
  const modals = [];           // open dialogs, the top one last
  const pictures = new Map();  // decoded RGBA pixels waiting for the C++ side to take them

  let failed = false;

  // Every call into the program goes through here: once it has failed, it is not called again,
  // and the page says so instead of going on half alive.
  function call(name, ...args) {
    if (failed || !module) return undefined;  // nothing reaches the start-up window (start_up_window.js)
    try {
      return module['_sprezolin_' + name](...args);
    } catch (error) {
      fail(error);
      return undefined;
    }
  }
  const element = (handle) => elements.get(handle);
  const app = () => document.getElementById('app');

  const div = (className, role) => {
    const el = document.createElement('div');
    el.className = className;
    if (role) el.setAttribute('role', role);
    return el;
  };

  // A window's elements: a main window, or a dialog with its caption bar and close box.
  kinds.window = () => {
    const el = div('window');
    el.hidden = true;
    app().append(el);
    return el;
  };
  kinds.client = () => Object.assign(div('client'), { sizeOnly: true });
  kinds.dialog = (handle) => {
    const el = dialogFrame('dialog', () => call('close_box', handle));
    document.getElementById('dialogs').append(el);
    return el;
  };
  kinds.widget = () => div('widget');
  kinds.label = () => div('widget label');
  kinds.bevel = () => div('widget bevel');
  kinds.button = (handle) => {
    const el = document.createElement('button');
    el.type = 'button';
    el.className = 'widget button';
    el.addEventListener('click', () => call('clicked', handle));
    return el;
  };
  const textBox = (className) => {
    const el = div('widget ' + className, 'textbox');
    el.tabIndex = 0;
    el.setAttribute('aria-readonly', 'true');
    el.setAttribute('aria-multiline', 'true');
    el.dataset.keepsEnter = '';
    return el;
  };
  kinds.memo = () => textBox('memo');
  kinds.richedit = () => textBox('richedit');
  kinds.image = () => {
    const el = document.createElement('canvas');
    el.className = 'widget image';
    el.setAttribute('role', 'presentation');  // until it is named (TImage::SetAccessibleName)
    return el;
  };

  function dialogFrame(role, onClose) {
    const el = div('dialog', role);
    el.setAttribute('aria-modal', 'true');
    el.hidden = true;
    const bar = div('caption-bar');
    el.captionText = div('caption-text');
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'close-box';
    close.tabIndex = -1;
    close.setAttribute('aria-label', 'Zamknij');
    close.addEventListener('click', onClose);
    bar.append(el.captionText, close);
    el.content = div('client');
    el.append(bar, el.content);
    return el;
  }

  function create(handle, parent, kind) {
    const owner = element(parent);
    const el = kinds[kind](handle, owner);
    el.handle = handle;
    elements.set(handle, el);
    if (owner && !el.isConnected) (owner.content ?? owner).append(el);
  }

  function destroy(handle) {
    const el = element(handle);
    elements.delete(handle);
    if (!el) return;
    if (modals.includes(el)) closeModal(handle);
    el.remove();
  }

  function setGeometry(handle, left, top, width, height) {
    const el = element(handle);
    const box = el.content && el.classList.contains('dialog') ? el.content : el;
    if (!el.sizeOnly && box === el) {
      el.style.left = left + 'px';
      el.style.top = top + 'px';
    }
    if (width >= 0) box.style.width = width + 'px';
    box.style.height = height + 'px';
    // A canvas's own pixels are the bitmap's, whatever the device pixel ratio.
    if (el instanceof HTMLCanvasElement) {
      el.width = width;
      el.height = height;
    }
  }

  function setText(handle, text) {
    const el = element(handle);
    if (el.setCaption) el.setCaption(text);
    else if (el.captionText) el.captionText.textContent = text;
    else el.textContent = text;
  }

  // The policy in index.html refuses style attributes in markup, not styles set from a script:
  // the formats come as data-style and are applied here.
  function setHtml(handle, html) {
    const el = element(handle);
    el.innerHTML = html;
    for (const styled of el.querySelectorAll('[data-style]')) {
      styled.style.cssText = styled.dataset.style;
      delete styled.dataset.style;
    }
  }

  function setStyle(handle, property, value) {
    const el = element(handle);
    // A dialog's font is its client area's, so that its caption bar keeps the page's.
    (el.classList.contains('dialog') ? el.content : el).style.setProperty(property, value);
  }

  function setAttribute(handle, name, value) {
    const el = element(handle);
    if (value === '') el.removeAttribute(name);
    else el.setAttribute(name, value);
  }

  // Keyboard focus: given now if the element's window takes input, otherwise when it is shown.
  const windowOf = (el) => el.closest('.window, .dialog');
  const takesInput = (win) => !win.hidden && !win.inert && !win.closest('[inert]');
  const focusable = (el) => el.isConnected && el.getAttribute('aria-disabled') !== 'true' && !el.hidden;

  function focus(handle) {
    const el = element(handle);
    const win = windowOf(el);
    if (win && !takesInput(win)) win.pendingFocus = el;
    else el.focus({ preventScroll: true });
  }

  function setTabOrder(handle, controls) {
    element(handle).tabOrder = controls;
  }

  function topWindow() {
    return modals.at(-1) ?? app().querySelector('.window:not([hidden])');
  }

  // Tab and Shift+Tab go round the controls of the window on top, in its tab order.
  function moveFocus(backwards) {
    const win = topWindow();
    if (!win) return;
    const order = (win.tabOrder ?? []).map(element).filter((el) => el && focusable(el));
    if (order.length === 0) return;
    const at = order.indexOf(document.activeElement);
    const next = at < 0 ? (backwards ? order.length - 1 : 0) : (at + (backwards ? -1 : 1) + order.length) % order.length;
    order[next].focus({ preventScroll: true });
  }

  function giveFocus(win) {
    const wanted = win.pendingFocus;
    win.pendingFocus = null;
    if (wanted && focusable(wanted)) wanted.focus({ preventScroll: true });
  }

  const { place, placeAll } = SprezolinStartUp;

  function showWindow(handle) {
    const win = element(handle);
    win.hidden = false;
    place(win);
    giveFocus(win);
  }

  // While a dialog is open, only the top one takes input; the main window's timer goes on.
  function updateInert() {
    const top = modals.at(-1);
    app().inert = Boolean(top);
    for (const m of modals) m.inert = m !== top;
  }

  function openModal(handle) {
    const el = element(handle);
    SprezolinPage.menu?.leave(false);
    el.returnFocus = document.activeElement;
    modals.push(el);
    el.hidden = false;
    place(el);
    updateInert();
    giveFocus(el);
  }

  function closeModal(handle) {
    const el = element(handle) ?? modals.find((m) => m.handle === handle);
    const at = modals.indexOf(el);
    if (at < 0) return;
    modals.splice(at, 1);
    el.hidden = true;
    updateInert();
    const back = el.returnFocus;
    if (back && back.isConnected && focusable(back) && takesInput(windowOf(back) ?? back)) back.focus({ preventScroll: true });
  }

  // The error box: the page's own dialog, since the program waits for no answer. OK, Enter,
  // Esc and the close box all close it.
  let errorBoxes = 0;
  function errorBox(caption, text) {
    const handle = -(++errorBoxes);
    const close = () => {
      closeModal(handle);
      el.remove();
    };
    const el = dialogFrame('alertdialog', close);
    el.handle = handle;
    el.captionText.textContent = caption;
    el.setAttribute('aria-label', caption);
    el.classList.add('error-box');
    el.onEscape = close;
    const icon = div('error-icon');
    const message = div('error-text');
    message.id = 'error-text' + errorBoxes;
    message.textContent = text;
    el.setAttribute('aria-describedby', message.id);
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.className = 'button';
    ok.textContent = 'OK';
    ok.dataset.default = '1';
    ok.addEventListener('click', close);
    el.content.append(icon, message, ok);
    el.tabOrder = [];
    document.getElementById('dialogs').append(el);
    el.pendingFocus = ok;
    el.returnFocus = document.activeElement;
    SprezolinPage.menu?.leave(false);
    modals.push(el);
    el.hidden = false;
    place(el);
    updateInert();
    giveFocus(el);
  }

  function onKeyDown(event) {
    const top = modals.at(-1);
    // With no window left (the program ended or failed) Tab is the browser's, to reach the notice's link.
    if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey && topWindow()) {
      event.preventDefault();
      if (!top) SprezolinPage.menu?.leave(true);
      moveFocus(event.shiftKey);
      return;
    }
    if (!top) {
      SprezolinPage.menu?.keyDown(event);
      return;
    }
    // The main window takes no keys while a dialog is open, its access keys included.
    if (event.altKey && event.key.length === 1) event.preventDefault();
    if (event.key === 'Escape') {
      event.preventDefault();
      top.onEscape?.();
    } else if (event.key === 'Enter' && !event.altKey && !document.activeElement?.closest('[data-keeps-enter]')) {
      const button = top.querySelector('button[data-default]');
      if (button) {
        event.preventDefault();
        button.click();
      }
    }
  }

  function showEndNotice() {
    SprezolinPage.menu?.leave(false);
    document.getElementById('dialogs').replaceChildren();
    const notice = div('notice end-notice');
    const text = document.createElement('p');
    text.textContent = 'Program Sprezolin został zakończony.';
    notice.append(text, restartLink());
    app().inert = false;
    app().replaceChildren(notice);
    place(notice);
  }

  // The program keeps each canvas's picture as R, G, B, A bytes in its own memory; the canvas's
  // ImageData stands on those bytes, so only the changed area is copied, once, by the canvas.
  // It is made again when the memory has grown (it is then a new buffer) or the picture moved.
  function paint(handle, heap, at, width, height, left, top, right, bottom) {
    const canvas = element(handle);
    if (!canvas) return;
    canvas.context ??= canvas.getContext('2d');
    const picture = canvas.picture;
    if (!picture || picture.data.buffer !== heap.buffer || canvas.pictureAt !== at || picture.width !== width ||
        picture.height !== height) {
      canvas.picture = new ImageData(new Uint8ClampedArray(heap.buffer, at, width * height * 4), width, height);
      canvas.pictureAt = at;
    }
    canvas.context.putImageData(canvas.picture, 0, 0, left, top, right - left, bottom - top);
  }

  async function decodeJpeg(handle, bytes) {
    let bitmap;
    try {
      bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/jpeg' }), {
        colorSpaceConversion: 'none',
        premultiplyAlpha: 'none',
      });
    } catch {
      return;  // not a picture the browser can decode: the control stays as it was
    }
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    pictures.set(handle, context.getImageData(0, 0, bitmap.width, bitmap.height).data);
    try {
      call('picture_decoded', handle, bitmap.width, bitmap.height);
    } finally {
      pictures.delete(handle);
    }
  }

  function takePicture(handle, heap, at) {
    heap.set(pictures.get(handle), at);
  }

  // The separator of a language tag, from the table the build wrote from CLDR
  // (tools/decimal_separators.mjs), as the browser's own Intl would give it: asking Intl costs
  // some 20 ms and 4 MB the first time. A language the table lacks has a point.
  function decimalSeparatorOf(tag) {
    const [language, ...subtags] = tag.split(/-[uUxX]-/)[0].split(/[-_]/);
    const region = subtags.find((subtag) => /^([A-Za-z]{2}|\d{3})$/.test(subtag));
    const lower = language.toLowerCase();
    const table = sprezolinDecimalSeparators;
    return (region && table[`${lower}-${region.toUpperCase()}`]) ?? table[lower] ?? '.';
  }
  const decimalSeparator = () => decimalSeparatorOf(navigator.languages?.[0] ?? navigator.language ?? 'en');

  function setIcon(name) {
    for (const link of document.querySelectorAll('link[rel="icon"]')) {
      link.href = `${name}-${link.sizes.value.split('x')[0]}.png`;
    }
  }

  // The notice in index.html in place of the windows: the program could not start, or stopped
  // with an error after it had started. What went wrong goes to the console as a warning.
  let running = false;
  function fail(error) {
    if (failed) return;
    failed = true;
    if (error !== undefined) console.warn('Sprezolin:', error);
    SprezolinPage.menu?.leave(false);
    document.getElementById('dialogs').replaceChildren();
    app().inert = false;
    app().removeAttribute('aria-busy');
    app().replaceChildren();
    const notice = document.getElementById('failure');
    if (!notice) return;
    if (running) {
      notice.querySelector('p').textContent = 'Program Sprezolin przerwał pracę z powodu błędu.';
      notice.querySelector('.hint').replaceChildren(restartLink());
    }
    notice.hidden = false;
    notice.classList.remove('waiting');
  }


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

  // What the first frame can do without: the faces that only the information windows show.
  function afterFirstFrame() {
    const fonts = document.createElement('link');
    fonts.rel = 'stylesheet';
    fonts.href = 'fonts/info-windows.css';
    document.head.append(fonts);
  }

  function fromBase64(text) {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  function leaveStartUp() {
    app().replaceChildren();
    app().removeAttribute('aria-busy');
  }

  // sprezolin.js may be missing or blocked, the browser may lack WebAssembly or refuse to compile
  // it, and the module may abort while it starts: each ends in fail().
  function start() {
    // From here on this script says whether the program failed; the style sheet need not.
    const notice = document.getElementById('failure');
    notice.hidden = true;
    notice.classList.remove('waiting');
    document.addEventListener('keydown', onKeyDown);
    window.addEventListener('resize', placeAll);
    window.addEventListener('languagechange', () => call('settings_changed'));
    if (typeof WebAssembly !== 'object' || typeof createSprezolin !== 'function') {
      fail();
      return;
    }
    let loading;
    try {
      loading = createSprezolin({ onAbort: fail, wasmBinary: fromBase64(sprezolinWasm) });
    } catch (error) {
      fail(error);
      return;
    }
    loading.then((instance) => {
      module = instance;
      leaveStartUp();
      call('start');
      running = true;
      requestAnimationFrame(() => setTimeout(afterFirstFrame));
    }, fail);
  }

  return {
    kinds, element, call, div, windowOf, focusable, topWindow,
    create, destroy, setGeometry, setText, setStyle, setAttribute,
    setId: (handle, id) => { element(handle).id = id; },
    setHtml,
    setEnabled: (handle, enabled) => element(handle).setEnabled(enabled),
    sliderState: (handle, ...state) => element(handle).setState(...state),
    assignAccessKeys: (handle) => SprezolinPage.menu.assignAccessKeys(element(handle)),
    scrollTo: (handle, top) => { element(handle).scrollTop = top; },
    focus, setTabOrder, showWindow, openModal, closeModal, errorBox, showEndNotice,
    endLater: () => setTimeout(() => call('end_program'), 0),
    setTitle: (title) => { document.title = title; },
    setIcon,
    setColourVariable: (name, rgb) => document.documentElement.style.setProperty(name, '#' + rgb.toString(16).padStart(6, '0')),
    schedule: (id, ms) => setTimeout(() => call('scheduled', id), ms),
    cancel: (timeout) => clearTimeout(timeout),
    paint, decodeJpeg, takePicture, decimalSeparator, decimalSeparatorOf, start,
  };
})();

// The program is asked for once the start-up window is on screen, so that until then the window
// has the processor to itself; it starts when it has come, or fails when it cannot.
document.addEventListener('DOMContentLoaded', () => requestAnimationFrame(() => setTimeout(() => {
  const program = document.createElement('script');
  program.src = 'sprezolin.js';
  program.onload = program.onerror = () => SprezolinPage.start();
  document.head.append(program);
})));
