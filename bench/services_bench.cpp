// The grown-ups' corner: what an open gate and the services entries cost a frame (and that they
// allocate nothing once open), how fast the gate's judgement runs through the real gesture
// recognizer, and reading the localisation text when a gate opens.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "alloc_counter.h"
#include "content/services/register_services.h"
#include "engine/core/time.h"
#include "engine/input/finger_gestures.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "game/services/controller.h"
#include "game/services/parental_gate/parental_lock.h"
#include "game/services/parental_gate/parental_lock_decision.h"
#include "game/services/parental_gate/parental_lock_localization.h"
#include "step_frames.h"

namespace {

// Three untimed frames run after the gate is shown, so the work of opening it stays out of the
// measured frames.
void BM_OpenGateFrame(benchmark::State& state) {
    engine::HeadlessHarness harness;
    content::RegisterServices();
    game::Controller::Instance()->ShowGUI(false);
    game::ParentalLock::Show({});
    harness.Step(3);
    bench::StepFramesCountingAllocations(state, harness);
}
BENCHMARK(BM_OpenGateFrame)->Unit(benchmark::kMicrosecond);

// The same set-up as the open-gate frame but without the Show call, so the difference between the
// two figures is what the gate itself adds.
void BM_ServicesEntriesFrame(benchmark::State& state) {
    engine::HeadlessHarness harness;
    content::RegisterServices();
    game::Controller::Instance()->ShowGUI(false);
    harness.Step(3);
    bench::StepFramesCountingAllocations(state, harness);
}
BENCHMARK(BM_ServicesEntriesFrame)->Unit(benchmark::kMicrosecond);

// One child's tap-drag-flick sequence on the gate: input, recognizer and judgement.
void BM_GateJudgesOneFingerSequence(benchmark::State& state) {
    // Input and the recognizer are static state that outlives one call, and the library may call
    // this function several times, so each run starts by clearing both.
    engine::Input::Reset();
    engine::FingerGestures::Reset();
    game::ParentalLockDecision decision;
    auto up = engine::FingerGestures::OnFingerUp.Subscribe([&](int, engine::Vector2, float held) {
        decision.OnFingerUp(engine::Time::time(), held, engine::FingerGestures::touchCount());
    });
    auto down = engine::FingerGestures::OnFingerDown.Subscribe(
        [&](int, engine::Vector2) { decision.OnFingerDown(); });
    // One hand-made frame at 60 Hz, without the harness. Time moves first because the judgement
    // reads it. A sequence is six of these (down, four moves, up), so 0.1 s of game time.
    auto frame = [] {
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::Input::BeginFrame();
        engine::FingerGestures::Update();
        engine::Time::EndFrame();
    };
    float x = 100;
    for (auto _ : state) {
        decision.Begin(engine::SwipeDirection::Up, engine::Time::time());
        engine::Input::QueueFingerDown(0, {x, 200});
        frame();
        for (int i = 1; i <= 4; ++i) {
            // The finger goes 30, 60, 90, then 120 across and only 20 in y. The last move already
            // reaches the point where the finger lifts, so the lift adds no travel.
            engine::Input::QueueFingerMove(0, {x + 30.0f * float(i), 200 + 5.0f * float(i)});
            frame();
        }
        engine::Input::QueueFingerUp(0, {x + 120, 220});
        frame();
        benchmark::DoNotOptimize(decision.result());
        // The start slides by one each pass, from 100 up to 901 and then back to 100, so
        // successive sequences differ in position but not in shape.
        x = x > 900 ? 100 : x + 1;
    }
    // Both handlers hold references to the local decision, so they must be gone before it is
    // destroyed; the events themselves live on.
    engine::FingerGestures::OnFingerUp.Unsubscribe(up);
    engine::FingerGestures::OnFingerDown.Unsubscribe(down);
}
BENCHMARK(BM_GateJudgesOneFingerSequence);

void BM_ReadLocalization(benchmark::State& state) {
    // The file is read once, ahead of the loop, so the figure covers parsing text already in
    // memory and no disk access.
    std::ifstream in(std::string(TRESS_BENCH_DATA_DIR) + "/localization.json");
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    for (auto _ : state)
        benchmark::DoNotOptimize(game::ParentalLockLocalization::Parse(text, "fr"));
}
BENCHMARK(BM_ReadLocalization)->Unit(benchmark::kMicrosecond);

}  // namespace
