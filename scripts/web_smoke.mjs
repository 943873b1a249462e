// The browser build's smoke test: headless Chromium over its DevTools socket (loopback only)
// loads the page and plays short input scripts through it with real touch events, a frame at a
// time, while the desktop build plays the same scripts; their frames must match.
//   node --experimental-websocket scripts/web_smoke.mjs BASE_URL OUT_DIR DESKTOP_TRESS [--runs N]
// 1. Salon: frame 90 against the desktop's; the comb picked and stroked through the hair.
// 2. Start screen: the grown-ups' button, the gate's card (text drawn by the page's canvas)
//    against the desktop's, the asked two-finger swipe, the sound switched off on the settings
//    screen; after a reload the prefs are back and the sound stays off.
// 4. The booth's camera (Chromium's fake camera): the webcam button shows, its moving picture
//    reaches the backdrop, and the camera is let go when the child leaves the booth's page.
// 3. Audio after the first touch (the context running, sources playing, what reaches the
//    speakers captured to a WAV), device tilt from deviceorientation, and the start time.
// 4. The installed app (its own server, which the test stops and swaps): Chromium finds the
//    page installable and its icons load; touches, pinches and flings move no page; the first
//    touch makes it full screen; the canvas follows the pixel ratio and a turn; the sound stops
//    while hidden and plays on after; the browser's back is the game's; with the server gone
//    the page starts offline and reaches the salon; a second build at the same address, half
//    uploaded, leaves the old copy alone, and whole takes over after a reload (the browser's
//    own worker update check made first) and the preferences survive it; the booth's photo is
//    downloaded (shared, as an iPad home-screen app), and
//    not with "save_snapshots_enabled" off.
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

if (typeof WebSocket === "undefined") {
  console.error("tress web: this Node.js has no WebSocket (Node 20.10 or later with --experimental-websocket)");
  process.exit(2);
}
const [baseUrl, outDir, desktopTress] = process.argv.slice(2);
const option = (name) => process.argv.includes(name) ? process.argv[process.argv.indexOf(name) + 1] : undefined;
const runs = Number(option("--runs") || 1) || 1;
const site = option("--site");  // the build's folder, for the app's own server
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const W = 1280, H = 800;
const failures = [];
const fail = (what) => { console.error("tress web: " + what); failures.push(what); };

