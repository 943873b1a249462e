// The game's offline copy. The worker itself is the same for every build: each build's page says
// which files it is made of (the build writes them into the page, which asks for its parts as
// "tress.js?v=<version>"), and once that page has loaded all of them it asks the worker to keep
// its build. The worker makes a complete copy of the build in a cache of its own, and only then
// makes it the one a launch starts from and drops the old copy. A child playing on an old page
// has all its parts already; a new build never needs a new worker, so no browser's timing of
// worker updates can hold an update back.
const PAGE = "tress.html";
const COPY = "tress-";         // + the build: one complete copy of a build's files
const STATE = "tress.state";  // which copy a launch starts from
// How long a launch waits for the network's page before starting from the kept one.
const NETWORK_WAIT_MS = 3000;

// A changed worker waits until no page is open, or until an open page has loaded everything it
// needs and says so (app/web/tress_app_pre.js): the kept copies are the same for both workers.
self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("message", (event) => {
  const ask = event.data;
  const reply = (answer) => event.ports[0] && event.ports[0].postMessage(answer);
  if (ask === "take-over") {
    self.skipWaiting();
  } else if (ask && ask.keep) {
    event.waitUntil(keep(String(ask.keep), ask.files).then(
      () => reply({ kept: ask.keep }),
      (e) => { console.warn(`[offline] build ${ask.keep} not kept: ${e.message}`); reply({ failed: e.message }); }));
  }
});

// The build a launch starts from.
async function current() {
  const kept = await caches.match("current", { cacheName: STATE });
  return kept ? kept.text() : null;
}

// Only the page's own files: plain names in this folder, a version at most.
const BUILD_NAME = /^[0-9a-z]{1,40}$/;
const FILE_NAME = /^(?!.*\.\.)[\w.-]+(\/[\w.-]+)*(\?v=[0-9a-z]{1,40})?$/;

const keeping = new Map();  // build -> the copy being made, so a second ask waits for the first
function keep(build, files) {
  if (!BUILD_NAME.test(build)) return Promise.reject(new Error("not a build's name"));
  if (!Array.isArray(files) || !files.includes(PAGE) || !files.every((f) => FILE_NAME.test(f)))
    return Promise.reject(new Error("not a list of the game's files"));
  if (!keeping.has(build))
    keeping.set(build, copyBuild(build, files).finally(() => keeping.delete(build)));
  return keeping.get(build);
}

async function copyBuild(build, files) {
  const name = COPY + build;
  if ((await current()) === build && (await complete(name, files))) return;
  const copy = await caches.open(name);
  try {
    // One file after another, each read in full as it comes: the copy never holds the
    // browser's connections open, and a part kept earlier is not fetched again.
    for (const file of files) {
      if (file !== PAGE && (await copy.match(file))) continue;
      const response = await fetch(new Request(file, { cache: "reload" }));
      if (!response.ok) throw new Error(`${file}: HTTP ${response.status}`);
      // The parts are asked for by version, the page is not: a page of another build means the
      // server changed while this copy was made, and that build's page will ask again.
      if (file === PAGE && !(await response.clone().text()).includes(build))
        throw new Error("the page is of another build");
      await copy.put(file, response);
    }
  } catch (e) {
    // Never a half copy: the old one stays in use. (A copy launches already start from keeps
    // what it has: most of a copy is better offline than none.)
    if ((await current()) !== build) await caches.delete(name);
    throw e;
  }
  await (await caches.open(STATE)).put("current", new Response(build));
  for (const key of await caches.keys())
    if (key.startsWith(COPY) && key !== name) await caches.delete(key);
  console.log(`[offline] build ${build} kept for offline play`);
}

async function complete(name, files) {
  if (!(await caches.has(name))) return false;
  const copy = await caches.open(name);
  for (const file of files)
    if (!(await copy.match(file))) return false;
  return true;
}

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
  event.respondWith(part(request));
});

// Versioned parts are the same file for ever, so any kept copy will do; the manifest and the
// icons come from the build a launch starts from. Anything else comes from the network.
async function part(request) {
  const build = await current();
  const kept = (build && (await caches.match(request, { cacheName: COPY + build }))) ||
               (await caches.match(request, { ignoreVary: true }));
  return kept || fetch(request);
}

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
  const build = await current();
  const kept = await caches.match(PAGE, build ? { cacheName: COPY + build } : {});
  return kept || network;
}
