// FrameLoop in the browser: the page may not block, so frames run from requestAnimationFrame
// (emscripten's main loop with no fixed rate), which the browser paces to the screen.
#include <emscripten.h>

#include "engine/runtime/frame_loop.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

struct LoopState {
    LoopOptions options;
    double last = 0.0;
    int ran = 0;
};
LoopState gLoop;

void Step() {
    if (FrameLoop::quitRequested() ||
        (gLoop.options.frames > 0 && gLoop.ran >= gLoop.options.frames)) {
        emscripten_cancel_main_loop();
        EM_ASM(
            {
                if (Module.onLoopEnd) Module.onLoopEnd($0);
            },
            gLoop.ran);
        return;
    }
    const double now = emscripten_get_now();
    float dt = gLoop.options.fixedDt;
    if (dt <= 0.0f) {
        dt = gLoop.ran == 0 ? 1.0f / 60.0f : float((now - gLoop.last) / 1000.0);
        if (dt > gLoop.options.maxDt) dt = gLoop.options.maxDt;
    }
    gLoop.last = now;
    World::Get().RunFrame(dt);
    ++gLoop.ran;
    // The page's own hooks (the smoke test's driver, the start-time measure) count frames here.
    EM_ASM(
        {
            if (Module.onFrame) Module.onFrame($0);
        },
        gLoop.ran);
}

}  // namespace

int FrameLoop::Run(const LoopOptions& options) {
    gLoop = LoopState{options, emscripten_get_now(), 0};
    // Does not return: main's stack is unwound and the runtime lives on for the callbacks.
    emscripten_set_main_loop(Step, 0, 1);
    return gLoop.ran;
}

}  // namespace engine