// ---- Chromium over DevTools ----
async function launch(extraFlags = []) {
  // A fresh profile each run, inside the output folder (web.sh empties it before a smoke test).
  const profile = fs.mkdtempSync(path.join(outDir, "profile-"));
  const flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`, "--remote-debugging-address=127.0.0.1",
    "--remote-debugging-port=0", `--window-size=${W},${H}`, "--hide-scrollbars", ...extraFlags, "about:blank"];
  // Chromium's sandbox refuses root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  const proc = spawn("chromium", flags, { stdio: "ignore" });
  const portFile = path.join(profile, "DevToolsActivePort");
  for (let i = 0; i < 200 && !fs.existsSync(portFile); ++i) await sleep(50);
  const port = fs.readFileSync(portFile, "utf8").split("\n")[0];
  const list = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
  const page = list.find((t) => t.type === "page");
  const ws = new WebSocket(page.webSocketDebuggerUrl);
  await new Promise((r, j) => { ws.onopen = r; ws.onerror = j; });
  let id = 0;
  const pending = new Map();
  const log = [], chooser = [];
  const downloads = [];  // Page.downloadWillBegin / downloadProgress, as they come
  const workers = [];  // ServiceWorker.* events, once a step enables that domain
  ws.onmessage = (m) => {
    const msg = JSON.parse(m.data);
    if (msg.id && pending.has(msg.id)) {
      const { resolve, reject } = pending.get(msg.id);
      pending.delete(msg.id);
      msg.error ? reject(new Error(JSON.stringify(msg.error))) : resolve(msg.result);
    } else if (msg.method === "Page.fileChooserOpened") {
      chooser.push(msg.params);
    } else if (msg.method === "Runtime.consoleAPICalled") {
      log.push(msg.params.args.map((a) => a.value ?? a.description).join(" "));
    } else if (msg.method && msg.method.startsWith("Page.download")) {
      downloads.push(msg);
    } else if (msg.method && msg.method.startsWith("ServiceWorker.")) {
      workers.push([Date.now(), msg.method, msg.params]);
    } else if (msg.method === "Runtime.exceptionThrown") {
      log.push("exception: " + JSON.stringify(msg.params.exceptionDetails.exception?.description));
    }
  };
  const send = (method, params = {}) => new Promise((resolve, reject) => {
    pending.set(++id, { resolve, reject });
    ws.send(JSON.stringify({ id, method, params }));
  });
  await send("Runtime.enable");
  await send("Page.enable");
  // The desktop frame's size, at one pixel per CSS pixel, touch as on a tablet.
  await send("Emulation.setDeviceMetricsOverride", { width: W, height: H, deviceScaleFactor: 1, mobile: false });
  await send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  const close = async () => {
    try { ws.close(); } catch {}
    const exited = new Promise((r) => proc.once("exit", r));
    proc.kill();
    await exited;
  };
  return { send, log, chooser, downloads, workers, close, touches: new Map() };
}

async function evaluate(c, expression) {
  const r = await c.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
  return r.result.value;
}

async function waitFor(c, expression, ms) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if (await evaluate(c, expression)) return true;
    await sleep(20);
  }
  return false;
}

async function shot(c, file) {
  await sleep(150);  // the held frame reaches the screen
  const r = await c.send("Page.captureScreenshot", { format: "png" });
  fs.writeFileSync(file, Buffer.from(r.data, "base64"));
}

// Opens the page held on frame `pauseAt` (the page's ?pause), with the game's command line.
async function open(c, args, pauseAt) {
  const url = `${baseUrl}?pause=${pauseAt}&args=${encodeURIComponent(args)}`;
  await c.send("Page.navigate", { url });
  if (!(await waitFor(c, `typeof Module != "undefined" && Module.frame >= ${pauseAt}`, 60000)))
    throw new Error("the page never reached frame " + pauseAt + "\n" + c.log.join("\n"));
}

// Runs the game on to frame n and holds it there.
async function runTo(c, n) {
  if (await evaluate(c, "Module.frame") >= n) return;
  await evaluate(c, `Module.pauseAt = ${n}, Module.resumeMainLoop(), true`);
  if (!(await waitFor(c, `Module.frame >= ${n}`, 30000))) throw new Error("the page stopped before frame " + n);
}

// ---- Input scripts, played by both: a list of [frame, kind, ...] ----
// [f, "tap", object]; [f, "down"|"move"|"up", finger, x, y] in CSS pixels, top-left origin.
function strokeLines(frame, finger, from, to, steps) {
  const lines = [[frame, "down", finger, ...from]];
  for (let k = 1; k <= steps; ++k)
    lines.push([frame + k, "move", finger, from[0] + (to[0] - from[0]) * k / steps, from[1] + (to[1] - from[1]) * k / steps]);
  lines.push([frame + steps + 1, "up", finger, ...to]);
  return lines;
}

function desktopScript(lines, shots) {
  const out = lines.map((l) => l[1] === "tap" ? `${l[0]} tap ${l[2]}`
    : `${l[0]} ${l[1]} ${l[2]} ${Math.round(l[3])} ${Math.round(H - l[4])}`);
  for (const [frame, file] of shots) out.push(`${frame} screenshot ${file}`);
  return out.join("\n") + "\n";
}

// The desktop build plays the script (same step, seed and size) and writes its screenshots.
function desktopRun(name, args, lines, shots) {
  const dir = path.join(outDir, "desktop-" + name);
  fs.mkdirSync(dir, { recursive: true });
  const script = path.join(dir, "script.txt");
  fs.writeFileSync(script, desktopScript(lines, shots.map(([f, file]) => [f, path.join(outDir, file)])));
  const argv = [...args.split(" ").filter(Boolean), "--script", script, "--data-dir", path.join(dir, "data")];
  try {
    return execFileSync(desktopTress, argv, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"],
      env: { ...process.env, SDL_VIDEODRIVER: "offscreen", ALSOFT_DRIVERS: "null" } });
  } catch (e) {
    fail(`the desktop build failed the ${name} script:\n${e.stdout}${e.stderr}`);
    return "";
  }
}

async function touch(c, type) {
  const touchPoints = [...c.touches.entries()].map(([f, p]) => ({ x: p[0], y: p[1], id: f + 1 }));
  await c.send("Input.dispatchTouchEvent", { type, touchPoints });
}

// The page plays the same lines, a frame at a time: what is touched while the page holds frame
// n reaches the game in frame n's event pump, where the desktop's script puts line n.
async function play(c, lines, shots, until) {
  const frames = [...new Set([...lines.map((l) => l[0]), ...lines.filter((l) => l[1] === "tap").map((l) => l[0] + 1),
    ...shots.map(([f]) => f)])].sort((a, b) => a - b);
  const taps = new Map();
  for (const frame of frames) {
    await runTo(c, frame);
    for (const [f, file] of shots) if (f === frame) await shot(c, path.join(outDir, file));
    const now = lines.filter((l) => l[0] === frame);
    for (const [f, where] of taps) if (f + 1 === frame) { c.touches.delete(0); await touch(c, "touchEnd"); taps.delete(f); void where; }
    for (const l of now.filter((l) => l[1] === "tap")) {
      const at = await evaluate(c, `(() => { const p = Module._malloc(8);
        const ok = Module.ccall("tress_web_locate", "number", ["string", "number"], [${JSON.stringify(l[2])}, p]);
        const xy = [HEAPF32[p >> 2], HEAPF32[(p >> 2) + 1]]; Module._free(p); return ok ? xy : null; })()`);
      if (!at) { fail(`no ${l[2]} on the page at frame ${frame}`); continue; }
      c.touches.set(0, at);
      await touch(c, "touchStart");
      taps.set(frame, at);
    }
    const byKind = (k) => now.filter((l) => l[1] === k);
    if (byKind("down").length) { for (const l of byKind("down")) c.touches.set(l[2], [l[3], l[4]]); await touch(c, "touchStart"); }
    if (byKind("move").length) { for (const l of byKind("move")) c.touches.set(l[2], [l[3], l[4]]); await touch(c, "touchMove"); }
    if (byKind("up").length) { for (const l of byKind("up")) c.touches.delete(l[2]); await touch(c, c.touches.size ? "touchMove" : "touchEnd"); }
  }
  if (until) await runTo(c, until);
}

// Mean absolute difference of two frames (0..1), the alpha channel left out: the desktop's
// read-back keeps the drawing buffer's alpha, which a screen never shows.
function difference(a, b, diffName, crop) {
  const flat = (f) => {
    const o = f.replace(/\.png$/, crop ? "-crop.png" : "-opaque.png");
    execFileSync("convert", [f, "-alpha", "off", ...(crop ? ["-crop", crop, "+repage"] : []), o]);
    return o;
  };
  let out = "";
  try {
    execFileSync("compare", ["-metric", "MAE", flat(a), flat(b), path.join(outDir, diffName)], { stdio: ["ignore", "ignore", "pipe"] });
  } catch (e) { out = String(e.stderr); }
  const m = /\(([0-9.e-]+)\)/.exec(out);
  return m ? Number(m[1]) : (out === "" ? 0 : NaN);
}

// Pixels that differ by more than a tenth of the range in any channel.
function changedPixels(a, b) {
  const flat = (f) => { const o = path.join(outDir, f.replace(/\.png$/, "-opaque.png")); execFileSync("convert", [path.join(outDir, f), "-alpha", "off", o]); return o; };
  let out = "";
  try {
    execFileSync("compare", ["-metric", "AE", "-fuzz", "10%", flat(a), flat(b), "null:"], { stdio: ["ignore", "ignore", "pipe"] });
    return 0;
  } catch (e) { out = String(e.stderr); }
  const n = Number(/^[0-9.e+]+/.exec(out.trim())?.[0]);
  return Number.isFinite(n) ? n : Infinity;
}

function expectSame(what, a, b, tolerance, crop) {
  const d = difference(path.join(outDir, a), path.join(outDir, b), what + "-diff.png", crop);
  console.log(`tress web: ${what}: page against desktop, mean difference ${d.toFixed(5)} (of 1, at most ${tolerance})`);
  if (!(d <= tolerance)) fail(`${what}: the page does not show the desktop's frame (${d})`);
  return d;
}

