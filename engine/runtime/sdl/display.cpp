/*
 * Runs the desktop display on SDL: one window with an OpenGL ES 3.0 context, the render backend
 * drawing into it, and the input that arrives through it. Open builds window, context and backend
 * in that order and reports screen size and dpi; Close takes them down in reverse. PumpEvents
 * drains SDL's queue through HandleEvent, which turns positions into drawable pixels with a
 * bottom-left origin and hands them to Input, while Present finishes a frame and swaps. These
 * functions share gState, whose window pointer tells whether the display is open.
 */
#include "engine/runtime/display.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/file_drop.h"
#include "engine/platform/screen.h"
#include "engine/render/gles3_backend.h"
#include "engine/render/graphics.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/pending_screenshot.h"
#include "engine/runtime/sdl/keep_libraries_loaded.h"
#include "engine/runtime/sdl/sdl_keys.h"

namespace engine {

namespace {

// A default-made State means closed. Close assigns one, which also forgets held fingers, a pressed
// mouse button and a disabled swap.
struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Gles3Backend> backend;
    bool offscreen = false;
    bool mouseDown = false;
    std::array<SDL_FingerID, Input::kMaxFingers> fingers{};  // touch finger id per index
    std::array<bool, Input::kMaxFingers> fingerUsed{};
    bool swap = true;

    State() = default;
    // Close needs this for its reset: the destructor below suppresses the implicit move
    // assignment, and the unique_ptr rules out copying.
    State& operator=(State&&) = default;
    // A run that ends without Close: nothing may draw through the backend once it is gone.
    ~State() {
        if (backend) Graphics::SetBackend(nullptr);
    }
};
State gState;

// A variable set to an empty string counts as not set.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Asks for the drawable's size, not the window's: on a high-DPI display an 800x600 window may have
// 1600x1200 pixels to draw.
void RefreshScreenSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(gState.window, &w, &h);
    Screen::SetSize(w, h);
}

// Window coordinates (top-left origin) to drawable pixels with a bottom-left origin.
Vector2 ToScreen(float x, float y) {
    // With an 800x600 window and a 1600x1200 drawable both scales are 2, so (100, 50) becomes
    // (200, 1100). The fallback to 1 avoids dividing by zero.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(gState.window, &ww, &wh);
    const float sx = float(Screen::width()) / float(ww > 0 ? ww : 1);
    const float sy = float(Screen::height()) / float(wh > 0 ? wh : 1);
    return {x * sx, float(Screen::height()) - y * sy};
}

// Gives a touch the same small index from down to up. A known id keeps its slot; a new one takes
// the lowest free slot if claim is set. Returns -1 for an unknown id without claim, or when every
// slot is taken.
int FingerIndex(SDL_FingerID id, bool claim) {
    for (int i = 0; i < Input::kMaxFingers; ++i)
        if (gState.fingerUsed[std::size_t(i)] && gState.fingers[std::size_t(i)] == id) return i;
    if (!claim) return -1;
    for (int i = 0; i < Input::kMaxFingers; ++i)
        if (!gState.fingerUsed[std::size_t(i)]) {
            gState.fingerUsed[std::size_t(i)] = true;
            gState.fingers[std::size_t(i)] = id;
            return i;
        }
    return -1;
}

void Finger(InputEvent::Kind kind, int index, Vector2 position) {
    Input::Apply({kind, index, position, KeyCode::None});
}

void HandleKey(const SDL_KeyboardEvent& k) {
    const bool down = k.type == SDL_KEYDOWN;
    if (down && !k.repeat) {
        // The shortcut does not consume the key: F11 or Return still goes on to Input below.
        // Repeats are left out, or holding the key would flip the mode back and forth.
        const bool altEnter = (k.keysym.sym == SDLK_RETURN) && (k.keysym.mod & KMOD_ALT);
        if (k.keysym.sym == SDLK_F11 || altEnter) Display::ToggleFullScreen();
    }
    if (k.repeat) return;
    KeyCode code = KeyFromSdl(k.keysym.sym);
    if (code == KeyCode::None) return;
    Input::Apply({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, 0, {}, code});
}

