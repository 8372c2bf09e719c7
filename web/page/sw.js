// Keeps the whole site for offline play: at install every file that
// site-files.json lists goes into a cache named after the listing's hash,
// and every request is answered from the cache first. A new site is a new
// listing, a new worker address (the page adds the hash) and a new cache;
// the old caches go when the new worker takes over.
const version = new URL(self.location.href).searchParams.get("v") || "dev";
const CacheName = `lumo-${version}`;

function filesOf(listing) {
  if (Array.isArray(listing)) return listing.map((f) => (typeof f === "string" ? f : f.path || f.name));
  if (Array.isArray(listing.files)) return filesOf(listing.files);
  if (listing.files && typeof listing.files === "object") return Object.keys(listing.files);
  return Object.keys(listing);
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const listing = await (await fetch("site-files.json", { cache: "no-cache" })).json();
    const files = filesOf(listing).filter((f) => f && !f.startsWith("sw.js"));
    const cache = await caches.open(CacheName);
    await cache.addAll(["./", "site-files.json", ...files.map((f) => f.replace(/^\.?\//, ""))]);
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith("lumo-") && name !== CacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CacheName);
    const hit = await cache.match(request, { ignoreSearch: true });
    if (hit) return hit;
    return fetch(request);
  })());
});