const logged = (c, text) => c.log.some((l) => l.includes(text));
const readPrefs = `(() => { try { return JSON.parse(FS.readFile("/tress-data/prefs.json", { encoding: "utf8" })); } catch (e) { return null; } })()`;

// ---- 1. The salon ----
async function salon(c) {
  const args = "--character Pako --fixed-dt 0.0166667 --seed 1 --window 1280x800";
  const pick = [[90, "tap", "ToolsTable/StylingPage/Comb"]];
  const comb = [...pick, ...strokeLines(110, 0, [560, 200], [620, 330], 25)];
  desktopRun("salon", args, comb, [[90, "desktop-salon-90.png"], [150, "desktop-combed.png"],
    [160, "desktop-160.png"], [200, "desktop-200.png"]]);
  desktopRun("salon-uncombed", args, pick, [[150, "desktop-uncombed.png"]]);

  await open(c, args, 90);
  // The audio tap goes in before the first touch, so it hears everything after it.
  await evaluate(c, `(() => { const ctx = AL.currentCtx; if (!ctx) return false;
    const tap = ctx.audioCtx.createScriptProcessor(4096, 2, 2); Module.heard = [];
    tap.onaudioprocess = (e) => { const l = e.inputBuffer.getChannelData(0), r = e.inputBuffer.getChannelData(1);
      const s = new Float32Array(l.length); for (let i = 0; i < l.length; ++i) s[i] = 0.5 * (l[i] + r[i]);
      Module.heard.push(s);
      const playing = Object.values(ctx.sources).filter((x) => x.state === 0x1012).length;
      Module.mostPlaying = Math.max(Module.mostPlaying || 0, playing); };
    ctx.gain.connect(tap); tap.connect(ctx.audioCtx.destination); Module.audioTap = tap; return true; })()`);
  const stateBefore = await evaluate(c, "AL.currentCtx ? AL.currentCtx.audioCtx.state : 'no context'");
  await play(c, comb, [[90, "web-salon-90.png"], [150, "web-combed.png"]], 151);
  expectSame("salon frame 90", "desktop-salon-90.png", "web-salon-90.png", 0.004);
  expectSame("combed hair, frame 150", "desktop-combed.png", "web-combed.png", 0.004);
  const combed = changedPixels("desktop-combed.png", "web-combed.png");
  const uncombed = changedPixels("desktop-uncombed.png", "web-combed.png");
  console.log(`tress web: the page's combed frame differs from the desktop's in ${combed} pixels, from the desktop's uncombed one in ${uncombed}`);
  if (!(uncombed > 2000 && uncombed > 3 * combed)) fail("the comb stroke through the page did not comb the hair as on the desktop");

  // Audio: the first touch started the context; sources play; what reached the speakers.
  await sleep(1500);
  const audio = await evaluate(c, `(() => { const ctx = AL.currentCtx;
    const playing = Object.values(ctx.sources).filter((s) => s.state === 0x1012).length;
    return { state: ctx.audioCtx.state, sources: Object.keys(ctx.sources).length, playing,
             most: Module.mostPlaying || 0, gain: ctx.gain.gain.value }; })()`);
  console.log(`tress web: audio context ${stateBefore} before the first touch, ${audio.state} after; ` +
              `${audio.sources} sources, at most ${audio.most} playing at once, master gain ${audio.gain}`);
  if (!(audio.most > 0)) fail("no sound source played after the first touch");
  if (audio.state !== "running") fail("the audio context is not running after the first touch");
  if (!logged(c, "audio started on the first touch")) fail("the page did not start audio on the first touch");
  await writeWav(c, path.join(outDir, "web-salon-audio.wav"));

  // Tilt: the browser's orientation sensor, emulated, reaches the salon's parallax.
  try {
    await c.send("DeviceOrientation.setDeviceOrientationOverride", { alpha: 0, beta: 30, gamma: 0 });
  } catch {
    await evaluate(c, "window.dispatchEvent(new DeviceOrientationEvent('deviceorientation', { alpha: 0, beta: 30, gamma: 0 })), true");
  }
  await runTo(c, 160);
  await shot(c, path.join(outDir, "web-untilted.png"));
  try {
    await c.send("DeviceOrientation.setDeviceOrientationOverride", { alpha: 0, beta: 30, gamma: 15 });
  } catch {
    await evaluate(c, "window.dispatchEvent(new DeviceOrientationEvent('deviceorientation', { alpha: 0, beta: 30, gamma: 15 })), true");
  }
  await runTo(c, 200);
  await shot(c, path.join(outDir, "web-tilted.png"));
  // Upright until frame 160 (the first reading is the rest pose); leaning after it.
  const upright = changedPixels("desktop-160.png", "web-untilted.png");
  const leaning = changedPixels("desktop-200.png", "web-tilted.png");
  console.log(`tress web: against the desktop (no tilt): ${upright} pixels differ upright, ${leaning} leaning 15 degrees`);
  if (!(leaning > 3 * upright + 1000)) fail("a lean of the device did not move the salon");
  if (!logged(c, "tilt from the device's orientation")) fail("the page's device orientation did not reach the game");
}

