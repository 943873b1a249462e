/*
 * Gives each test a repeatable world: earlier state is cleared before seeding, frames advance by
 * one fixed step, and the world is emptied before the global resets run.
 */
#include "engine/runtime/headless_harness.h"

#include "engine/core/global_reset.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/runtime/engine_systems.h"
#include "engine/runtime/input_script.h"
#include "engine/scene/world.h"

namespace engine {

HeadlessHarness::HeadlessHarness(float dt, unsigned seed) : dt_(dt) {
    InstallEngineSystems({.nullBackends = true});
    World::Reset();
    Input::Reset();
    InputScript::Reset();  // no script or recording carries over from an earlier world
    Random::Seed(seed);
}

HeadlessHarness::~HeadlessHarness() {
    World::Reset();
    GlobalReset::RunAll();
}

void HeadlessHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        World::Get().RunFrame(dt_);
}

void HeadlessHarness::StepSeconds(float seconds) {
    // The hundredth of a frame taken off absorbs rounding: at 1/60, half a second is 30 frames,
    // not 31 when the sum lands just short.
    const float end = Time::time() + seconds - dt_ * 0.01f;
    while (Time::time() < end)
        World::Get().RunFrame(dt_);
}

}  // namespace engine
