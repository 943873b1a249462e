/*
 * Steps the world frame by frame until a quit or the frame limit, choosing each time step and
 * sleeping where nothing else sets the pace.
 */
#include "engine/runtime/frame_loop.h"

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// Set while the program's statics start, so about when the process started (after loading).
const auto gProgramStart = std::chrono::steady_clock::now();
// Kept outside Run, so a second Run does not log a start-up time again.
bool gFirstFrameLogged = false;
}  // namespace

// Returns the number of frames run; a limit of zero or less means none.
int FrameLoop::Run(const LoopOptions& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int ran = 0;
    while (!quit_ && (options.frames <= 0 || ran < options.frames)) {
        float dt = options.fixedDt;
        auto frameStart = Clock::now();
        if (dt <= 0.0f) {
            dt = std::chrono::duration<float>(frameStart - last).count();
            // The first frame has no earlier one to measure from. Later steps are capped: with
            // maxDt 0.1, a two-second stall advances the world by 0.1.
            if (ran == 0) dt = 1.0f / 60.0f;
            if (dt > options.maxDt) dt = options.maxDt;
        }
        last = frameStart;
        World::Get().RunFrame(dt);
        ++ran;
        if (!gFirstFrameLogged) {
            // Start-up time, as benchmarks and a developer read it.
            gFirstFrameLogged = true;
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - gProgramStart);
            Log::Info("[platform] first frame shown " + std::to_string(ms.count()) +
                      " ms after start");
        }
        // Measured from the frame's start: after 10 ms of work it sleeps about 6.7 ms, after 20 ms
        // not at all.
        if (options.fixedDt <= 0.0f && options.paceRealTime && !pacedByDisplay_) {
            auto target = frameStart + std::chrono::microseconds(16667);
            std::this_thread::sleep_until(target);
        }
    }
    return ran;
}

}  // namespace engine
