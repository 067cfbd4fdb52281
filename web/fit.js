// Where the windows stand, and how large: the main window centred in the browser window, shown as
// large as fits with every one of its pixels a whole number k of device pixels wide and high, so
// that its pictures stay sharp (a projector, a whiteboard, a laptop at 150 %); where it does not
// fit even at k = 1, or where device pixels are too small to matter (a phone), scaled to fill the
// browser window's limiting side. The dialogs take the main window's scale. Each window stands at
// whole device pixels, since a canvas between two would be resampled; all are placed again when
// the browser window changes its size or the screen its pixel density.
'use strict';

(() => {
  const SMALL_PIXELS = 2.5;  // device pixels per CSS pixel from which whole multiples no longer matter

  const room = () => [document.documentElement.clientWidth, document.documentElement.clientHeight];

  // The scale, in CSS pixels per window pixel, for a main window of width x height.
  function scaleFor(width, height) {
    const d = window.devicePixelRatio || 1;
    const [w, h] = room();
    const s = Math.min((w * d) / width, (h * d) / height);
    return d < SMALL_PIXELS && s >= 1 ? Math.floor(s) / d : Math.min(w / width, h / height);
  }

  function scale() {
    const main = page.app().querySelector('.window:not([hidden])');
    return main ? scaleFor(main.offsetWidth, main.offsetHeight) : 1;
  }

  // A position given as left and top is rounded to whole CSS pixels, or to a sixty-fourth of one:
  // one between device pixels goes into the window's transform, which the browser keeps exact.
  function placeAt(el, factor) {
    const d = window.devicePixelRatio || 1;
    const [w, h] = room();
    const start = (space, size) => Math.max(0, Math.floor((space - size * factor) * d / 2)) / d;
    const [x, y] = [start(w, el.offsetWidth), start(h, el.offsetHeight)];
    const plain = factor === 1 && Number.isInteger(x) && Number.isInteger(y);
    el.style.left = (plain ? x : 0) + 'px';
    el.style.top = (plain ? y : 0) + 'px';
    el.style.transform = plain ? '' : `translate(${x}px, ${y}px) scale(${factor})`;
  }

  page.place = (el) => placeAt(el, el.classList.contains('end-notice') ? 1 : scale());

  function placeAll() {
    const factor = scale();
    for (const el of document.querySelectorAll('.window:not([hidden]), .dialog:not([hidden])')) placeAt(el, factor);
    for (const el of document.querySelectorAll('.end-notice')) placeAt(el, 1);
  }

  // A change of the pixel density (the browser's zoom, another screen) need not change the
  // window's size in CSS pixels, so it is watched apart.
  function watchDensity() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      placeAll();
      watchDensity();
    }, { once: true });
  }
  watchDensity();
  window.addEventListener('resize', placeAll);
})();
