// The real salon drawn offscreen at 1280x800 with the real frame pacing (the backend's fence
// before every swap, no extra read-back): a customer in the chair, the table strip, the hair
// swaying. Reports paced frames per second, the worst frame and the 99th percentile, allocations
// per frame, and how many times each pixel is written (the overdraw counter of the backend).
// Run it with LP_NUM_THREADS=2 and =4 pinned (taskset) for the figures that matter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "alloc_counter.h"
#include "content/scenes/salon_scene.h"
#include "content/sounds/register_sounds.h"
#include "engine/platform/display.h"
#include "engine/platform/headless_harness.h"
#include "engine/platform/screen.h"
#include "engine/render/gles3_backend.h"
#include "engine/render/graphics.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene.h"

namespace {

// By then the customer has walked in and sat down; the frames after are the steady salon.
constexpr int kSettleFrames = 200;

bool OpenSalon(benchmark::State& state) {
    engine::DisplayOptions options;
    options.hidden = true;
    options.vsync = false;
    if (!engine::Display::Open(options)) {
        state.SkipWithError("no GL context");
        return false;
    }
    content::RegisterSounds();
    content::RegisterSalonScene();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    return true;
}

void CloseSalon() {
    engine::World::Reset();
    engine::Display::Close();
}

// Mean writes per pixel of one frame, and the share of pixels written four times or more.
void CountOverdraw(engine::HeadlessHarness& harness, benchmark::State& state) {
    auto* gles = dynamic_cast<engine::Gles3Backend*>(&engine::Graphics::backend());
    if (!gles) return;
    gles->SetOverdrawCounting(true);
    harness.Step(1);
    std::vector<engine::Color32> pixels;
    int w = 0, h = 0;
    // Read after the frame's own draws but before the next clear: Step ended with the swap
    // disabled for exactly this reason.
    engine::Graphics::ReadScreenPixels(pixels, w, h);
    gles->SetOverdrawCounting(false);
    double writes = 0, heavy = 0;
    for (const auto& p : pixels) {
        writes += p.r;
        if (p.r >= 4) ++heavy;
    }
    const double n = double(pixels.empty() ? 1 : pixels.size());
    state.counters["writes_per_pixel"] = writes / n;
    // TRESS_OVERDRAW_PNG=FILE writes the counts as a heat map: brighter = written more often.
    if (const char* png = std::getenv("TRESS_OVERDRAW_PNG"); png && *png && w > 0 && h > 0) {
        engine::Texture2D heat(w, h);
        for (auto& p : pixels) {
            const int v = std::min(255, p.r * 32);
            p = engine::Color32(std::uint8_t(v), std::uint8_t(v), std::uint8_t(v / 2), 255);
        }
        heat.SetPixels32(pixels);
        const auto bytes = heat.EncodeToPNG();
        std::ofstream(png, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    state.counters["pixels_4x_pct"] = 100.0 * heavy / n;
}

void BM_SalonFramePaced(benchmark::State& state) {
    engine::HeadlessHarness harness;
    if (!OpenSalon(state)) return;
    harness.Step(kSettleFrames);
    engine::Display::SetSwapEnabled(false);
    CountOverdraw(harness, state);
    engine::Display::SetSwapEnabled(true);

    std::vector<double> frameMs;
    frameMs.reserve(std::size_t(state.max_iterations));
    using Clock = std::chrono::steady_clock;
    const std::uint64_t allocsBefore = bench::AllocationCount();
    auto last = Clock::now();
    for (auto _ : state) {
        harness.Step(1);
        const auto now = Clock::now();
        frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    const double frames = double(frameMs.empty() ? 1 : frameMs.size());
    state.counters["allocs_per_frame"] = double(bench::AllocationCount() - allocsBefore) / frames;
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    if (!frameMs.empty()) {
        std::sort(frameMs.begin(), frameMs.end());
        state.counters["worst_ms"] = frameMs.back();
        state.counters["p99_ms"] = frameMs[std::size_t(0.99 * (frames - 1))];
        state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    }
    state.counters["width"] = engine::Screen::width();
    state.counters["height"] = engine::Screen::height();
    CloseSalon();
}
BENCHMARK(BM_SalonFramePaced)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
// The long run: 3,000 frames for the worst frame and the 99th percentile.
BENCHMARK(BM_SalonFramePaced)
    ->Name("BM_SalonFramePaced3000")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3000);

}  // namespace
