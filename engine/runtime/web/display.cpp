// Display in the browser: the page's canvas with a WebGL2 context (GLES 3.0 through emscripten),
// sized to the page times the device pixel ratio; html5.h touch, mouse, wheel and key events
// queued and fed to Input in PumpEvents, so the frame sees them where the desktop's SDL events
// arrive. The browser's back (the history button or a back key) is Back.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/durable_file.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/prefs/prefs.h"
#include "engine/render/gles3_backend.h"
#include "engine/render/graphics.h"
#include "engine/runtime/display.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/pending_screenshot.h"
#include "engine/runtime/script_target.h"
#include "engine/runtime/web/web_keys.h"
#include "engine/runtime/web/web_storage.h"

namespace engine {

namespace {

constexpr const char* kCanvas = "#canvas";

struct State {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    std::unique_ptr<Gles3Backend> backend;
    bool mouseDown = false;
    bool audioStarted = false;
    std::array<long, Input::kMaxFingers> touchIds{};  // browser touch identifier per finger index
    std::array<bool, Input::kMaxFingers> touchUsed{};
    std::vector<InputEvent> pending;  // arrived between frames
    bool swap = true;
};
State gState;

void RefreshScreenSize() {
    double cssW = 0.0, cssH = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int w = int(cssW * ratio + 0.5), h = int(cssH * ratio + 0.5);
    emscripten_set_canvas_element_size(kCanvas, w > 0 ? w : 1, h > 0 ? h : 1);
    Screen::SetSize(w, h);
    // CSS pixels are 1/96 inch by definition; the ratio scales them to the drawable's pixels.
    Screen::SetDpi(float(96.0 * ratio));
}

// Canvas coordinates in CSS pixels (top-left origin) to drawable pixels, bottom-left origin.
Vector2 ToScreen(double x, double y) {
    double cssW = 1.0, cssH = 1.0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    const double sx = Screen::width() / (cssW > 0.0 ? cssW : 1.0);
    const double sy = Screen::height() / (cssH > 0.0 ? cssH : 1.0);
    return {float(x * sx), float(Screen::height() - y * sy)};
}

void Queue(InputEvent::Kind kind, int finger, Vector2 position, KeyCode key = KeyCode::None) {
    gState.pending.push_back({kind, finger, position, key});
}

// Browsers keep audio silent until the page is touched, and count only the end of a touch (or a
// click or key) as the player's wish: the context is asked to resume on each of those until it
// runs, and says so once it does.
void StartAudio() {
    if (gState.audioStarted) return;
    EM_ASM({
        var ctx = typeof AL != "undefined" && AL.currentCtx && AL.currentCtx.audioCtx;
        if (!ctx || ctx.state == "running" && Module.tressAudioRunning) return;
        ctx.resume().then(function() {
            if (ctx.state == "running" && !Module.tressAudioRunning) {
                Module.tressAudioRunning = true;
                Module._tress_web_audio_running();
            }
        });
    });
}

int TouchIndex(long id, bool claim) {
    for (int i = 0; i < Input::kMaxFingers; ++i)
        if (gState.touchUsed[std::size_t(i)] && gState.touchIds[std::size_t(i)] == id) return i;
    if (!claim) return -1;
    for (int i = 0; i < Input::kMaxFingers; ++i)
        if (!gState.touchUsed[std::size_t(i)]) {
            gState.touchUsed[std::size_t(i)] = true;
            gState.touchIds[std::size_t(i)] = id;
            return i;
        }
    return -1;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) StartAudio();
    for (int t = 0; t < e->numTouches; ++t) {
        const EmscriptenTouchPoint& p = e->touches[t];
        if (!p.isChanged) continue;
        const Vector2 at = ToScreen(double(p.targetX), double(p.targetY));
        const int index = TouchIndex(p.identifier, type == EMSCRIPTEN_EVENT_TOUCHSTART);
        if (index < 0) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            Queue(InputEvent::Kind::FingerDown, index, at);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            Queue(InputEvent::Kind::FingerMove, index, at);
        } else {
            Queue(InputEvent::Kind::FingerUp, index, at);
            gState.touchUsed[std::size_t(index)] = false;
        }
    }
    return EM_TRUE;  // no scrolling, zooming or synthesised mouse events from touches
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
    const Vector2 at = ToScreen(double(e->targetX), double(e->targetY));
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        StartAudio();
        if (e->button == 2) {
            Queue(InputEvent::Kind::RightButtonDown, 0, at);
        } else if (e->button == 0) {
            gState.mouseDown = true;
            Queue(InputEvent::Kind::FingerDown, 0, at);
        }
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        if (gState.mouseDown) Queue(InputEvent::Kind::FingerMove, 0, at);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
        if (e->button == 2) {
            Queue(InputEvent::Kind::RightButtonUp, 0, at);
        } else if (e->button == 0 && gState.mouseDown) {
            gState.mouseDown = false;
            Queue(InputEvent::Kind::FingerUp, 0, at);
        }
    }
    return EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void*) {
    // Steps as a mouse wheel counts them, +y up, as SDL reports them on the desktop.
    const double perStep =
        e->deltaMode == DOM_DELTA_PIXEL ? 100.0 : (e->deltaMode == DOM_DELTA_LINE ? 3.0 : 1.0);
    Queue(InputEvent::Kind::Scroll, 0,
          Vector2(float(e->deltaX / perStep), float(-e->deltaY / perStep)));
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    if (down) StartAudio();
    if (e->repeat) return EM_TRUE;
    const KeyCode code = KeyFromWeb(e->key);
    if (code == KeyCode::None) return EM_FALSE;  // the browser keeps its own keys
    if (down && code == KeyCode::F11) Display::ToggleFullScreen();
    Queue(down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, 0, {}, code);
    return EM_TRUE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
    RefreshScreenSize();
    return EM_FALSE;
}

}  // namespace

}  // namespace engine