async function writeWav(c, file) {
  const samples = await evaluate(c, `(() => { Module.audioTap.disconnect(); AL.currentCtx.gain.disconnect(Module.audioTap);
    let n = 0; for (const s of Module.heard) n += s.length;
    const pcm = new Int16Array(n); let at = 0;
    for (const s of Module.heard) for (let i = 0; i < s.length; ++i) pcm[at++] = Math.max(-1, Math.min(1, s[i])) * 32767;
    let bin = ""; const b = new Uint8Array(pcm.buffer); for (let i = 0; i < b.length; ++i) bin += String.fromCharCode(b[i]);
    return { rate: AL.currentCtx.audioCtx.sampleRate, data: btoa(bin) }; })()`);
  const data = Buffer.from(samples.data, "base64");
  const header = Buffer.alloc(44);
  header.write("RIFF", 0); header.writeUInt32LE(36 + data.length, 4); header.write("WAVEfmt ", 8);
  header.writeUInt32LE(16, 16); header.writeUInt16LE(1, 20); header.writeUInt16LE(1, 22);
  header.writeUInt32LE(samples.rate, 24); header.writeUInt32LE(samples.rate * 2, 28);
  header.writeUInt16LE(2, 32); header.writeUInt16LE(16, 34); header.write("data", 36); header.writeUInt32LE(data.length, 40);
  fs.writeFileSync(file, Buffer.concat([header, data]));
  let peak = 0;
  for (let i = 0; i + 1 < data.length; i += 2) peak = Math.max(peak, Math.abs(data.readInt16LE(i)));
  console.log(`tress web: captured ${(data.length / 2 / samples.rate).toFixed(1)} s of what the page played, peak ${(peak / 32767).toFixed(3)} (${path.basename(file)})`);
  if (peak < 100) fail("the page played only silence after the first touch");
}

