// Keeps the page, its script and the core's WebAssembly for use offline,
// each build in a cache of its own. The build writes the version and the
// file list below (scripts/web-worker), every file with the SHA-256 of its
// content, so no stale copy from the browser's HTTP cache is ever kept.
// A new build waits until the visitor asks for it or every page of the old
// build is closed; a page already open keeps reading the cache of the build
// it was loaded from until it reloads, so no page mixes two builds.
'use strict';
const VERSION = '@VERSION@';
const FILES = '@FILES@'; // [path, 'sha256-…'] for every file of the site
const PAGES = 'tolvana-pages'; // which older cache each open page still reads
const PAGES_KEY = 'pages.json';

// A file exactly as the build made it: the HTTP cache's copy when it is that
// one (the page has usually just loaded it), else the host's, past the cache.
async function fetchExact([path, integrity]) {
  try {
    return await fetch(new Request(path, { integrity }));
  } catch {
    return fetch(new Request(path, { integrity, cache: 'reload' }));
  }
}

// A visit to the page (its first screen's look stands in the document) is
// answered from this build's cache by the browser itself, without waiting
// for this worker to start (static routing, where the browser has it; a
// miss goes to the network), so a returning visitor sees the page drawn
// while the worker starts. A visit is always the newest build's; what a
// page already open asks for later (its other pages' code), the worker
// answers from that page's own build. The first screen's other files, its
// scripts, its pictures and the core, are asked for only as the page opens,
// so they too come from the cache without the worker. Each language's
// document is a visit of its own (index.html Dutch, de.html, en.html).
const FIRST_SCREEN = ['modules.js', 'boxes.js', 'app.js', 'pages/calculation.js', 'update.js',
  'tolvana_core.wasm', 'icons/emblem.svg', 'banner.png', 'banner@2x.png'];
function visitRoutes() {
  const scope = new URL(self.registration.scope).pathname;
  const fromCache = (condition) => ({ condition, source: { cacheName: VERSION } });
  return [
    ...[scope, `${scope}index.html`, `${scope}de.html`, `${scope}en.html`].map((pathname) => fromCache({ requestMode: 'navigate', urlPattern: { pathname, search: '' } })),
    ...FIRST_SCREEN.map((file) => fromCache({ urlPattern: { pathname: `${scope}${file}`, search: '' } })),
  ];
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(FILES.map(fetchExact)); // all or nothing
    const cache = await caches.open(VERSION);
    await Promise.all(responses.map((response, i) => cache.put(FILES[i][0], response)));
  })());
  if (event.addRoutes) event.waitUntil(event.addRoutes(visitRoutes()).catch(() => {}));
});

// { active: the build that was last active, clients: { page id: its cache } },
// kept in a cache because the browser stops an idle worker.
let pagesRead = null;
function readPages() {
  pagesRead ??= caches.match(PAGES_KEY, { cacheName: PAGES })
    .then((stored) => (stored ? stored.json() : null))
    .catch(() => null)
    .then((pages) => pages ?? { active: null, clients: {} });
  return pagesRead;
}
readPages(); // read while the first request is on its way
let queue = Promise.resolve();
function changePages(change) {
  const done = queue.then(async () => {
    const pages = await readPages();
    if ((await change(pages)) === false) return;
    await (await caches.open(PAGES)).put(PAGES_KEY, new Response(JSON.stringify(pages)));
  });
  queue = done.catch(() => {});
  return done;
}

async function forgetClosedPages(pages) {
  let forgotten = false;
  for (const id of Object.keys(pages.clients)) {
    if (!(await self.clients.get(id))) {
      delete pages.clients[id];
      forgotten = true;
    }
  }
  return forgotten;
}
function stillRead(pages) {
  return new Set([VERSION, PAGES, ...Object.values(pages.clients)]);
}

self.addEventListener('activate', (event) => {
  event.waitUntil(changePages(async (pages) => {
    // Every page open now reads the build this one replaces (or an older one, noted already).
    const previous = pages.active ?? (await caches.keys()).filter((name) => name !== VERSION && name !== PAGES).pop();
    if (previous && previous !== VERSION) {
      for (const client of await self.clients.matchAll({ type: 'window', includeUncontrolled: true })) {
        pages.clients[client.id] ??= previous;
      }
    }
    pages.active = VERSION;
    await forgetClosedPages(pages);
    const kept = stillRead(pages);
    for (const name of await caches.keys()) if (!kept.has(name)) await caches.delete(name);
  }));
});

// Once the last page of an older build is gone, its cache goes; never a
// cache this worker did not hand out (a newer build may be filling its own).
async function dropUnread(pages) {
  const before = new Set(Object.values(pages.clients));
  if (!(await forgetClosedPages(pages))) return false; // nothing to write back
  const kept = stillRead(pages);
  for (const name of before) if (!kept.has(name)) await caches.delete(name);
  return true;
}

self.addEventListener('message', (event) => {
  if (event.data === 'tolvana-update') self.skipWaiting();
});

// A new page (even one reloaded, whose request carries the old page's id)
// is this build's; a page already open reads its own build's cache.
async function answer(request, clientId) {
  const cacheName = (request.mode !== 'navigate' && (await readPages()).clients[clientId]) || VERSION;
  return (await caches.match(request, { cacheName, ignoreSearch: true })) ?? fetch(request);
}

// The first request of a page this worker has not seen (its visit may have
// been answered by the browser alone) is when a cache no page reads any
// longer can go.
const seen = new Set();
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(answer(event.request, event.clientId).catch(() => fetch(event.request)));
  const page = event.request.mode === 'navigate' ? event.resultingClientId : event.clientId;
  if (page && !seen.has(page)) {
    seen.add(page);
    event.waitUntil(changePages(dropUnread));
  }
});
