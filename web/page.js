// The page side of Sprezolin's window layer: the table of functions that the program calls
// (platform/web/page.cpp names them), the elements its widgets stand on, and the one way back
// into the program. The files bundled after this one add their parts to the table: windows.js
// the windows and dialogs, pictures.js the canvases, scroll_bar.js and menu.js their kinds,
// text_box.js the read-only text boxes, keys.js the keyboard, fit.js the windows' place on
// screen, language.js the decimal separator, status.js the status messages for screen readers,
// install.js the manifest and the service worker; start.js, at the end of the page's body, the
// program's start and the notices that stand in the window's place.
// The browser is asked to compile every function of these scripts as it parses them, while
// sprezolin.js is still on its way, instead of each on its first call during the program's
// start (which took 3 to 6 ms more of the start in Chromium):
//# allFunctionsCalledOnLoad
'use strict';

const SprezolinPage = (() => {
  const page = { kinds: {} };  // kind -> function(handle, parent element) that builds one
  const elements = new Map();  // widget handle -> element
  let program = null;
  let failed = false;

  // Every call into the program goes through here: once it has failed, it is not called again,
  // and the page says so instead of going on half alive.
  page.call = (name, ...args) => {
    if (failed || !program) return undefined;
    try {
      return program['_sprezolin_' + name](...args);
    } catch (error) {
      page.fail(error);
      return undefined;
    }
  };
  page.attach = (instance) => { program = instance; };
  page.memory = () => program.HEAPU8;
  page.stop = () => {
    const first = !failed;
    failed = true;
    return first;
  };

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
    el.addEventListener('click', () => page.call('clicked', handle));
    return el;
  };

  page.create = (handle, parent, kind) => {
    const owner = page.element(parent);
    const el = kinds[kind](handle, owner);
    el.handle = handle;
    elements.set(handle, el);
    if (owner && !el.isConnected) (owner.content ?? owner).append(el);
  };

  page.destroy = (handle) => {
    const el = page.element(handle);
    if (!el) return;
    page.closeModal(handle);
    elements.delete(handle);
    el.remove();
  };

  page.setGeometry = (handle, left, top, width, height) => {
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

  page.setText = (handle, text) => {
    const el = page.element(handle);
    if (el.setCaption) el.setCaption(text);
    else if (el.captionText) el.captionText.textContent = text;
    else el.textContent = text;
    el.keepText?.();
  };

  // The policy in index.html refuses style attributes in markup, not styles set from a script:
  // the formats come as data-style and are applied here.
  page.setHtml = (handle, html) => {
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

  page.setStyle = (handle, declarations) => {
    dialogOrElement(handle).style.cssText += declarations;
  };

  page.setAttribute = (handle, name, value) => {
    const el = dialogOrElement(handle);
    if (value === '') el.removeAttribute(name);
    else el.setAttribute(name, value);
  };

  // What a screen reader says of an element beyond its name, as hidden text it points to:
  // WebKitGTK has no aria-description.
  page.setDescription = (handle, text) => {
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

  page.setEnabled = (handle, enabled) => page.element(handle).setEnabled(enabled);
  page.sliderState = (handle, ...state) => page.element(handle).setState(...state);
  page.scrollTo = (handle, top) => { page.element(handle).scrollTop = top; };
  page.setTitle = (title) => { document.title = title; };
  page.setIcon = (name) => {
    for (const link of document.querySelectorAll('link[rel="icon"]')) link.href = `${name}-${link.sizes.value.split('x')[0]}.png`;
  };
  page.setColourVariable = (name, rgb) =>
    document.documentElement.style.setProperty(name, '#' + (rgb >>> 0).toString(16).padStart(6, '0'));

  page.schedule = (id, ms) => setTimeout(() => page.call('scheduled', id), ms);
  page.cancel = (timeout) => clearTimeout(timeout);
  page.endLater = () => setTimeout(() => page.call('end_program'), 0);

  return page;
})();
