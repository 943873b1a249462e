// DeviceTilt in the browser: the page's deviceorientation events (html5.h), turned from the
// device's axes into the screen's as the screen is turned; on a computer without them, the mouse
// hovering over the canvas stands in, as on the desktop. Listening starts on the first Read.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/device_tilt.h"

namespace engine {

namespace {

constexpr float kFullLean = 18.0f;  // degrees away from the rest pose lean all the way
constexpr const char* kCanvas = "#canvas";

struct TiltState {
    bool listening = false;
    bool oriented = false;  // a real reading came; the mouse no longer stands in
    bool rested = false;
    float rest[2] = {0.0f, 0.0f};  // the pose the child holds, followed slowly (screen axes)
    float lean[2] = {0.0f, 0.0f};  // the last reading's lean from it, -1..1
    bool mouseOver = false;
    Vector2 mouse{0.0f};  // -1..1, y up
};
TiltState gTilt;

EM_BOOL OnOrientation(int, const EmscriptenDeviceOrientationEvent* e, void*) {
    // A computer without the sensor may still send one event, with nothing in it (0, 0, 0).
    if (e->alpha == 0.0 && e->beta == 0.0 && e->gamma == 0.0) return EM_FALSE;
    if (!std::isfinite(e->beta) || !std::isfinite(e->gamma)) return EM_FALSE;
    if (!gTilt.oriented) Log::Info("[platform] tilt from the device's orientation");
    gTilt.oriented = true;
    // gamma leans the device's right edge down, beta its top edge towards the player; a turned
    // screen turns those axes with it.
    const int angle = EM_ASM_INT({
        var a = (screen.orientation && screen.orientation.angle) || window.orientation || 0;
        return a | 0;
    });
    const float gamma = float(e->gamma), beta = float(e->beta);
    float x = gamma, y = beta;
    switch (((angle % 360) + 360) % 360) {
        case 90:
            x = beta, y = -gamma;
            break;
        case 180:
            x = -gamma, y = -beta;
            break;
        case 270:
            x = -beta, y = gamma;
            break;
        default:
            break;
    }
    // However the child holds the device is upright: the rest pose follows the reading slowly
    // (a few seconds at the sensor's usual 60 readings a second), and only a lean away from it
    // moves the room.
    const float reading[2] = {x, y};
    for (int i = 0; i < 2; ++i) {
        gTilt.rest[i] =
            gTilt.rested ? gTilt.rest[i] + (reading[i] - gTilt.rest[i]) * 0.008f : reading[i];
        gTilt.lean[i] = std::clamp((reading[i] - gTilt.rest[i]) / kFullLean, -1.0f, 1.0f);
    }
    gTilt.rested = true;
    return EM_FALSE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (type == EMSCRIPTEN_EVENT_MOUSELEAVE) {
        gTilt.mouseOver = false;
        return EM_FALSE;
    }
    double w = 0.0, h = 0.0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    if (w <= 0.0 || h <= 0.0) return EM_FALSE;
    gTilt.mouseOver = true;
    gTilt.mouse = Vector2(float(2.0 * double(e->targetX) / w - 1.0),
                          float(1.0 - 2.0 * double(e->targetY) / h));
    return EM_FALSE;  // the display's own mouse handling still sees it
}

void Listen() {
    gTilt.listening = true;
    emscripten_set_deviceorientation_callback(nullptr, EM_FALSE, OnOrientation);
    emscripten_set_mousemove_callback(kCanvas, nullptr, EM_FALSE, OnMouse);
    emscripten_set_mouseleave_callback(kCanvas, nullptr, EM_FALSE, OnMouse);
}

}  // namespace

std::optional<Vector2> DeviceTilt::Read() {
    if (override_) return override_;
    if (!gTilt.listening) Listen();
    if (gTilt.oriented)
        return Vector2(std::clamp(gTilt.lean[0], -1.0f, 1.0f),
                       std::clamp(gTilt.lean[1], -1.0f, 1.0f));
    if (gTilt.mouseOver) return gTilt.mouse;
    return std::nullopt;
}

}  // namespace engine
