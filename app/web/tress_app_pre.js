// The page as an app on a tablet: its offline copy kept up to date, full screen from the first
// touch, nothing of the page moving under a child's fingers, the canvas following a turn of the
// tablet, and the sound quiet while the game is away and back when it returns.
(function () {
  // ---- The offline copy (app/web/service_worker.js) ----
  // Once this page has all of its parts, it asks the worker to keep its build: the worker copies
  // the build's files and only then starts launches from that copy and drops the old one. The
  // worker is the same for every build; when its own code changes, the changed worker waits
  // until a page has loaded everything and lets it take over. A page opened from a file, or
  // never stamped, has nothing to keep.
  var workers = "serviceWorker" in navigator && location.protocol.indexOf("http") === 0 &&
                Module.tressBuild.indexOf("@") < 0 && navigator.serviceWorker;
  var ready = false;
  function keepThisBuild(worker) {
    if (!ready || !worker) return;
    var answer = new MessageChannel();
    answer.port1.onmessage = function (e) {
      if (e.data && e.data.kept) console.log("[app] build " + e.data.kept + " kept for offline play");
      else console.warn("[app] this build was not kept for offline play: " + (e.data && e.data.failed));
    };
    worker.postMessage({ keep: Module.tressBuild, files: Module.tressFiles }, [answer.port2]);
  }
  // A changed worker, installed beside the running one, takes over once it is installed and
  // this page has everything (asked of the worker itself: the registration's own view of it
  // may lag behind the worker's state).
  function letTakeOver(worker) {
    if (!worker) return;
    function ask() { if (ready && worker.state === "installed") worker.postMessage("take-over"); }
    worker.addEventListener("statechange", ask);
    ask();
  }
  if (workers) {
    workers.register("service-worker.js").catch(function (err) {
      console.warn("[app] no offline copy: " + err);
    });
    workers.addEventListener("controllerchange", function () {
      console.log("[app] the offline copy is now kept by " + workers.controller.scriptURL);
      keepThisBuild(workers.controller);
    });
  }
  Module.tressAppReady = function () {
    if (!workers) return;
    ready = true;
    workers.ready.then(function (reg) {
      keepThisBuild(reg.active);
      letTakeOver(reg.installing);
      letTakeOver(reg.waiting);
      reg.addEventListener("updatefound", function () { letTakeOver(reg.installing); });
    });
  };

  // ---- Full screen from the first touch ----
  // Browsers allow it only in answer to a touch, and a launch from the home screen is full
  // screen already. A touch that finds the page windowed again (the parent swiped it out of
  // full screen) asks again; a mouse never does, so a desktop's Escape stays where it was put.
  function fullScreenAlready() {
    return document.fullscreenElement || document.webkitFullscreenElement ||
           matchMedia("(display-mode: fullscreen)").matches || navigator.standalone;
  }
  window.addEventListener("pointerup", function (e) {
    if (e.pointerType !== "touch" || fullScreenAlready()) return;
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || !(document.fullscreenEnabled || document.webkitFullscreenEnabled)) return;
    var asked = request.call(root, { navigationUI: "hide" });
    if (asked && asked.then) {
      asked.then(function () {
        // Only a full-screen page may hold the tablet's orientation.
        if (screen.orientation && screen.orientation.lock)
          screen.orientation.lock("landscape").catch(function () {});
      }, function () {});
    }
  }, true);

  // ---- Touch like an app ----
  // The style sheet stops most of it; these are for browsers that pinch-zoom, select or show a
  // menu regardless (iPadOS Safari ignores user-scalable=no and has its own gesture events).
  document.addEventListener("touchmove", function (e) { e.preventDefault(); }, { passive: false });
  ["gesturestart", "gesturechange", "dblclick", "selectstart", "contextmenu"].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });

  // ---- The screen: rotation and pixel ratio ----
  // The game sizes its canvas on the window's resize; after a turn some browsers send it before
  // the new size is known, and a changed pixel ratio (another screen, a zoom) sends none.
  function resizeSoon() {
    requestAnimationFrame(function () { window.dispatchEvent(new Event("resize")); });
  }
  window.addEventListener("orientationchange", resizeSoon);
  if (screen.orientation && screen.orientation.addEventListener)
    screen.orientation.addEventListener("change", resizeSoon);
  (function watchPixelRatio() {
    var query = matchMedia("(resolution: " + window.devicePixelRatio + "dppx)");
    if (!query.addEventListener) return;
    query.addEventListener("change", function () {
      resizeSoon();
      watchPixelRatio();
    }, { once: true });
  })();

  // ---- Sound away and back ----
  // Once the first touch has started the sound (engine/runtime/web/display.cpp), a hidden page goes quiet and
  // a page that comes back plays on. iPadOS may leave the sound "interrupted" after a call; the
  // next touch then resumes it, as browsers allow.
  function audioContext() {
    return Module.tressAudioRunning && typeof AL != "undefined" && AL.currentCtx && AL.currentCtx.audioCtx;
  }
  function resumeAudio() {
    var ctx = audioContext();
    if (ctx && ctx.state !== "running" && document.visibilityState === "visible")
      ctx.resume().catch(function () {});
  }
  document.addEventListener("visibilitychange", function () {
    var ctx = audioContext();
    if (!ctx) return;
    if (document.visibilityState === "hidden")
      ctx.suspend().catch(function () {});
    else
      resumeAudio();
  });
  window.addEventListener("pageshow", resumeAudio);
  window.addEventListener("pointerup", resumeAudio, true);
})();

// ---- A kept photo, offered to the family ----
// The booth hands over each photo it keeps (with "save_snapshots_enabled" on) as PNG bytes
// (engine/resources/web/picture_io.cpp). The browser's download puts it where the family keeps downloads; an app
// opened from an iPad's home screen cannot download, so its share sheet ("Save Image") is used.
Module.tressOfferPhoto = function (name, bytes) {
  var blob = new Blob([bytes], { type: "image/png" });
  function download() {
    var url = URL.createObjectURL(blob);
    var link = document.createElement("a");
    link.href = url;
    link.download = name;
    link.style.display = "none";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  }
  console.log("[app] photo offered as " + name + " (" + bytes.length + " bytes)");
  if (navigator.standalone && navigator.canShare && typeof File == "function") {
    var file = new File([blob], name, { type: "image/png" });
    if (navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file] }).catch(function (e) {
        if (e.name !== "AbortError") download();  // not refused by the family: no share sheet here
      });
      return;
    }
  }
  download();
};
