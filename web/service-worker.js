// The page's service worker: keeps the site's files so that the page loads without the network. The build
// writes its version and the site's files below; a new build is a new worker, which the browser installs
// beside the old one when the page is next opened, and which serves from then on.
'use strict';

const kVersion = '@SITE_VERSION@';
const kFiles = [@SITE_FILES@];
const kCache = `askalot-${kVersion}`;

self.addEventListener('install', event => {
  // The files as the server has them now, not as the browser's HTTP cache remembers them.
  const requests = kFiles.map(file => new Request(file, {cache: 'reload'}));
  event.waitUntil(caches.open(kCache).then(cache => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  const old = names => names.filter(name => name.startsWith('askalot-') && name !== kCache);
  event.waitUntil(caches.keys().then(names => Promise.all(old(names).map(name => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

// The page, whatever its query says (?clock=), is kept under the folder's address.
const kPage = new URL('./', self.location).pathname;
const isPage = url => url.pathname === kPage || url.pathname === `${kPage}index.html`;

self.addEventListener('fetch', event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const kept = caches.match(isPage(url) ? './' : request, {cacheName: kCache});
  event.respondWith(kept.then(response => response || fetch(request)));
});
