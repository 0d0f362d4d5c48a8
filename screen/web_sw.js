// The page's service worker: keeps the files of one version of the page, so that a reload and
// "Start again" work without a network. Every file but the page, the manifest and this worker
// has its content's hash in its name, and this worker names the version, so a cache never pairs
// a new script with an old module. The hashed files come from the browser's cache, where the
// page's visit has just put them, and the others are asked for anew (answered "not modified"
// where they are the same), so that a first visit downloads each file once.
"use strict";

const kCache = "zodivoro-@VERSION_HASH@";
const kPage = "./";
const kPageFile = "index.html"; // the same page under its own name
const kUnhashed = [kPage, "manifest.webmanifest"];
const kHashed = "@HASHED_FILES@".split(" ");

async function keepFiles() {
  const cache = await caches.open(kCache);
  await Promise.all([
    ...kUnhashed.map((file) => cache.add(new Request(file, {cache: "no-cache"}))),
    ...kHashed.map((file) => cache.add(file)),
  ]);
  await cache.put(kPageFile, await cache.match(kPage));
}

self.addEventListener("install", (event) => {
  event.waitUntil(keepFiles().then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith("zodivoro-") && name !== kCache)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// The kept files first (the page whatever its options), else the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const options = {ignoreSearch: event.request.mode === "navigate", ignoreVary: true};
  event.respondWith(
    caches
      .open(kCache)
      .then((cache) => cache.match(event.request, options))
      .then((kept) => kept || fetch(event.request)),
  );
});
