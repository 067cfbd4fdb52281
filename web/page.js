// The page side of Sprezolin's window layer. SprezolinPage is the program's interface alone: the
// calls it makes into the page, which the seam's one table declares (platform/web/page_calls.txt),
// each defined by the script of its job; page_calls.js, written from that table, applies the
// batch of calls that the program answers each event with, and gives `program`, whose functions
// send the events. `page` holds what the page's scripts share among themselves. The build writes
// these scripts into one block of the page (tools/build/inline_page.mjs), so that nothing else sees
// their names. This file is first; then, in the order they run, fonts/main-window.js the main
// window's faces, windows.js the windows and dialogs, pictures.js the canvases, scroll_bar.js and
// menu.js their kinds, text_box.js the read-only text boxes, keys.js the keyboard, fit.js the
// windows' place on screen, language.js the decimal separator, status.js the status messages for
// screen readers, install.js the manifest and the service worker, start.js the program's start and
// the notices that stand in the window's place, page_calls.js the dispatch.
// The browser is asked to compile every function of these scripts as it parses them, while
// sprezolin.js is still on its way, instead of each on its first call during the program's
// start (which took 3 to 6 ms more of the start in Chromium):
//# allFunctionsCalledOnLoad
'use strict';

const SprezolinPage = {};
const page = { kinds: {} };  // kinds: kind -> function(handle, parent element) that builds one

// Every event goes through here: one call into the program, with the page's clock and the focus
// first, answered by the batch of the program's calls into the page, which is applied at once.
// Once the program has failed it is not called again, and the page says so instead of going on
// half alive.
const program = (() => {
  let module = null;
  let failed = false;
  page.attach = (instance) => { module = instance; };
  page.memory = () => module.HEAPU8;
  page.stop = () => {
    const first = !failed;
    failed = true;
    return first;
  };
  const send = (name, ...args) => {
    if (failed || !module) return;
    try {
      applyBatch(module.HEAPU8.buffer, module[name](...args));
    } catch (error) {
      page.fail(error);
    }
  };
  return programEvents(send, { now: () => performance.now(), focused: () => document.activeElement?.handle ?? 0 });
})();

(() => {
  const elements = new Map();  // widget handle -> element

  // The bytes that a page script carries in base64: the browser's own decoder, where it has one,
  // takes a fraction of a millisecond for the program's 95 KB, where a loop in script takes five.
  page.bytesFromBase64 = (text) =>
    Uint8Array.fromBase64 ? Uint8Array.fromBase64(text) : Uint8Array.from(atob(text), (c) => c.charCodeAt(0));

  page.element = (handle) => elements.get(handle);
  page.app = () => document.getElementById('app');
  page.div = (className, role) => {
    const el = document.createElement('div');
    el.className = className;
    if (role) el.setAttribute('role', role);
    return el;
  };

  const { kinds, div } = page;
  kinds.client = () => Object.assign(div('client'), { sizeOnly: true });
  kinds.widget = () => div('widget');
  kinds.label = () => div('widget label');
  kinds.bevel = () => div('widget bevel');
  kinds.button = (handle) => {
    const el = document.createElement('button');
    el.type = 'button';
    el.className = 'widget button';
    el.addEventListener('click', () => program.clicked(handle));
    return el;
  };

  SprezolinPage.create = (handle, parent, kind) => {
    const owner = page.element(parent);
    const el = kinds[kind](handle, owner);
    el.handle = handle;
    elements.set(handle, el);
    if (owner && !el.isConnected) (owner.content ?? owner).append(el);
  };

  SprezolinPage.destroy = (handle) => {
    const el = page.element(handle);
    if (!el) return;
    SprezolinPage.closeModal(handle);
    elements.delete(handle);
    el.remove();
  };

  SprezolinPage.setGeometry = (handle, left, top, width, height) => {
    const el = page.element(handle);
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
  };

  SprezolinPage.setText = (handle, text) => {
    const el = page.element(handle);
    if (el.setCaption) el.setCaption(text);
    else if (el.captionText) el.captionText.textContent = text;
    else el.textContent = text;
    el.keepText?.();
  };

  // The policy in index.html refuses style attributes in markup, not styles set from a script:
  // the formats come as data-style and are applied here.
  SprezolinPage.setHtml = (handle, html) => {
    const el = page.element(handle);
    el.innerHTML = html;
    for (const styled of el.querySelectorAll('[data-style]')) {
      styled.style.cssText = styled.dataset.style;
      delete styled.dataset.style;
    }
    el.keepText?.();
  };

  // A dialog's font and its name for screen readers are its client area's, the dialog proper
  // (windows.js): its caption bar keeps the page's font and lies outside.
  const dialogOrElement = (handle) => {
    const el = page.element(handle);
    return el.classList.contains('dialog') ? el.content : el;
  };

  SprezolinPage.setStyle = (handle, declarations) => {
    dialogOrElement(handle).style.cssText += declarations;
  };

  SprezolinPage.setAttribute = (handle, name, value) => {
    const el = dialogOrElement(handle);
    if (value === '') el.removeAttribute(name);
    else el.setAttribute(name, value);
  };

  // What a screen reader says of an element beyond its name, as hidden text it points to:
  // WebKitGTK has no aria-description.
  SprezolinPage.setDescription = (handle, text) => {
    const el = page.element(handle);
    if (!el.description) {
      el.description = document.createElement('span');
      el.description.id = `description-${handle}`;
      el.description.hidden = true;
      el.after(el.description);
      el.setAttribute('aria-describedby', el.description.id);
    }
    el.description.textContent = text;
  };

  SprezolinPage.setEnabled = (handle, enabled) => page.element(handle).setEnabled(enabled);
  SprezolinPage.sliderState = (handle, ...state) => page.element(handle).setState(...state);
  SprezolinPage.scrollTo = (handle, top) => { page.element(handle).scrollTop = top; };
  SprezolinPage.setTitle = (title) => { document.title = title; };
  SprezolinPage.setIcon = (name) => {
    for (const link of document.querySelectorAll('link[rel="icon"]')) link.href = `${name}-${link.sizes.value.split('x')[0]}.png`;
  };
  SprezolinPage.setColourVariable = (name, rgb) =>
    document.documentElement.style.setProperty(name, '#' + (rgb >>> 0).toString(16).padStart(6, '0'));

  // The program's tasks for later, by its ids: the page's timeout of each. The time comes on the
  // page's clock, and the wait is counted from now, whole milliseconds, never short.
  const timeouts = new Map();
  SprezolinPage.scheduleTask = (id, at) => {
    timeouts.set(id, setTimeout(() => {
      timeouts.delete(id);
      program.scheduled(id);
    }, Math.max(0, Math.ceil(at - performance.now()))));
  };
  SprezolinPage.cancelTask = (id) => {
    clearTimeout(timeouts.get(id));
    timeouts.delete(id);
  };
})();
