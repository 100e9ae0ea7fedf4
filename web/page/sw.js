// The service worker: it keeps the published folder for visits without a network. The
// build (publish.mjs) writes the version and the files in; a new build is a new version,
// which fetches its files into a cache of its own and drops the old one once it runs.
// Files named by their content are answered from the cache first; the page and anything
// else from the network first, so that a new build is seen at once, and from the cache when
// there is no network.
'use strict';

const kVersion = null;
const kFiles = null;
const kPrefix = 'makeover-';
const kCache = kPrefix + kVersion;
const kHashed = /\.[0-9a-f]{12}\.[a-z]+$/;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((n) => n.startsWith(kPrefix) && n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

async function fromCacheFirst(request) {
  const cache = await caches.open(kCache);
  const hit = await cache.match(request);
  if (hit) return hit;
  const response = await fetch(request);
  if (response.ok) cache.put(request, response.clone());
  return response;
}

async function fromNetworkFirst(request) {
  const cache = await caches.open(kCache);
  try {
    const response = await fetch(request);
    if (response.ok) cache.put(request, response.clone());
    return response;
  } catch (offline) {
    // The page is kept once, whatever its address options.
    const hit = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    if (hit) return hit;
    throw offline;
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(kHashed.test(new URL(request.url).pathname) ? fromCacheFirst(request)
                                                                 : fromNetworkFirst(request));
});
