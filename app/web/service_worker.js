// The game's offline copy. Every build has its own version (the build writes it here and into the
// page, which asks for its parts as "tress.js?v=<version>"), so a new build is a changed worker:
// the browser installs it beside the running one, and it keeps a complete copy of the new build
// in a cache of its own before anything changes. It takes over when no page is open, or when an
// open page has everything it needs (the page asks, app/web/tress_app_pre.js); only then is the
// old copy dropped. A child playing on an old page never loses a file it still has to load.
const BUILD = "@TRESS_BUILD@";
const CACHE = "tress-" + BUILD;
const FILES = @TRESS_FILES@;
const PAGE = "tress.html";
// How long a launch waits for the network's page before starting from the kept one.
const NETWORK_WAIT_MS = 3000;

self.addEventListener("install", (event) => {
  event.waitUntil(keepThisBuild());
});

async function keepThisBuild() {
  try {
    const responses = await Promise.all(FILES.map(async (file) => {
      const response = await fetch(new Request(file, { cache: "reload" }));
      if (!response.ok) throw new Error(`${file}: HTTP ${response.status}`);
      return [file, response];
    }));
    // The files are asked for by version, but the page is not: one of another build means the
    // server changed while this copy was made, and the next build's worker will do it again.
    const page = responses.find(([file]) => file === PAGE)[1];
    if (!(await page.clone().text()).includes(BUILD)) throw new Error("the page is of another build");
    const cache = await caches.open(CACHE);
    await Promise.all(responses.map(([file, response]) => cache.put(file, response)));
  } catch (e) {
    await caches.delete(CACHE);  // never a half copy: the old one stays in use
    throw e;
  }
}

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys())
      if (key.startsWith("tress-") && key !== CACHE) await caches.delete(key);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== location.origin) return;
  if (request.mode === "navigate") {
    const scope = new URL(self.registration.scope);
    if (url.pathname === scope.pathname || url.pathname === scope.pathname + PAGE)
      event.respondWith(page(request));
    return;
  }
  // Versioned parts are the same file for ever: any kept copy will do, else the network.
  event.respondWith(caches.match(request).then((kept) => kept || fetch(request)));
});

// The page comes from the network when it answers soon (a new build then starts at once), else
// from the copy: a tablet without a network, or with a poor one, still starts the game.
async function page(request) {
  const network = fetch(request.url, { cache: "no-cache" }).then((response) => {
    if (!response.ok) throw new Error(`HTTP ${response.status}`);
    return response;
  });
  network.catch(() => {});
  try {
    const answer = await Promise.race([network, new Promise((r) => setTimeout(r, NETWORK_WAIT_MS))]);
    if (answer) return answer;
  } catch {}
  const kept = await (await caches.open(CACHE)).match(PAGE);
  return kept || network;
}
