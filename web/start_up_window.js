// The start-up window, which the build writes into the page as the program makes it at start
// (tools/start_up_window.mjs), its pictures included: start_up.js shows it as soon as the page has
// been parsed that far, placed, and the page's own script (page.js) is parsed only after it. Here
// too is how the page places its windows, which page.js uses for every window after.
'use strict';

const SprezolinStartUp = (() => {
  // Centred in the browser window, at whole pixels; a window larger than it stays at the top left.
  function place(el) {
    el.style.left = Math.max(0, Math.floor((document.documentElement.clientWidth - el.offsetWidth) / 2)) + 'px';
    el.style.top = Math.max(0, Math.floor((document.documentElement.clientHeight - el.offsetHeight) / 2)) + 'px';
  }
  const placeAll = () => {
    for (const el of document.querySelectorAll('.window:not([hidden]), .dialog:not([hidden]), .end-notice')) place(el);
  };

  // The program's own window takes the start-up window's place in the task in which the program
  // starts, so that no frame shows neither. Meanwhile #app is busy, and what is done to the
  // window reaches no one. focus: the id of the control the program gives the focus, or null.
  function show(focus) {
    placeAll();
    document.getElementById('app').removeAttribute('data-start-up');  // a hidden control takes no focus
    if (focus) document.getElementById(focus).focus({ preventScroll: true });
  }

  return { place, placeAll, show };
})();
