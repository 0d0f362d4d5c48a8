// The page's service worker: keeps the files of one version of the page, so that a reload and
// "Start again" work without a network. Every file but the page and this worker has its content's
// hash in its name, and this worker names the version, so a cache never pairs a new script
// with an old module.
"use strict";

const kCache = "zodivoro-@VERSION_HASH@";
const kFiles = [@FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles.map((file) => new Request(file, {cache: "reload"})))).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("zodivoro-") && name !== kCache)
                                       .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The kept files first (the page whatever its options), else the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(kCache)
      .then((cache) => cache.match(event.request, {ignoreSearch: event.request.mode === "navigate"}))
      .then((kept) => kept || fetch(event.request)));
});
