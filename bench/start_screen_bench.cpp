// The start screen: building it and rendering the five portraits until it takes fingers
// (headless, null render backend: the CPU side of start-up), a steady frame of the street with
// its clock and traffic, and a frame with the chosen portrait alive.
#include <benchmark/benchmark.h>

#include "content/scenes/loader_scene.h"
#include "content/scenes/start_screen.h"
#include "content/sounds/register_sounds.h"
#include "engine/core/log.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/scenes/photo_renderer.h"
#include "game/scenes/start_screen_controller.h"
#include "step_frames.h"

namespace {

void OpenStartScreen(engine::HeadlessHarness& harness) {
    content::RegisterSounds();
    content::RegisterLoaderScene();
    content::RegisterStartScreen();
    game::SharedGameState::ResetForTests();
    game::StartScreenController::first = false;
    engine::SceneManager::LoadScene(content::kStartScreenName);
    harness.Step();
}

void BM_StartScreenUntilPortraitsReady(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::HeadlessHarness harness;
    std::int64_t frames = 0;
    for (auto _ : state) {
        OpenStartScreen(harness);
        while (!game::SharedGameState::Instance().didShowStartScreen) {
            harness.Step();
            ++frames;
        }
    }
    state.counters["frames"] = double(frames) / double(state.iterations());
}
BENCHMARK(BM_StartScreenUntilPortraitsReady)->Unit(benchmark::kMillisecond);

void BM_StartScreenStreetFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::HeadlessHarness harness;
    OpenStartScreen(harness);
    harness.Step(60 * 20);  // portraits done, traffic on its way
    bench::StepFramesCountingAllocations(state, harness);
}
BENCHMARK(BM_StartScreenStreetFrame)->Unit(benchmark::kMicrosecond);

void BM_StartScreenLivePortraitFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::HeadlessHarness harness;
    OpenStartScreen(harness);
    harness.Step(120);
    auto* c = engine::GameObject::Find("StartScreen")->GetComponent<game::StartScreenController>();
    c->GoToCharacterSelect();
    harness.Step(120);
    c->didSelectPhoto = false;
    c->characterPhotosDisabled = false;
    // Choose Zara without the 2 s move to the salon: the live portrait alone.
    auto* renderer = c->renderCharacters.Get();
    renderer->GetComponent<game::PhotoRenderer>()->animatePhoto(
        engine::GameObject::Find("Portrait_Zara"));
    harness.Step(10);
    bench::StepFramesCountingAllocations(state, harness);
}
BENCHMARK(BM_StartScreenLivePortraitFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
