// The browser build as an installed app, for scripts/web_smoke.mjs: the page is served by a
// server of this file's own (loopback only), so the test can stop it, and serve a second build
// at the same address; that build is this one's files with a new version, not a second compile.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".png": "image/png" };

// Serves the files of root on 127.0.0.1:port (0: any free port). stop() ends every connection.
function serve(root, port) {
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(root, path.normalize(name).replace(/^(\.\.[/\\])+/, ""));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  server.on("connection", (s) => { sockets.add(s); s.on("close", () => sockets.delete(s)); });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve({
    port: server.address().port,
    stop: () => new Promise((done) => { for (const s of sockets) s.destroy(); server.close(done); }),
  })));
}

// What a build serves, copied with its version changed: the page carries it (in its parts'
// addresses and its list of files).
function secondBuild(from, to, version, next) {
  fs.rmSync(to, { recursive: true, force: true });
  fs.mkdirSync(path.join(to, "icons"), { recursive: true });
  const files = ["tress.html", "tress.js", "tress.wasm", "tress.data", "tress.webmanifest", "service-worker.js",
    ...fs.readdirSync(path.join(from, "icons")).map((f) => path.join("icons", f))];
  for (const f of files) {
    if (f === "tress.html")
      fs.writeFileSync(path.join(to, f), fs.readFileSync(path.join(from, f), "utf8").replaceAll(version, next));
    else
      fs.copyFileSync(path.join(from, f), path.join(to, f));
  }
}

// What the browser said of the page's service workers, one line an event, for a failed update.
function workerStory(c) {
  const t0 = c.workers.length ? c.workers[0][0] : 0;
  const lines = [];
  for (const [at, method, params] of c.workers) {
    const when = ((at - t0) / 1000).toFixed(2).padStart(7);
    if (method === "ServiceWorker.workerVersionUpdated")
      for (const v of params.versions)
        lines.push(`${when} worker ${v.versionId} ${v.scriptURL.replace(/.*\//, "")} ${v.runningStatus}/${v.status}, ${(v.controlledClients || []).length} page(s)`);
    else if (method === "ServiceWorker.workerErrorReported")
      lines.push(`${when} worker error ${params.errorMessage.errorMessage} (${params.errorMessage.sourceURL}:${params.errorMessage.lineNumber})`);
  }
  return "  " + lines.join("\n  ");
}

