// Offline play: the site's files kept in a cache named after the build, so a
// reload works with the network off. A new build comes with a new sw.js
// (its version and file list differ): the browser installs it on the next
// visit, it fills its own cache, takes over at once and drops the old one.
'use strict';

/*site*/
const VERSION = 'dev';
const FILES = [];
/*site*/

const CACHE = 'phonecase-' + VERSION;
const PAGE = './';
// How long the page itself may take from the network before the cached one
// is shown: a bad mobile link must not keep the game from starting.
const PAGE_WAIT_MS = 4000;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll([PAGE, ...FILES])).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('phonecase-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

function fromCache(request) {
  return caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true }));
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The page from the network when it answers in time (a newer build shows
    // at once), else the one this build cached. The network's copy is not
    // cached: it may name files of a build whose worker is not installed yet.
    event.respondWith(new Promise((resolve) => {
      let settled = false;
      const cached = () => fromCache(PAGE).then((hit) => {
        if (!settled) { settled = true; resolve(hit || Response.error()); }
      });
      const timer = setTimeout(cached, PAGE_WAIT_MS);
      fetch(request).then((response) => {
        clearTimeout(timer);
        if (settled) return;
        settled = true;
        resolve(response);
      }, () => { clearTimeout(timer); cached(); });
    }));
    return;
  }
  // Every other file has its content's hash in its name: the cached copy is right.
  event.respondWith(fromCache(request).then((hit) => hit || fetch(request)));
});
