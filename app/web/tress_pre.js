// Runs before the game's main: the lasting data folder, the command line from the address, and
// the browser's back button.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // IndexedDB behind /tress-data, read back before main so the prefs of the last visit are there.
  FS.mkdir("/tress-data");
  FS.mount(IDBFS, {}, "/tress-data");
  ENV.TRESS_DATA_DIR = "/tress-data";
  addRunDependency("tress-data");
  FS.syncfs(true, function (err) {
    if (err) console.warn("[prefs] no lasting storage: " + err);
    removeRunDependency("tress-data");
  });
});

(function () {
  var query = new URLSearchParams(location.search);
  // ?args=--character%20Pako : the developer's command line, as on the desktop.
  if (query.has("args")) Module.arguments = query.get("args").split(" ").filter(Boolean);
  // The back button pops an entry the page keeps on top; the game sees Back and stays open.
  history.pushState({ tress: true }, "");
  // Hidden may be the last the page hears of it: the prefs are saved (and kept) now.
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden" && Module.calledRun && Module._tress_web_hidden)
      Module._tress_web_hidden();
  });
  // iPadOS lets a page read the device's tilt only when asked from a touch (its end counts).
  window.addEventListener("touchend", function ask() {
    window.removeEventListener("touchend", ask, true);
    if (typeof DeviceOrientationEvent != "undefined" && DeviceOrientationEvent.requestPermission)
      DeviceOrientationEvent.requestPermission().catch(function () {});
  }, true);
  window.addEventListener("popstate", function () {
    if (Module.calledRun && Module._tress_web_back) Module._tress_web_back();
    history.pushState({ tress: true }, "");
  });
})();

// The booth's webcam button shows only where the page lists a camera: asked as the page loads
// (no permission is needed to know one is there). The camera itself is opened only from the
// button (web_device_camera.cpp), and every track ends when the tab is hidden.
(function () {
  var cam = (Module.tressCamera = { present: false, stream: null });
  cam.stop = function () {
    if (cam.asking) cam.cancelled = true;
    if (cam.stream) cam.stream.getTracks().forEach(function (t) { t.stop(); });
    cam.stream = null;
    if (cam.video) cam.video.srcObject = null;
  };
  if (navigator.mediaDevices && navigator.mediaDevices.enumerateDevices)
    navigator.mediaDevices.enumerateDevices().then(function (list) {
      cam.present = list.some(function (d) { return d.kind == "videoinput"; });
    }).catch(function () {});
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState == "hidden") cam.stop();
  });
})();
