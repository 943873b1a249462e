// Scene changes under the fade: a whole faded round trip from the salon to the start screen and
// back on the real content, and the fade's own cost per frame (which must allocate nothing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "alloc_counter.h"
#include "content/scenes/first_scene.h"
#include "content/scenes/loader_scene.h"
#include "content/scenes/salon_scene.h"
#include "content/sounds/register_sounds.h"
#include "engine/core/log.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/scenes/auto_fade.h"
#include "step_frames.h"
#include "tests/support/plain_start_screen.h"

namespace {

using game::AutoFade;

void RegisterContent() {
    content::RegisterSounds();
    content::RegisterSalonScene();
    content::RegisterLoaderScene();
    content::RegisterPlainStartScreen();
}

// Frames from LoadLevel until the fade has ended on the new scene.
int FadedChange(engine::HeadlessHarness& harness, const char* scene) {
    AutoFade::LoadLevel(scene);
    int frames = 0;
    do {
        harness.Step();
        ++frames;
    } while (AutoFade::Fading() || engine::SceneManager::GetActiveSceneName() != scene);
    return frames;
}

void BM_FadedRoundTripSalonStartScreenSalon(benchmark::State& state) {
    engine::LogCapture quiet;  // one "scene" line per change
    engine::HeadlessHarness harness;
    RegisterContent();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    harness.Step(5);
    FadedChange(harness, content::kStartScreenName);  // warm: first builds make their assets
    FadedChange(harness, content::kSalonSceneName);
    std::int64_t frames = 0, trips = 0;
    const std::uint64_t before = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frames += FadedChange(harness, content::kStartScreenName);
        frames += FadedChange(harness, content::kSalonSceneName);
        ++trips;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["frames_per_trip"] = double(frames) / double(trips);
    state.counters["ms_per_frame"] = ms / double(frames);
    state.counters["allocs_per_trip"] = double(bench::AllocationCount() - before) / double(trips);
}
BENCHMARK(BM_FadedRoundTripSalonStartScreenSalon)->Unit(benchmark::kMillisecond);

// Entering the salon from the start screen through the loader: the first visit makes the hair
// atlas and the salon's sounds; later visits find them kept. Medians of 10 entries each, from
// LoadLevel until the fade has ended in the salon.
void BM_SalonEntryThroughTheLoader(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::HeadlessHarness harness;
    RegisterContent();
    engine::SceneManager::LoadScene(content::kStartScreenName);
    harness.Step(5);
    auto timedEntry = [&] {
        const auto start = std::chrono::steady_clock::now();
        FadedChange(harness, content::kSalonSceneName);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    std::vector<double> first, later;
    first.push_back(timedEntry());
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            FadedChange(harness, content::kStartScreenName);
            later.push_back(timedEntry());
        }
    }
    std::sort(later.begin(), later.end());
    state.counters["first_visit_ms"] = first[0];
    state.counters["later_visit_ms_median"] = later.empty() ? 0.0 : later[later.size() / 2];
}
BENCHMARK(BM_SalonEntryThroughTheLoader)->Iterations(1)->Unit(benchmark::kMillisecond);

// A frame of an empty world whose only work is the fade: its steady cost and allocations.
void BM_FadeFrame(benchmark::State& state) {
    engine::HeadlessHarness harness;
    content::RegisterLoaderScene();                           // the transition material
    AutoFade::StartFade(1e6f, 1e6f, engine::Color::White());  // fading for the whole run
    harness.Step(3);
    bench::StepFramesCountingAllocations(state, harness);
}
BENCHMARK(BM_FadeFrame)->Unit(benchmark::kMicrosecond);

// The same empty world without a fade, for the difference.
void BM_EmptyWorldFrame(benchmark::State& state) {
    engine::HeadlessHarness harness;
    harness.Step(3);
    bench::StepFramesCountingAllocations(state, harness);
}
BENCHMARK(BM_EmptyWorldFrame)->Unit(benchmark::kMicrosecond);

// A salon frame under the fade-out, against a salon frame without one.
void SalonFrame(benchmark::State& state, bool fading) {
    engine::LogCapture quiet;
    engine::HeadlessHarness harness;
    RegisterContent();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    harness.Step(200);  // the customer has walked in
    if (fading) AutoFade::StartFade(1e6f, 1e6f, engine::Color::White());
    harness.Step(3);
    bench::StepFramesCountingAllocations(state, harness);
}
void BM_SalonFrame(benchmark::State& state) {
    SalonFrame(state, false);
}
void BM_SalonFrameUnderFade(benchmark::State& state) {
    SalonFrame(state, true);
}
BENCHMARK(BM_SalonFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SalonFrameUnderFade)->Unit(benchmark::kMicrosecond);

}  // namespace