// ---- 2. The start screen, the gate, the settings and a reload ----
async function grownUps(c) {
  // --verbose: the settings screen's stand-in says, as a debug line, that the gate let it open.
  const args = "--fixed-dt 0.0166667 --seed 7 --window 1280x800 --verbose";
  const tapButton = [[120, "tap", "GrownUpButton"]];
  desktopRun("gate", args, tapButton, [[130, "desktop-gate.png"]]);
  await open(c, args, 120);
  await play(c, tapButton, [[130, "web-gate.png"]], 131);
  // The card's words come from the page's canvas here, from FreeType on the desktop.
  // Drawn without its words, the desktop's card differs from the page's by 0.0026 (whole frame)
  // and 0.026 (the card's middle); with them, by about 0.0018 and 0.018: the rasterisers differ.
  expectSame("the gate, frame 130", "desktop-gate.png", "web-gate.png", 0.0022);
  expectSame("the gate card's words", "desktop-gate.png", "web-gate.png", 0.021, "440x220+420+255");
  const asked = c.log.map((l) => /\[gate\] open, asking for a two-finger swipe (\w+)/.exec(l)).find(Boolean)?.[1];
  if (!asked) { fail("the grown-ups' button did not open the gate"); return; }
  const step = { right: [40, 0], left: [-40, 0], up: [0, -40], down: [0, 40] }[asked];
  const swipe = [[140, "down", 0, 560, H - 380], [140, "down", 1, 620, H - 320]];
  for (let i = 1; i <= 6; ++i)
    for (const [f, x, y] of [[0, 560, H - 380], [1, 620, H - 320]]) swipe.push([140 + i, "move", f, x + step[0] * i, y + step[1] * i]);
  for (const [f, x, y] of [[0, 560, H - 380], [1, 620, H - 320]]) swipe.push([147, "up", f, x + step[0] * 6, y + step[1] * 6]);
  await play(c, swipe, [], 200);
  console.log(`tress web: the gate asked for a swipe ${asked}; two fingers swiped ${asked} on the page`);
  if (!logged(c, "AndroidSettings - ShowSettings")) { fail("the two-finger swipe did not pass the gate"); return; }
  await evaluate(c, "Module.synced = 0, Module.onStorageSynced = (ok) => { if (ok) Module.synced++; }, true");
  await play(c, [[200, "tap", "SettingsScreen/Toggle sound_enabled"]], [[260, "web-settings.png"]], 261);
  if (!logged(c, "setting sound_enabled = 0")) fail("the settings screen's sound switch did not switch");
  if (!(await waitFor(c, "Module.synced > 0", 5000))) fail("the saved prefs were not kept in IndexedDB");
  const saved = await evaluate(c, readPrefs);
  console.log("tress web: prefs before the reload " + JSON.stringify(saved));

  // A reload: the page comes back with what was kept; the launch counter goes on from it.
  c.log.length = 0;
  await c.send("Page.reload", {});
  await sleep(200);
  if (!(await waitFor(c, "typeof Module != 'undefined' && Module.frame >= Module.pauseAt && Module.pauseAt > 0", 60000)))
    throw new Error("the page did not come back after a reload");
  const reread = await evaluate(c, readPrefs);
  const gain = await evaluate(c, "AL.currentCtx ? AL.currentCtx.gain.gain.value : -1");
  console.log("tress web: prefs after the reload  " + JSON.stringify(reread) + `, master gain ${gain}`);
  const ints = (p) => (p && p.ints) || p || {};
  const get = (p, k) => ints(p)[k];
  if (!reread || get(reread, "sound_enabled") !== 0) fail("the sound switch did not survive a reload");
  if (!reread || get(reread, "numberOfLaunches") !== (get(saved, "numberOfLaunches") ?? 0) + 1)
    fail("the launch count did not go on from the kept prefs");
  if (gain !== 0) fail("after a reload with the sound switched off, the page is not silent");
}