// The page's audio context runs (StartAudio): from now on music and tool sounds are heard.
extern "C" EMSCRIPTEN_KEEPALIVE void tress_web_audio_running() {
    engine::gState.audioStarted = true;
    engine::Log::Info("[platform] audio started on the first touch");
}

// For a test driver that touches the page as a child would: the on-screen centre of a scene
// object named as in an input script, in CSS pixels of the canvas (top-left origin), written to
// xy[0..1]; 0 when it is missing or hidden. Module.ccall("tress_web_locate", ...) from the page.
extern "C" EMSCRIPTEN_KEEPALIVE int tress_web_locate(const char* path, float* xy) {
    if (!path || !xy) return 0;
    const engine::ScriptTarget target = engine::ScriptTargets::Resolve(path);
    if (target.status != engine::ScriptTarget::Status::Ok) return 0;
    double cssW = 0.0, cssH = 0.0;
    emscripten_get_element_css_size(engine::kCanvas, &cssW, &cssH);
    if (cssW <= 0.0 || cssH <= 0.0) return 0;
    xy[0] = float(double(target.screenPoint.x) * cssW / engine::Screen::width());
    xy[1] = float(double(engine::Screen::height() - target.screenPoint.y) * cssH /
                  engine::Screen::height());
    return 1;
}

// The page calls this when the browser's back button pops the history entry it keeps for the
// game (app/web/tress_pre.js); the game sees a Back press like Escape's.
extern "C" EMSCRIPTEN_KEEPALIVE void tress_web_back() {
    engine::Queue(engine::InputEvent::Kind::KeyDown, 0, {}, engine::KeyCode::Back);
    engine::Queue(engine::InputEvent::Kind::KeyUp, 0, {}, engine::KeyCode::Back);
}

// The page calls this when it is hidden (app/web/tress_pre.js): a tablet may end a hidden tab
// without warning, and the desktop's save at exit never comes in a browser.
extern "C" EMSCRIPTEN_KEEPALIVE void tress_web_hidden() {
    engine::Prefs::Save();
}

namespace engine {

bool Display::Open(const DisplayOptions& options) {
    if (gState.context) return true;
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_TRUE;
    attrs.antialias = EM_FALSE;
    // Only for the page's own screenshots (the smoke test): keeping the buffer costs a copy.
    attrs.preserveDrawingBuffer = EM_ASM_INT({ return Module.preserveDrawingBuffer ? 1 : 0; });
    RefreshScreenSize();
    gState.context = emscripten_webgl_create_context(kCanvas, &attrs);
    if (gState.context <= 0) {
        Log::Error("[platform] no WebGL2 context");
        gState.context = 0;
        return false;
    }
    emscripten_webgl_make_context_current(gState.context);
    FrameLoop::SetPacedByDisplay(true);  // requestAnimationFrame paces the frames
    gState.backend = Gles3Backend::Create();
    if (!gState.backend) {
        Close();
        return false;
    }
    Graphics::SetBackend(gState.backend.get());
    emscripten_set_window_title(options.title.c_str());

    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
    // Moves and releases outside the canvas still end the stroke.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
    emscripten_set_wheel_callback(kCanvas, nullptr, EM_TRUE, OnWheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnResize);
    DurableFile::SetAfterReplace(WebStorage::Sync);  // prefs, a saved haircut
    Log::Info("[platform] browser canvas, " + std::to_string(Screen::width()) + "x" +
              std::to_string(Screen::height()) + " pixels");
    return true;
}

void Display::Close() {
    if (gState.backend) {
        Graphics::SetBackend(nullptr);
        gState.backend.reset();
    }
    if (gState.context) emscripten_webgl_destroy_context(gState.context);
    gState = State();
    DurableFile::SetAfterReplace(nullptr);
    FrameLoop::SetPacedByDisplay(false);
}

bool Display::isOpen() {
    return gState.context != 0;
}

bool Display::isOffscreen() {
    return false;
}

std::string Display::driverName() {
    return gState.context ? "webgl2" : "none";
}

void Display::PumpEvents() {
    std::vector<InputEvent> events;
    events.swap(gState.pending);
    for (const InputEvent& e : events)
        Input::Apply(e);
}

void Display::Present() {
    PendingScreenshot::TakeIfRequested();
    // The browser shows the canvas when the animation frame returns; there is nothing to swap.
    Graphics::backend().EndFrame();
}

void Display::SetSwapEnabled(bool swap) {
    gState.swap = swap;
}

void Display::ToggleFullScreen() {
    EmscriptenFullscreenChangeEvent now;
    const bool on =
        emscripten_get_fullscreen_status(&now) == EMSCRIPTEN_RESULT_SUCCESS && now.isFullscreen;
    if (on)
        emscripten_exit_fullscreen();
    else
        emscripten_request_fullscreen(kCanvas, EM_TRUE);
    Screen::SetFullScreenState(!on);
}

void Display::CaptureScreenshot(std::string path) {
    PendingScreenshot::Request(std::move(path));
}

}  // namespace engine
