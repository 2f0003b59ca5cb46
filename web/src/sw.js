// The service worker: the page and its programs without the network, once the page has been
// loaded. Every request goes to the network first, so that a site deployed anew is what a visitor
// gets as soon as the site can be reached; the copy kept here answers only when it cannot.
const CACHE = "site";
const FILES = ["@FILES@"]; // the site's files, written in by build.mjs

self.addEventListener("install", (event) => {
    event.waitUntil(
        caches
            .open(CACHE)
            .then((cache) =>
                cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" }))),
            )
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
    const url = new URL(event.request.url);
    if (event.request.method !== "GET" || url.origin !== location.origin) {
        return;
    }
    event.respondWith(
        fetch(url, { cache: "no-cache" }).then(
            async (response) => {
                if (response.ok) {
                    const cache = await caches.open(CACHE);
                    await cache.put(url, response.clone());
                }
                return response;
            },
            async () => (await caches.match(url, { ignoreSearch: true })) ?? Response.error(),
        ),
    );
});