export function appChecks(t) {
  const { fail, evaluate, waitFor, sleep, readPrefs } = t;
  const inSalon = `(() => { const p = Module._malloc(8);
    const ok = Module.ccall("tress_web_locate", "number", ["string", "number"], ["ToolsTable", p]);
    Module._free(p); return ok === 1; })()`;
  const launches = async (c) => {
    const prefs = await evaluate(c, readPrefs);
    return ((prefs && prefs.ints) || prefs || {}).numberOfLaunches;
  };
  const kept = (c) => evaluate(c, "caches.keys().then((k) => k.filter((n) => n.startsWith('tress-')))");

  // Reloads (or opens) the page and waits until the game runs (in the salon, unless home).
  async function start(c, what, navigate, home = false) {
    c.log.length = 0;
    await navigate();
    await sleep(300);
    if (!(await waitFor(c, `typeof Module != "undefined" && Module.frame > 30 && ${home ? "true" : inSalon}`, 60000))) {
      fail(`${what}: the game did not reach the ${home ? "start screen" : "salon"}\n  ${c.log.slice(-8).join("\n  ")}`);
      return false;
    }
    return true;
  }

  async function installable(c) {
    const { installabilityErrors } = await c.send("Page.getInstallabilityErrors");
    const manifest = await c.send("Page.getAppManifest");
    console.log(`tress web: installability errors ${JSON.stringify(installabilityErrors)}, manifest ${manifest.url}`);
    if (installabilityErrors.length) fail("Chromium does not find the page installable: " + JSON.stringify(installabilityErrors));
    if (manifest.errors.length) fail("the manifest has errors: " + JSON.stringify(manifest.errors));
    const icons = await evaluate(c, `Promise.all(${manifest.data || "{}"}.icons.map(async (i) => {
      try { const b = await createImageBitmap(await (await fetch(i.src)).blob()); return [i.src, i.sizes, b.width + "x" + b.height]; }
      catch (e) { return [i.src, i.sizes, "unreadable"]; } }))`);
    console.log("tress web: the manifest's icons " + icons.map(([src, , got]) => `${src} ${got}`).join(", "));
    if (!(icons.length >= 2) || icons.some(([, want, got]) => want !== got)) fail("the manifest's icons do not load at their sizes");
  }

  // A child's hands on the salon: a fling down from the top (pull to refresh), a pinch, a long
  // press; none may move the page. The first touch makes the page full screen.
  async function touchLikeAnApp(c) {
    console.log("tress web: the page " + JSON.stringify(await evaluate(c, "[innerWidth, innerHeight, devicePixelRatio, !!document.fullscreenElement]")));
    for (const [method, params] of [
      ["Input.synthesizeScrollGesture", { x: 400, y: 100, yDistance: 450, gestureSourceType: "touch", speed: 2000 }],
      ["Input.synthesizeScrollGesture", { x: 500, y: 400, yDistance: -300, xDistance: -300, gestureSourceType: "touch", speed: 2000 }],
      ["Input.synthesizePinchGesture", { x: 400, y: 300, scaleFactor: 2.5, gestureSourceType: "touch" }],
      ["Input.synthesizeTapGesture", { x: 700, y: 300, duration: 1200, gestureSourceType: "touch" }]]) {
      try { await c.send(method, params); } catch (e) { fail(`${method} ${JSON.stringify(params)}: ${e.message}`); }
    }
    await sleep(300);
    const page = await evaluate(c, `({ scale: visualViewport.scale, x: visualViewport.offsetLeft + scrollX, y: visualViewport.offsetTop + scrollY,
      scrollTop: document.scrollingElement.scrollTop, selected: String(getSelection()), full: !!document.fullscreenElement,
      css: (() => { const s = getComputedStyle(document.body); return [s.overscrollBehaviorY, s.userSelect || s.webkitUserSelect, s.touchAction]; })() })`);
    console.log("tress web: after flings, a pinch and a long press: " + JSON.stringify(page));
    if (page.scale !== 1 || page.x !== 0 || page.y !== 0 || page.scrollTop !== 0) fail("touches moved or zoomed the page");
    if (page.css.join() !== "none,none,none") fail("the page may still bounce, select or pan: " + page.css.join());
    if (!page.full) fail("the first touch did not make the page full screen");
  }

  // The drawing buffer is the page times the pixel ratio, through a turn of the tablet.
  async function screenAndTurn(c) {
    for (const [w, h, type, angle] of [[800, 1280, "portraitPrimary", 0], [1280, 800, "landscapePrimary", 90]]) {
      await c.send("Emulation.setDeviceMetricsOverride", { width: w, height: h, deviceScaleFactor: 2, mobile: true,
        screenOrientation: { type, angle } });
      if (!(await waitFor(c, `Module.canvas.width === ${2 * w} && Module.canvas.height === ${2 * h}`, 5000)))
        fail(`the canvas is ${await evaluate(c, "Module.canvas.width + 'x' + Module.canvas.height")} on a ${w}x${h} page at pixel ratio 2`);
    }
  }

  // Hidden, the sound goes quiet; back, it plays on. (The page's visibility is set by hand:
  // a headless browser's tab never hides.)
  async function soundAwayAndBack(c) {
    const show = (v) => evaluate(c, `Object.defineProperty(document, "visibilityState", { value: "${v}", configurable: true }),
      document.dispatchEvent(new Event("visibilitychange")), true`);
    if (!(await waitFor(c, "AL.currentCtx && AL.currentCtx.audioCtx.state === 'running'", 5000))) { fail("the sound never started"); return; }
    await show("hidden");
    const away = await waitFor(c, "AL.currentCtx.audioCtx.state === 'suspended'", 3000);
    await show("visible");
    const back = await waitFor(c, "AL.currentCtx.audioCtx.state === 'running'", 3000);
    console.log(`tress web: sound while hidden ${away ? "quiet" : "still playing"}, back ${back ? "playing" : "silent"}`);
    if (!away) fail("the sound plays on while the page is hidden");
    if (!back) fail("the sound did not come back with the page");
  }

  async function backIsTheGames(c) {
    await evaluate(c, "history.back(), true");
    if (!(await waitFor(c, `!${inSalon}`, 8000))) fail("the browser's back did not take the game home from the salon");
  }

  return async (c) => {
    const version = fs.readFileSync(path.join(t.site, "tress.html"), "utf8").match(/tressBuild: "(\w+)"/)[1];
    const next = "b" + version.slice(1) === version ? "c" + version.slice(1) : "b" + version.slice(1);
    const second = path.join(t.outDir, "second-build");
    secondBuild(t.site, second, version, next);
    let server = await serve(t.site, 0);
    const home = `http://127.0.0.1:${server.port}/tress.html`;
    const salon = `${home}?args=${encodeURIComponent("--character Pako")}`;
    const offline = (on) => c.send("Network.emulateNetworkConditions", { offline: on, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    try {
      await c.send("ServiceWorker.enable");
      // The first visit, to the start screen: the launch is counted in the preferences.
      await c.send("Emulation.setDeviceMetricsOverride", { width: t.W, height: t.H, deviceScaleFactor: 1, mobile: true });
      if (!(await start(c, "the first visit", () => c.send("Page.navigate", { url: home }), true))) return;
      for (let i = 0; i < 600 && !t.logged(c, `build ${version} kept for offline play`); ++i) await sleep(50);
      if (!(await evaluate(c, "!!navigator.serviceWorker.controller")) || !t.logged(c, `build ${version} kept for offline play`))
        fail("no service worker kept the game after the first visit\n" + workerStory(c) + "\n  " + c.log.slice(-8).join("\n  "));
      await installable(c);
      await waitFor(c, `(${readPrefs} || {}).ints?.numberOfLaunches >= 1`, 10000);
      const before = await launches(c);

      if (!(await start(c, "the salon", () => c.send("Page.navigate", { url: salon })))) return;
      await touchLikeAnApp(c);
      await screenAndTurn(c);
      await soundAwayAndBack(c);
      await backIsTheGames(c);

      // Offline: the server is gone and the network is off.
      await server.stop();
      await c.send("Network.enable");
      await offline(true);
      if (await start(c, "offline", () => c.send("Page.navigate", { url: salon })))
        console.log(`tress web: offline, build ${await evaluate(c, "Module.tressBuild")} started from the kept copy and reached the salon`);

      // A second build at the same address, at first with one of its icons not yet there (a
      // server halfway through an upload): the page runs, but its copy cannot be made whole,
      // so the old copy stays the one an offline launch starts from.
      await offline(false);
      const icon = path.join(second, "icons", "favicon-32.png");
      fs.renameSync(icon, icon + ".later");
      server = await serve(second, server.port);
      // The browser looks for a changed worker on its own after a navigation. This headless
      // Chromium never finishes such a look, and every later change of workers waits behind it;
      // when that look comes first (a quick machine) the new build must be kept all the same.
      await evaluate(c, "navigator.serviceWorker.getRegistration().then((r) => { r.update().catch(() => {}); return true; })");
      if (await start(c, "the second build, half served", () => c.send("Page.reload", {}))) {
        for (let i = 0; i < 300 && !t.logged(c, "was not kept for offline play"); ++i) await sleep(50);
        const copies = await kept(c);
        console.log(`tress web: the second build half served: kept copies ${JSON.stringify(copies)}`);
        if (!t.logged(c, "was not kept for offline play")) fail("the half-served build's copy was neither made nor refused");
        if (copies.join() !== `tress-${version}`) fail("a build whose copy could not be made whole left a half copy, or dropped the old one");
      }
      fs.renameSync(icon + ".later", icon);
      // Whole: after a reload it runs, and its copy replaces the old.
      if (await start(c, "the second build", () => c.send("Page.reload", {}))) {
        const running = await evaluate(c, "Module.tressBuild");
        const replaced = await waitFor(c, `caches.keys().then((k) => k.filter((n) => n.startsWith("tress-")).join() === "tress-${next}")`, 30000);
        console.log(`tress web: after a reload build ${running} runs (was ${version}); kept copies ${JSON.stringify(await kept(c))}`);
        if (running !== next) fail("the second build did not replace the first after a reload");
        if (!replaced) fail("the second build's copy did not replace the first's\n" + workerStory(c) + "\n  " + c.log.slice(-8).join("\n  "));
        // Offline again, to the start screen: the new build starts, and counts on from the old.
        await server.stop();
        await offline(true);
        if (await start(c, "offline after the update", () => c.send("Page.navigate", { url: home }), true)) {
          if ((await evaluate(c, "Module.tressBuild")) !== next) fail("offline, the old build started after the update");
          await waitFor(c, `(${readPrefs} || {}).ints?.numberOfLaunches > ${before}`, 10000);
          const after = await launches(c);
          console.log(`tress web: launches counted ${before} on the first visit, ${after} after the update`);
          if (!(before >= 1 && after === before + 1)) fail("the preferences did not survive the update");
        }
      }
    } finally {
      await server.stop().catch(() => {});
    }
  };
}

// The salon's frame rate in the page (WebGL on Chromium's software renderer, paced by
// requestAnimationFrame): frames counted over 10 s once the salon runs. Not part of the smoke
// test; scripts/web.sh fps runs it beside the desktop build.
export function frameRate(t) {
  return async (c) => {
    const server = await serve(t.site, 0);
    try {
      const url = `http://127.0.0.1:${server.port}/tress.html?args=${encodeURIComponent("--character Pako")}`;
      // The page's own share of each frame: the time inside the animation-frame callbacks (the
      // game's update and its WebGL calls); the rest is the browser drawing them.
      await c.send("Page.addScriptToEvaluateOnNewDocument", { source: `(() => {
        const raf = window.requestAnimationFrame.bind(window); window.tressBusyMs = 0;
        window.requestAnimationFrame = (cb) => raf((ts) => { const t0 = performance.now(); cb(ts); window.tressBusyMs += performance.now() - t0; });
      })()` });
      await c.send("Page.navigate", { url });
      if (!(await t.waitFor(c, "typeof Module != 'undefined' && Module.frame > 120", 60000))) { t.fail("the salon never ran"); return; }
      const [frames, ms, busy] = await t.evaluate(c, `new Promise((done) => { const f0 = Module.frame, t0 = performance.now(), b0 = tressBusyMs;
        setTimeout(() => done([Module.frame - f0, performance.now() - t0, tressBusyMs - b0]), 10000); })`);
      const size = await t.evaluate(c, "Module.canvas.width + 'x' + Module.canvas.height");
      console.log(`tress web: the salon in the page (${size}): ${frames} frames in ${(ms / 1000).toFixed(1)} s, ` +
                  `${(frames / (ms / 1000)).toFixed(1)} frames a second, ${(busy / frames).toFixed(1)} ms of each in the page's own code`);
    } finally {
      await server.stop();
    }
  };
}

// The booth's photo, offered to the family: the tools table flicked to the camera page, the
// camera tapped; the page downloads a PNG of the photo. With "save_snapshots_enabled" off (the
// kept preferences changed and the page reloaded) the same shot downloads nothing. And a saved
// haircut is kept as the desktop keeps it.
export function photoChecks(t) {
  const { fail, evaluate, waitFor, sleep, readPrefs, H } = t;
  const flick = (frame) => [[frame, "down", 0, 480, H - 40],
    ...[1, 2, 3, 4, 5, 6].map((k) => [frame + k, "move", 0, 480 + (160 * k) / 6, H - 40]), [frame + 7, "up", 0, 640, H - 40]];
  // Three pages on to the camera, each flick once the last page has settled.
  const shutter = 265;
  const lines = [...flick(70), ...flick(127), ...flick(184), [shutter, "tap", "Camera"]];
  const args = "--character Pako --fixed-dt 0.0166667 --seed 1 --window 1280x800";

  async function shoot(c) {
    c.downloads.length = 0;
    c.log.length = 0;
    await t.open(c, args, 60);
    await t.play(c, lines, [], shutter + 30);
    await sleep(1500);  // the download is written by the browser
    if (!t.logged(c, "Character Screenshot Taken")) fail("the camera page's shutter took no photo");
    return c.downloads.find((d) => d.method === "Page.downloadWillBegin")?.params;
  }

  return async (c) => {
    const folder = path.join(t.outDir, "downloads");
    fs.rmSync(folder, { recursive: true, force: true });
    fs.mkdirSync(folder, { recursive: true });
    await c.send("Page.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
    const kept = await shoot(c);
    const files = fs.readdirSync(folder).filter((f) => f.endsWith(".png"));
    console.log(`tress web: the booth's photo: download ${kept ? JSON.stringify(kept.suggestedFilename) : "none"}, in the folder ${JSON.stringify(files)}`);
    if (!kept || !/^Tress \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.png$/.test(kept.suggestedFilename)) fail("the booth's photo was not offered as a download");
    else if (!files.length || !fs.readFileSync(path.join(folder, files[0])).subarray(1, 4).equals(Buffer.from("PNG")))
      fail("the downloaded photo is not a PNG file");

    // An app opened from an iPad's home screen cannot download: there the photo goes to the
    // share sheet. Chromium has neither, so the page is told it is one, and its share() is a
    // stand-in that keeps what it was given.
    const { identifier } = await c.send("Page.addScriptToEvaluateOnNewDocument", { source: `(() => {
      Object.defineProperty(navigator, "standalone", { value: true, configurable: true });
      window.tressShared = [];
      navigator.canShare = (data) => !!(data && data.files && data.files.length && data.files.every((f) => f instanceof File));
      navigator.share = async (data) => { for (const f of data.files) window.tressShared.push({ name: f.name, type: f.type,
        head: Array.from(new Uint8Array(await f.arrayBuffer()).subarray(0, 8)) }); };
    })()` });
    const downloaded = await shoot(c);
    const shared = await evaluate(c, "window.tressShared");
    await c.send("Page.removeScriptToEvaluateOnNewDocument", { identifier });
    console.log(`tress web: as an iPad home-screen app: shared ${JSON.stringify(shared)}, download ${downloaded ? "begun" : "none"}`);
    const png = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a].join();
    if (!(shared && shared.length === 1 && shared[0].type === "image/png" && shared[0].head.join() === png &&
          /^Tress \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.png$/.test(shared[0].name)))
      fail("as an iPad home-screen app, the booth's photo did not go to the share sheet as one PNG file");
    if (downloaded) fail("as an iPad home-screen app, the booth's photo was downloaded too");

    // The setting off, as the settings screen would leave it, and the page reloaded.
    const prefs = (await evaluate(c, readPrefs)) || {};
    const ints = prefs.ints || prefs;
    ints.save_snapshots_enabled = 0;
    await evaluate(c, `(FS.writeFile("/tress-data/prefs.json", ${JSON.stringify(JSON.stringify(prefs))}),
      new Promise((done) => FS.syncfs(false, (err) => done(!err))))`);
    const withheld = await shoot(c);
    console.log(`tress web: with "save_snapshots_enabled" off: download ${withheld ? JSON.stringify(withheld.suggestedFilename) : "none"}`);
    if (withheld) fail("the photo was offered with \"save_snapshots_enabled\" off");

    // A haircut saved with the developer's Save button (top right, clear of the home button) is
    // there after a reload.
    c.log.length = 0;
    await t.open(c, "--character Pako --show-save-button --fixed-dt 0.0166667 --window 1280x800", 60);
    await t.play(c, [[70, "down", 0, t.W - 60, 25], [72, "up", 0, t.W - 60, 25]], [], 90);
    if (!t.logged(c, "[salon] saved")) { fail("the Save button saved no haircut"); return; }
    await sleep(500);
    await c.send("Page.reload", {});
    await sleep(300);
    await waitFor(c, "typeof Module != 'undefined' && Module.frame >= 60", 60000);
    const size = await evaluate(c, "(() => { try { return FS.stat('/tress-data/hair.txt').size; } catch (e) { return 0; } })()");
    console.log(`tress web: a saved haircut after a reload: hair.txt of ${size} bytes`);
    if (!(size > 0)) fail("the saved haircut did not survive a reload");
  };
}
