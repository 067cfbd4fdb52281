// The keyboard, before the focused control has it: Tab goes round the window on top; a dialog
// takes Esc and Enter, and the main window behind it no key at all; otherwise the menu bar has
// its say (menu.js). Sliders and buttons take their own keys where they have the focus.
'use strict';

(() => {
  document.addEventListener('keydown', (event) => {
    const top = page.topDialog();
    // With no window left (the program ended or failed) Tab is the browser's, to reach the notice's link.
    if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey && page.topWindow()) {
      event.preventDefault();
      if (!top) page.menu.leave(true);
      page.moveFocus(event.shiftKey);
      return;
    }
    if (!top) {
      page.menu.keyDown(event);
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
  });
})();
