// The browser build's smoke test: headless Chromium over its DevTools socket (loopback only)
// loads the page, holds it on a frame, screenshots it, then plays touches through the page.
// node --experimental-websocket scripts/web_smoke.mjs URL OUT_DIR [--runs N]
import { spawn } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

const [url, outDir] = process.argv.slice(2);
const runs = Number(process.argv[process.argv.indexOf("--runs") + 1] || 1) || 1;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function launch() {
  // A fresh profile each run, inside the output folder (web.sh empties it before a smoke test).
  const profile = fs.mkdtempSync(path.join(outDir, "profile-"));
  const flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`, "--remote-debugging-address=127.0.0.1",
    "--remote-debugging-port=0", "--window-size=1280,800", "--hide-scrollbars", "about:blank"];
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
  const log = [];
  ws.onmessage = (m) => {
    const msg = JSON.parse(m.data);
    if (msg.id && pending.has(msg.id)) {
      const { resolve, reject } = pending.get(msg.id);
      pending.delete(msg.id);
      msg.error ? reject(new Error(JSON.stringify(msg.error))) : resolve(msg.result);
    } else if (msg.method === "Runtime.consoleAPICalled") {
      log.push(msg.params.args.map((a) => a.value ?? a.description).join(" "));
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
  const close = async () => {
    try { ws.close(); } catch {}
    const exited = new Promise((r) => proc.once("exit", r));
    proc.kill();
    await exited;
  };
  return { send, log, close };
}

async function evaluate(c, expression) {
  const r = await c.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
  return r.result.value;
}

async function waitFor(c, expression, ms) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if (await evaluate(c, expression)) return true;
    await sleep(50);
  }
  return false;
}

async function shot(c, file) {
  const r = await c.send("Page.captureScreenshot", { format: "png" });
  fs.writeFileSync(file, Buffer.from(r.data, "base64"));
}

// A touch stroke in page pixels: down, moves, up, one event a frame's time apart.
async function stroke(c, paths, steps) {
  const at = (s) => paths.map((p, i) => ({ x: p[0][0] + (p[1][0] - p[0][0]) * s, y: p[0][1] + (p[1][1] - p[0][1]) * s, id: i + 1 }));
  await c.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: at(0) });
  for (let k = 1; k <= steps; ++k) {
    await sleep(17);
    await c.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: at(k / steps) });
  }
  await sleep(17);
  await c.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

const starts = [];
let failed = false;
fs.mkdirSync(outDir, { recursive: true });
for (let run = 0; run < runs; ++run) {
  const c = await launch();
  try {
    // The desktop frame's size, at one pixel per CSS pixel.
    await c.send("Emulation.setDeviceMetricsOverride", { width: 1280, height: 800, deviceScaleFactor: 1, mobile: false });
    await c.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    await c.send("Page.navigate", { url });
    if (!(await waitFor(c, "Module.frame >= Module.pauseAt && Module.pauseAt > 0", 60000))) {
      console.error("tress web: the page never reached its frame\n" + c.log.join("\n"));
      failed = true;
      break;
    }
    starts.push(await evaluate(c, "Module.firstFrameAt"));
    if (run === 0) {
      await sleep(200);  // the held frame reaches the screen
      await shot(c, path.join(outDir, "web-frame.png"));
      // Resume, then touch the page as a child would, each a check that fingers reach the game:
      // pick the comb and stroke it through the hair (the hair changes), swipe two fingers
      // across the mirror, then tap Home (the scene changes).
      await evaluate(c, "Module.resumeMainLoop(), true");
      await stroke(c, [[[215, 640], [215, 640]]], 1);
      await sleep(300);
      await shot(c, path.join(outDir, "web-comb-picked.png"));
      await stroke(c, [[[560, 200], [620, 330]]], 25);
      await sleep(300);
      await shot(c, path.join(outDir, "web-combed.png"));
      await stroke(c, [[[450, 250], [850, 250]], [[450, 330], [850, 330]]], 20);
      await sleep(300);
      await shot(c, path.join(outDir, "web-swiped.png"));
      const scenesBefore = c.log.filter((l) => l.includes("] scene ") || l.startsWith("tress info: scene")).length;
      await stroke(c, [[[72, 75], [72, 75]]], 1);
      const left = await waitFor(c, "true", 10) && (await (async () => {
        for (let i = 0; i < 100; ++i) {
          const n = c.log.filter((l) => l.includes("] scene ") || l.startsWith("tress info: scene")).length;
          if (n > scenesBefore) return true;
          await sleep(50);
        }
        return false;
      })());
      await shot(c, path.join(outDir, "web-after-home.png"));
      if (!left) { console.error("tress web: a tap on Home did not change the scene"); failed = true; }
      // Prefs the game saved must be there again after a reload (IndexedDB behind the folder).
      const readPrefs = `(() => { try { return FS.readFile("/tress-data/prefs.json", { encoding: "utf8" }); } catch (e) { return ""; } })()`;
      // What the page does when it is hidden: save, then copy to IndexedDB (asynchronous).
      await evaluate(c, "Module._tress_web_hidden(), true");
      await sleep(500);
      const saved = await evaluate(c, readPrefs);
      if (saved) {
        await c.send("Page.reload", {});
        await sleep(200);
        await waitFor(c, "typeof Module !== 'undefined' && Module.frame >= Module.pauseAt && Module.pauseAt > 0", 60000);
        const reread = await evaluate(c, readPrefs);
        if (reread !== saved) { console.error("tress web: prefs did not survive a reload:\n" + saved + "\n---\n" + reread); failed = true; }
        else console.log("tress web: prefs survived a reload (" + Object.keys(JSON.parse(saved)).length + " keys)");
      } else {
        console.log("tress web: this run saved no prefs; the reload check had nothing to compare");
      }
      fs.writeFileSync(path.join(outDir, "web-console.log"), c.log.join("\n") + "\n");
    }
  } finally {
    await c.close();
  }
}
starts.sort((a, b) => a - b);
if (starts.length) {
  const median = starts[Math.floor(starts.length / 2)];
  console.log(`tress web: page load to first frame ${median.toFixed(0)} ms (median of ${starts.length}: ${starts.map((s) => s.toFixed(0)).join(", ")})`);
}
process.exit(failed ? 1 : 0);
