// The browser's DeviceCamera: getUserMedia, asked only when Start is called (the webcam button),
// its frames drawn from a hidden video element into a small canvas and copied out. The camera's
// tracks end on Stop and when the tab is hidden, so the light on the camera goes out with them.
#include <emscripten.h>

#include <cstdint>

#include "engine/platform/device_camera.h"

namespace {

// Whether the page found a video input (app/web/tress_pre.js asks as the page loads).
EM_JS(int, tress_camera_present, (),
      { return Module.tressCamera && Module.tressCamera.present ? 1 : 0; });

EM_JS(void, tress_camera_start, (), {
    var cam = Module.tressCamera;
    if (!cam || cam.stream || cam.asking || !navigator.mediaDevices) return;
    cam.asking = true;
    cam.cancelled = false;
    navigator.mediaDevices
        .getUserMedia({video : {width : {ideal : 1280}, height : {ideal : 720}}, audio : false})
        .then(function(stream) {
            cam.asking = false;
            if (cam.cancelled || document.visibilityState == "hidden") {
                stream.getTracks().forEach(function(t) { t.stop(); });
                return;
            }
            cam.stream = stream;
            var v = cam.video;
            if (!v) {
                // In the page (a transparent pixel in a corner), so the browser keeps decoding it.
                v = cam.video = document.createElement("video");
                v.style.position = "fixed";
                v.style.width = v.style.height = "1px";
                v.style.opacity = "0";
                v.style.pointerEvents = "none";
                document.body.appendChild(v);
            }
            v.muted = true;
            v.playsInline = true;
            v.srcObject = stream;
            v.play().catch(function(){});
        })
        .catch(function(e) {
            cam.asking = false;
            console.log("[platform] no camera picture: " + e.name);
        });
});

EM_JS(void, tress_camera_stop, (), {
    if (Module.tressCamera) Module.tressCamera.stop();
});

// Draws the newest frame, turned upside down (textures count rows from the bottom), into
// dst (maxW x maxH RGBA at most); 0 when no new frame has come.
EM_JS(int, tress_camera_frame, (std::uint8_t * dst, int maxW, int maxH, int* outW, int* outH), {
    var cam = Module.tressCamera;
    var v = cam && cam.stream ? cam.video : null;
    if (!v || v.readyState < 2 || !v.videoWidth || v.currentTime == cam.lastTime) return 0;
    cam.lastTime = v.currentTime;
    var s = Math.min(1, maxW / v.videoWidth, maxH / v.videoHeight);
    var w = Math.max(1, Math.floor(v.videoWidth * s)),
        h = Math.max(1, Math.floor(v.videoHeight * s));
    var c = cam.canvas || (cam.canvas = document.createElement("canvas"));
    if (c.width != w) c.width = w;
    if (c.height != h) c.height = h;
    var g = cam.ctx || (cam.ctx = c.getContext("2d", {willReadFrequently : true}));
    g.setTransform(1, 0, 0, -1, 0, h);
    g.drawImage(v, 0, 0, w, h);
    HEAPU8.set(g.getImageData(0, 0, w, h).data, dst);
    HEAP32[outW >> 2] = w;
    HEAP32[outH >> 2] = h;
    return 1;
});

}  // namespace

namespace engine {

bool DeviceCamera::present() {
    return tress_camera_present() != 0;
}

void DeviceCamera::Start() {
    tress_camera_start();
}

void DeviceCamera::Stop() {
    tress_camera_stop();
}

bool DeviceCamera::CopyNewFrame(std::vector<Color32>& pixels, int& width, int& height) {
    pixels.resize(std::size_t(kMaxWidth) * std::size_t(kMaxHeight));
    int w = 0, h = 0;
    if (!tress_camera_frame(reinterpret_cast<std::uint8_t*>(pixels.data()), kMaxWidth, kMaxHeight,
                            &w, &h))
        return false;
    width = w;
    height = h;
    pixels.resize(std::size_t(w) * std::size_t(h));
    return true;
}

}  // namespace engine