void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            FrameLoop::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshScreenSize();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The right button has its own event kinds and leaves mouseDown alone, so it never
            // starts or ends a finger stroke. Mouse events SDL makes from touches are skipped, as
            // the finger cases report the same contact.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT) {
                Input::Apply({InputEvent::Kind::RightButtonDown, 0,
                              ToScreen(float(e.button.x), float(e.button.y)), KeyCode::None});
                break;
            }
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // The left button plays finger 0. This flag lets motion through only during a press,
            // and a release only after a press seen here.
            gState.mouseDown = true;
            Finger(InputEvent::Kind::FingerDown, 0, ToScreen(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !gState.mouseDown) break;
            Finger(InputEvent::Kind::FingerMove, 0, ToScreen(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT) {
                Input::Apply({InputEvent::Kind::RightButtonUp, 0,
                              ToScreen(float(e.button.x), float(e.button.y)), KeyCode::None});
                break;
            }
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (!gState.mouseDown) break;
            gState.mouseDown = false;
            Finger(InputEvent::Kind::FingerUp, 0, ToScreen(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEWHEEL: {
            // Two-finger touchpad scrolling arrives as wheel events.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // SDL reports flipped scrolling with its sign reversed, so the factor of -1 restores
            // the usual direction. The precise values keep fractions of a wheel step.
            Input::Apply({InputEvent::Kind::Scroll, 0,
                          Vector2(e.wheel.preciseX, e.wheel.preciseY) * flip, KeyCode::None});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives touch positions as fractions of the window, so they scale straight to the
            // drawable without ToScreen. On a 1200 pixel high drawable, y = 0.25 becomes 900 from
            // the bottom.
            const Vector2 p(e.tfinger.x * float(Screen::width()),
                            (1.0f - e.tfinger.y) * float(Screen::height()));
            // Only a down event may claim a slot. A finger that found none is ignored for its
            // moves and its release too.
            const int index = FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (index < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                Finger(InputEvent::Kind::FingerDown, index, p);
            } else if (e.type == SDL_FINGERMOTION) {
                Finger(InputEvent::Kind::FingerMove, index, p);
            } else {
                Finger(InputEvent::Kind::FingerUp, index, p);
                // Freed after the release is applied; from here on a new touch may get this index.
                gState.fingerUsed[std::size_t(index)] = false;
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(e.key);
            break;
        // These four share one case so that the string is freed for each of them; dropped text is
        // freed unread. Deliver must be done with the pointer when it returns.
        case SDL_DROPFILE:
        case SDL_DROPTEXT:
        case SDL_DROPBEGIN:
        case SDL_DROPCOMPLETE:
            if (e.type == SDL_DROPFILE && e.drop.file) FileDrop::Deliver(e.drop.file);
            SDL_free(e.drop.file);  // SDL hands the string over to us (null for begin/complete)
            break;
        default:
            break;
    }
}

}  // namespace

// When already open, returns true at once and ignores the new options.
bool Display::Open(const DisplayOptions& options) {
    if (gState.window) return true;
    // An explicit SDL_VIDEODRIVER wins over this fallback. The hint has to come before the video
    // subsystem starts, which is when SDL picks its driver.
    if (!EnvSet("SDL_VIDEODRIVER") && !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) {
        Log::Info("[platform] no display: running offscreen");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("[platform] no video: ") + SDL_GetError());
        return false;
    }
    // One extra hold on the GL library for the whole run: otherwise closing the last window
    // unloads the driver, and a later Open loads it all again.
    static bool glLibraryHeld = false;
    if (!glLibraryHeld) glLibraryHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    const char* driver = SDL_GetCurrentVideoDriver();
    // Asks SDL which driver it picked, so offscreen chosen through the environment counts as well.
    gState.offscreen = driver && std::string(driver) == "offscreen";
    // The GL attributes must be set before the window is created, as SDL chooses its pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    gState.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!gState.window) {
        Log::Error(std::string("[platform] no window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    gState.context = SDL_GL_CreateContext(gState.window);
    if (!gState.context) {
        Log::Error(std::string("[platform] no OpenGL ES 3.0 context: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(gState.window, gState.context);
    KeepThreadLocalLibrariesLoaded();  // the driver is loaded by now
    // True only if vsync is wanted, the window is a real one and the driver accepts the interval.
    // Otherwise the frame loop is told that swaps do not pace it.
    const bool vsync = options.vsync && !gState.offscreen && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync) SDL_GL_SetSwapInterval(0);
    FrameLoop::SetPacedByDisplay(vsync);
    // Needs the context made current above, since GL calls work on the current context.
    gState.backend = Gles3Backend::Create();
    if (!gState.backend) {
        Close();
        return false;
    }
    Graphics::SetBackend(gState.backend.get());
    FileDrop::SetAccepting(!gState.offscreen);  // nobody can drop a file on an offscreen window
    RefreshScreenSize();
    float ddpi = 0.0f;
    // The diagonal dpi of the first display, or 0 when SDL cannot tell.
    Screen::SetDpi(SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 ? ddpi : 0.0f);
    Log::Info("[platform] " + std::string(driver ? driver : "?") + " display, " +
              std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) + " pixels");
    return true;
}

// Graphics lets go of the backend before it is destroyed, and the backend goes while its context
// still exists. Each step checks its own member, so this also cleans up after an Open that failed
// halfway.
void Display::Close() {
    if (gState.backend) {
        Graphics::SetBackend(nullptr);
        gState.backend.reset();
    }
    if (gState.context) SDL_GL_DeleteContext(gState.context);
    if (gState.window) SDL_DestroyWindow(gState.window);
    // SDL's video stays up until the process ends: the GL driver it loaded is not unloaded
    // under us, and the next Open is quick.
    gState = State();
    FileDrop::SetAccepting(false);
    FrameLoop::SetPacedByDisplay(false);
}

bool Display::isOpen() {
    return gState.window != nullptr;
}

bool Display::isOffscreen() {
    return gState.offscreen;
}

// Checks the window first, because SDL's video outlives Close and would still name a driver.
std::string Display::driverName() {
    const char* d = gState.window ? SDL_GetCurrentVideoDriver() : nullptr;
    return d ? d : "none";
}

void Display::PumpEvents() {
    if (!gState.window) return;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        HandleEvent(e);
}

// The screenshot comes first, while the finished frame is in the back buffer; a swap leaves that
// buffer's content undefined.
void Display::Present() {
    PendingScreenshot::TakeIfRequested();
    // Before the swap and whether or not it happens: the swap paces nothing offscreen.
    Graphics::backend().EndFrame();
    if (gState.window && gState.swap) SDL_GL_SwapWindow(gState.window);
}

// Lasts until Close, which turns swapping on again. Frames are still ended while it is off.
void Display::SetSwapEnabled(bool swap) {
    gState.swap = swap;
}

void Display::ToggleFullScreen() {
    if (!gState.window) return;
    const bool on = !(SDL_GetWindowFlags(gState.window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The recorded state and size change only if SDL made the switch.
    if (SDL_SetWindowFullscreen(gState.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        Screen::SetFullScreenState(on);
        RefreshScreenSize();
    }
}

// Only notes the request; the next Present takes the picture.
void Display::CaptureScreenshot(std::string path) {
    PendingScreenshot::Request(std::move(path));
}

}  // namespace engine
