// From a web address the page can be installed as an app (a Chromebook's or a tablet's, from the
// school's web space) and keeps working offline after the first visit: once it has loaded and is
// idle, it names its manifest (a millisecond of the start, were it named before the first frame)
// and registers its service worker. Opened from a folder (file://) it does neither: browsers
// allow neither there.
'use strict';

(() => {
  if (!/^https?:$/.test(location.protocol)) return;
  window.addEventListener('load', () => (window.requestIdleCallback ?? setTimeout)(() => {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'sprezolin.webmanifest';
    document.head.append(manifest);
    // Not on a plain http address other than this computer's own: no secure context, no worker.
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('service_worker.js').catch((error) => console.warn('Sprezolin: no offline copy:', error));
  }));
})();
