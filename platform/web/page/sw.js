// The game's service worker: keeps this version's files in the browser's cache so the game starts
// with no network after the first visit. web/site.mjs fills in the version and the files (their
// names carry their content's hash, so a cached file never goes stale).
//
// The page itself (index.html) comes from the network while there is one, so the next visit after
// a new version is put up loads the new files; without a network, or when it takes longer than
// `patience`, it comes from the cache. A new worker takes over at once and drops the caches of
// older versions. The player's progress lives in IndexedDB, which this worker never touches.
"use strict";

const version = "{{version}}";
const files = {{files}};
const cacheName = "vexlorn-" + version;
const page = new URL("./", self.registration.scope).href;
const patience = 4000;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    await cache.put(page, await fetchOk(new Request(page, { cache: "no-cache" })));
    await cache.addAll(files);
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) {
      if (key.startsWith("vexlorn-") && key !== cacheName) await caches.delete(key);
    }
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  if (request.mode === "navigate") {
    event.respondWith(pageResponse(request, url));
  } else {
    event.respondWith(fileResponse(request, url));
  }
});

async function fetchOk(request) {
  const response = await fetch(request);
  if (!response.ok) throw new Error(`${request.url}: HTTP ${response.status}`);
  return response;
}

// The page: the network's copy (kept for next time) unless it fails or is slow, then the cache's.
async function pageResponse(request, url) {
  const isPage = url.href === page || url.href === page + "index.html";
  const fromNetwork = fetch(request).then(async (response) => {
    if (isPage && response.ok) {
      const cache = await caches.open(cacheName);
      await cache.put(page, response.clone());
    }
    return response;
  });
  const cached = isPage ? await caches.match(page) : undefined;
  if (!cached) return fromNetwork;
  let timer;
  const slow = new Promise((resolve) => {
    timer = setTimeout(() => resolve(cached), patience);
  });
  try {
    return await Promise.race([fromNetwork, slow]);
  } catch {
    return cached;
  } finally {
    clearTimeout(timer);
  }
}

// Any other file: the cache's copy, else the network's (a hashed file of a newer page than this
// worker's is kept too, so that page also works offline once loaded).
async function fileResponse(request, url) {
  const cached = await caches.match(request);
  if (cached) return cached;
  const response = await fetch(request);
  if (response.ok && /\.[0-9a-f]{12}\.[a-z0-9]+$/.test(url.pathname)) {
    const cache = await caches.open(cacheName);
    await cache.put(request, response.clone());
  }
  return response;
}
