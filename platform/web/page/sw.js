// The game's service worker: keeps this version's files in the browser's cache so the game starts
// with no network after the first visit. web/site.mjs fills in the version and the files (their
// names carry their content's hash, so a cached file never goes stale).
//
// The page itself (index.html) comes from the cache at once: a repeat visit waits for no round
// trip before anything starts. Meanwhile the page asks this worker (vexlorn-check) which build the
// network's page is; the worker fetches it, and where it differs from the cached page it notes so
// in the cache. A page that has not started its program yet then loads again, and while the note
// is there the page comes from the network first (from the cache when that fails or takes longer
// than `patience`), so a new version put up is used at the next visit online. The player's
// progress lives in IndexedDB, which this worker never touches; the page never starts its
// program once it knows it is leaving for another build (pre.js), so an older build never runs
// after a newer one.
//
// A new worker takes over at once. It drops the caches of older versions only once no page of an
// older build can still be running (a page tells its worker its build when it is controlled):
// a page that kept playing an older build still has its later files (the second part, the packs)
// from that build's cache.
"use strict";

const version = "{{version}}";
const files = {{files}};
const cacheName = "vexlorn-" + version;
const prefix = "vexlorn-";
const page = new URL("./", self.registration.scope).href;
// What the page asks to learn the network's build; never sent to a server.
const check = new URL("./vexlorn-check", self.registration.scope).href;
// The note that the network's page is of another build than the cached one (its text: that build).
const news = new URL("./vexlorn-news", self.registration.scope).href;
const patience = 4000;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    await cache.put(page, await fetchPage());
    await cache.addAll(files);
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const windows = await self.clients.matchAll({ type: "window", includeUncontrolled: true });
    if (!windows.length) await dropOlderCaches();
    await self.clients.claim();
  })());
});

// A page of the site says which build it is (when it is controlled, and again when its worker
// changes). Once the only page open is of this worker's own build, no page can need an older
// version's files any more.
self.addEventListener("message", (event) => {
  const build = event.data && event.data.vexlornBuild;
  if (typeof build !== "string" || !event.source) return;
  event.waitUntil((async () => {
    if (self.registration.installing || self.registration.waiting) return; // not the newest
    if (build !== await ownBuild()) return;
    const windows = await self.clients.matchAll({ type: "window", includeUncontrolled: true });
    if (windows.length === 1 && windows[0].id === event.source.id) await dropOlderCaches();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  if (request.mode === "navigate") {
    event.respondWith(pageResponse(request, url));
  } else if (url.href === check) {
    event.respondWith(checkResponse());
  } else {
    event.respondWith(fileResponse(request, url));
  }
});

async function dropOlderCaches() {
  for (const key of await caches.keys()) {
    if (key.startsWith(prefix) && key !== cacheName) await caches.delete(key);
  }
}

async function fetchOk(request) {
  const response = await fetch(request);
  if (!response.ok) throw new Error(`${request.url}: HTTP ${response.status}`);
  return response;
}

// The build a page names (web/site.mjs writes it into the page), or null for a page of no build:
// a proxy's or a portal's page is never kept as the game's.
function buildOf(text) {
  const found = /<meta name="vexlorn-build" content="([0-9a-f]+)">/.exec(text);
  return found ? found[1] : null;
}

// The network's page, fresh (the HTTP cache asked to check), and its build.
async function fetchPage(request = new Request(page, { cache: "no-cache" })) {
  const response = await fetchOk(request);
  if (!buildOf(await response.clone().text())) throw new Error(`${request.url}: not the game's page`);
  return response;
}

async function ownBuild() {
  const cached = await (await caches.open(cacheName)).match(page);
  return cached ? buildOf(await cached.text()) : null;
}

// The page: this worker's cached copy at once, unless the network's is known to be of another
// build (then the network's, kept for next time, unless it fails or is slow).
async function pageResponse(request, url) {
  const isPage = url.href === page || url.href === page + "index.html";
  if (!isPage) return fetch(request);
  const cache = await caches.open(cacheName);
  const [own, noted] = await Promise.all([cache.match(page), cache.match(news)]);
  if (own && !noted) return own;
  const fromNetwork = fetchPage(request).then(async (response) => {
    await cache.put(page, response.clone());
    await cache.delete(news);
    return response;
  });
  const cached = own || await caches.match(page);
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

// The answer to the page's question: {build} of the network's page, or {build: null, error} when
// it cannot be had (offline, a server error); the note for the next navigation is kept up to date.
async function checkResponse() {
  let answer;
  try {
    const build = buildOf(await (await fetchPage()).text());
    const cache = await caches.open(cacheName);
    if (build !== await ownBuild()) await cache.put(news, new Response(build));
    else await cache.delete(news);
    answer = { build };
  } catch (err) {
    answer = { build: null, error: String(err) };
  }
  return new Response(JSON.stringify(answer), {
    headers: { "Content-Type": "application/json", "Cache-Control": "no-store" },
  });
}

// Any other file: the cache's copy, else the network's (a hashed file of a newer page than this
// worker's is kept too, so that page also works offline once loaded). Every cache is looked in:
// a page still running an older build finds its files in that build's cache.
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
