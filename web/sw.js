// Keeps the page, its script and the core's WebAssembly for use offline:
// served from the cache first; a new build (a new version below) replaces
// the cache as a whole.
'use strict';
const VERSION = '@VERSION@';
const FILES = [
  './', 'index.html', 'style.css', 'app.js', 'tolvana_core.js', 'tolvana_core.wasm', 'manifest.webmanifest',
  'icons/emblem.svg', 'icons/emblem-192.png', 'icons/emblem-512.png', 'banner.png', 'banner@2x.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(VERSION).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== VERSION).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.match(event.request, { ignoreSearch: true }).then((cached) => cached || fetch(event.request)));
});