// ---- 4. The booth's camera ----
// Chromium's fake camera, playing a clip written here: stripes that march across the picture,
// so any part of it the backdrop shows changes from frame to frame.
function fakeCameraClip(file) {
  const w = 320, h = 180, frames = 20;
  const parts = [Buffer.from(`YUV4MPEG2 W${w} H${h} F10:1 Ip A1:1 C420jpeg\n`)];
  for (let f = 0; f < frames; ++f) {
    const y = Buffer.alloc(w * h), uv = Buffer.alloc((w / 2) * (h / 2) * 2, 128);
    for (let r = 0; r < h; ++r)
      for (let x = 0; x < w; ++x) y[r * w + x] = ((x + f * 16) >> 5) % 2 ? 230 : 30;
    parts.push(Buffer.from("FRAME\n"), y, uv);
  }
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, Buffer.concat(parts));
  return file;
}
const fakeCamera = ["--use-fake-device-for-media-stream", "--use-fake-ui-for-media-stream",
  `--use-file-for-fake-video-capture=${fakeCameraClip(path.join(outDir, "fake-camera.y4m"))}`];
async function camera(c) {
  await open(c, "--scene Salon", 1);
  // Long drags along the table, left to right, to its end: the booth's page. (The page's frames
  // are held one at a time here, so a quick flick would not read as quick.)
  const toBooth = [100, 140, 180, 220].flatMap((f) => strokeLines(f, 0, [100, H - 40], [1180, H - 40], 20));
  await play(c, [...toBooth, [300, "tap", "Webcam"]], [], 301);
  await runTo(c, 380);  // the backdrop rolls up, then the camera is asked for
  if (!(await waitFor(c, "!!(Module.tressCamera && Module.tressCamera.stream)", 10000)))
    return fail("the webcam button opened no camera");
  await waitFor(c, "Module.tressCamera.video.readyState >= 2 && Module.tressCamera.video.currentTime > 0", 5000);
  await evaluate(c, "Module.tressTrack = Module.tressCamera.stream.getVideoTracks()[0], true");
  // The backdrop beside the customer's head, in two frames a moment apart.
  const backdrop = async (frame, file) => {
    await runTo(c, frame);
    await sleep(300);  // the fake camera's picture moves on in real time
    await runTo(c, frame + 3);
    await shot(c, path.join(outDir, file));
    const cropped = file.replace(/\.png$/, "-backdrop.png");
    execFileSync("convert", [path.join(outDir, file), "-crop", "100x220+268+150", "+repage", path.join(outDir, cropped)]);
    return cropped;
  };
  // The fake camera's frames come as the browser decodes them: a few tries, a moment apart.
  let changed = 0;
  const first = await backdrop(400, "web-camera-1.png");
  for (let t = 0; t < 5 && changed < 200; ++t)  // all before frame 500, where the child leaves
    changed = changedPixels(first, await backdrop(420 + 15 * t, "web-camera-2.png"));
  console.log(`tress web: camera: ${changed} of 22000 backdrop pixels changed between two frames`);
  if (!(changed >= 200)) fail(`the backdrop does not show the moving camera picture (${changed} pixels changed)`);
  // Back one page: the camera is let go.
  await play(c, strokeLines(500, 0, [1180, H - 40], [100, H - 40], 20), [], 540);
  if (!(await waitFor(c, "Module.tressTrack.readyState == 'ended'", 5000)))
    fail("the camera was not let go when the booth's page was left");
  // Back at the booth, the photo-roll button opens the browser's file chooser.
  await c.send("Page.setInterceptFileChooserDialog", { enabled: true });
  await play(c, [...strokeLines(560, 0, [100, H - 40], [1180, H - 40], 20), [640, "tap", "PhotoRoll"]], [], 645);
  for (let i = 0; i < 100 && !c.chooser.length; ++i) await sleep(50);
  if (!c.chooser.length) fail("the photo-roll button opened no file chooser");
  else console.log("tress web: the photo-roll button opened the browser's file chooser");
}

