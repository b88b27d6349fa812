// Keeps what the game fetched, so that it starts and plays offline after the first visit. The core files
// are cached on install; a language package is cached when first fetched. One cache per build: a new
// build's worker takes over and drops the old cache.
"use strict";
const cacheName = "starsums-@VERSION@";
const coreFiles = [@CORE_FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(coreFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("starsums-") && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  // The page itself, whatever its address says after "?" (a script to run, for instance).
  const key = request.mode === "navigate" ? new URL("index.html", self.registration.scope).href : request;
  event.respondWith(caches.open(cacheName).then((cache) => cache.match(key).then((hit) => {
    if (hit) return hit;
    return fetch(request).then((response) => {
      if (response.ok && /\/lang-[a-z]+\.(js|data)$/.test(url.pathname)) cache.put(request, response.clone());
      return response;
    });
  })));
});
