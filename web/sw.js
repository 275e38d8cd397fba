// Caches the page's files so the game starts and plays with no network. The list and the cache's
// name change with every build (the files carry their content's hash), so an old cache is dropped.
const CACHE = "heartrail-@BUILD@";
const FILES = @FILE_LIST@;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("heartrail-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The network first for the page itself (a new build shows when there is one), the cache first for
// the hashed files (they never change under their name); the cache whenever the network fails.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  const url = new URL(request.url);
  const isPage = request.mode === "navigate" || url.pathname.endsWith("/") || url.pathname.endsWith("/index.html");
  if (isPage) {
    event.respondWith(fetch(request).catch(() => caches.match("./index.html", {cacheName: CACHE})));
    return;
  }
  event.respondWith(caches.match(request, {cacheName: CACHE, ignoreSearch: true}).then((hit) => hit || fetch(request)));
});
