'use strict';
// The offline copy: every file of the page is fetched once on install and served from the cache afterwards, so
// the game starts without a network after one visit. A new build has a new version and replaces the old copy.
const version = '@VERSION@';
const files = @FILES@;
const cacheName = 'courtcall-' + version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('courtcall-') && n !== cacheName)
        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== location.origin) return;
  // Scripts for tests change without a new build: always from the network.
  if (url.pathname.includes('/scripts/')) return;
  event.respondWith(
    caches.open(cacheName)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(request)));
});