// ---- Run ----
fs.mkdirSync(outDir, { recursive: true });
const steps = [["salon", salon], ["grown-ups", grownUps], ["camera", camera, fakeCamera]];
if (site) {
  const app = await import("./web_smoke_app.mjs");
  const t = { site, outDir, fail, launch, evaluate, waitFor, sleep, touch, logged, readPrefs, open, play, runTo, W, H };
  steps.push(["app", app.appChecks(t)], ["photo", app.photoChecks(t)], ["fps", app.frameRate(t)]);
}
const only = option("--only");  // one step by name, while working on it
for (const [name, step, flags] of steps.filter(([n]) => only ? n === only : n !== "fps")) {
  const c = await launch(flags);
  try { await step(c); } catch (e) { fail(`${name}: ${e.message}`); }
  fs.writeFileSync(path.join(outDir, `web-${name}-console.log`), c.log.join("\n") + "\n");
  for (const l of c.log) if (/exception|error/i.test(l) && !/OpenAL|no lasting/i.test(l)) console.log("  page: " + l);
  await c.close();
}
// Page load to the first frame a child can play (the salon), median of several fresh loads.
const starts = [];
for (let run = 0; run < (only ? 0 : runs); ++run) {
  const c = await launch();
  try {
    await open(c, "--character Pako", 1);
    starts.push(await evaluate(c, "Module.firstFrameAt"));
  } catch (e) { fail(e.message); }
  await c.close();
}
starts.sort((a, b) => a - b);
if (starts.length) {
  const median = starts[Math.floor(starts.length / 2)];
  console.log(`tress web: page load to first frame ${median.toFixed(0)} ms (median of ${starts.length}: ${starts.map((s) => s.toFixed(0)).join(", ")})`);
}
console.log(failures.length ? `tress web: ${failures.length} check(s) failed` : "tress web: every check passed");
process.exit(failures.length ? 1 : 0);
