// The page's service worker, registered only when the page comes from a web address: it keeps a
// copy of the page's own files, so that the page starts again with the network cut. Each file is
// asked of the network first, so that a newer copy on the server is seen at once, and taken from
// the copy when the network does not answer. The build writes in the list of files and, in the
// copy's name, a digest of them (tools/build/write_service_worker.mjs): a new build is a new copy, and
// the old one goes.
'use strict';

const COPY = 'sprezolin-@DIGEST@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(COPY).then((copy) => copy.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== COPY).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const kept = response.clone();
      event.waitUntil(caches.open(COPY).then((copy) => copy.put(request, kept)));
    }
    return response;
  }, () => caches.match(request, { ignoreSearch: true }).then((kept) => kept ?? Response.error())));
});
