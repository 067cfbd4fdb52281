// The windows: the main window, the modal dialogs above it with their caption bars and close
// boxes, the error box, and the keyboard focus within them. While a dialog is open, only the top
// one takes input; the main window's timer goes on.
'use strict';

(() => {
  const page = SprezolinPage;
  const { div, element } = page;
  const modals = [];  // open dialogs, the top one last

  // The frame with its caption bar, and inside it the client area, which is the dialog to screen
  // readers. The caption bar lies outside it, as a title bar lies outside a desktop's window: as
  // the window under a dialog leaves Orca's tree, Orca (in Firefox) puts its place on the next
  // thing it can read, and in the caption bar (the close box) it stays outside the dialog, which
  // it then names when the focus goes in; inside, it named none. The windows under a dialog are
  // inert, so that it needs no aria-modal, which would hide its own caption bar.
  function dialogFrame(role, onClose) {
    const el = div('dialog');
    el.hidden = true;
    const bar = div('caption-bar');
    // Its text is the dialog's name, which screen readers say already.
    el.captionText = div('caption-text');
    el.captionText.setAttribute('aria-hidden', 'true');
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'close-box';
    close.tabIndex = -1;
    close.setAttribute('aria-label', 'Zamknij');
    close.addEventListener('click', onClose);
    bar.append(el.captionText, close);
    el.content = div('client', role);
    el.append(bar, el.content);
    return el;
  }

  // The main window is an application to screen readers, as the desktop's window is: they pass
  // it every key. Orca in Firefox would otherwise read the page in its browse mode while the
  // spring picture holds the focus during a run, take a letter of Alt+P or Alt+K for its own
  // navigation, and then keep quiet about the focus that comes back at the run's end.
  page.kinds.window = () => {
    const el = div('window', 'application');
    el.hidden = true;
    page.app().append(el);
    return el;
  };
  page.kinds.dialog = (handle) => {
    const el = dialogFrame('dialog', () => page.call('close_box', handle));
    document.getElementById('dialogs').append(el);
    return el;
  };

  // Keyboard focus: given now if the element's window takes input, otherwise when it is shown.
  const windowOf = (el) => el.closest('.window, .dialog');
  const takesInput = (win) => !win.hidden && !win.inert && !win.closest('[inert]');
  page.focusable = (el) => el.isConnected && el.getAttribute('aria-disabled') !== 'true' && !el.hidden;

  page.focus = (handle) => {
    const el = element(handle);
    const win = windowOf(el);
    if (win && !takesInput(win)) win.pendingFocus = el;
    else el.focus({ preventScroll: true });
  };

  page.focused = () => document.activeElement?.handle ?? 0;

  page.setTabOrder = (handle, controls) => { element(handle).tabOrder = controls; };

  page.topWindow = () => modals.at(-1) ?? page.app().querySelector('.window:not([hidden])');
  page.topDialog = () => modals.at(-1);

  // Tab and Shift+Tab go round the controls of the window on top, in its tab order.
  page.moveFocus = (backwards) => {
    const win = page.topWindow();
    if (!win) return;
    const order = (win.tabOrder ?? []).map(element).filter((el) => el && page.focusable(el));
    if (order.length === 0) return;
    const at = order.indexOf(document.activeElement);
    const next = at < 0 ? (backwards ? order.length - 1 : 0) : (at + (backwards ? -1 : 1) + order.length) % order.length;
    order[next].focus({ preventScroll: true });
  };

  function giveFocus(win) {
    const wanted = win.pendingFocus;
    win.pendingFocus = null;
    if (wanted && page.focusable(wanted)) wanted.focus({ preventScroll: true });
  }

  page.showWindow = (handle) => {
    const win = element(handle);
    win.hidden = false;
    page.place(win);
    giveFocus(win);
  };

  function updateInert() {
    const top = modals.at(-1);
    page.app().inert = Boolean(top);
    for (const m of modals) m.inert = m !== top;
  }

  function open(el) {
    page.menu.leave(false);
    el.returnFocus = document.activeElement;
    modals.push(el);
    el.hidden = false;
    page.place(el);
    updateInert();
    giveFocus(el);
  }

  page.openModal = (handle) => open(element(handle));

  // Closes the dialog if it is open, the focus going back where it was before it opened.
  page.closeModal = (handle) => {
    const at = modals.findIndex((m) => m.handle === handle);
    if (at < 0) return;
    const [el] = modals.splice(at, 1);
    el.hidden = true;
    updateInert();
    const back = el.returnFocus;
    if (back && back.isConnected && page.focusable(back) && takesInput(windowOf(back) ?? back)) back.focus({ preventScroll: true });
  };

  // The error box: the page's own dialog, since the program waits for no answer. OK, Enter,
  // Esc and the close box all close it.
  let errorBoxes = 0;
  page.errorBox = (caption, text) => {
    const handle = -(++errorBoxes);
    const close = () => {
      page.closeModal(handle);
      el.remove();
    };
    const el = dialogFrame('alertdialog', close);
    el.handle = handle;
    el.captionText.textContent = caption;
    el.content.setAttribute('aria-label', caption);
    el.classList.add('error-box');
    el.onEscape = close;
    const icon = div('error-icon');
    const message = div('error-text');
    message.id = 'error-text' + errorBoxes;
    message.textContent = text;
    el.content.setAttribute('aria-describedby', message.id);
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.className = 'button';
    ok.textContent = 'OK';
    ok.dataset.default = '1';
    ok.addEventListener('click', close);
    el.content.append(icon, message, ok);
    el.tabOrder = [];
    el.pendingFocus = ok;
    document.getElementById('dialogs').append(el);
    open(el);
  };

  // A window opens no menu of the browser's for a right click or a long press, as the desktop's
  // do not; the text boxes, whose text can be copied, keep it.
  document.addEventListener('contextmenu', (event) => {
    if (event.target.closest('.window, .dialog') && !event.target.closest('.memo, .richedit')) event.preventDefault();
  });

  // Takes every window and dialog away, for a notice to stand in their place.
  page.clearWindows = () => {
    page.menu.leave(false);
    modals.length = 0;
    document.getElementById('dialogs').replaceChildren();
    page.app().inert = false;
    page.app().replaceChildren();
  };
})();
