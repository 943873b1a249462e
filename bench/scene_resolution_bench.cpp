// The salon on a large screen with the scene drawn at the capped size and stretched, against the
// scene drawn at the screen's own size: the two in alternating blocks of one run (the machine's
// speed drifts too much for two runs to compare), every timed frame kept, so each variant gets
// its own median and 99th percentile. Run with LP_NUM_THREADS=2, pinned to two cores.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/render/scene_resolution.h"
#include "engine/runtime/headless_harness.h"
#include "paced_salon.h"

namespace bench {
namespace {

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::size_t(p * double(v.size() - 1))];
}

void BM_SalonSceneCapSideBySide(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    const int blocks = Blocks(int(state.range(2)));
    engine::HeadlessHarness harness;
    if (!OpenSalon(state, width, height)) return;
    harness.Step(kSettleFrames);
    // TRESS_SCENE_PIXELS=N times another budget than the crisp one against the screen's own size.
    const char* asked = std::getenv("TRESS_SCENE_PIXELS");
    const int budget =
        asked && *asked ? std::atoi(asked) : engine::SceneResolution::kCrispPixelBudget;
    // [0] capped, [1] the screen's own size. Two frames of each block let the frames in flight
    // (and the target made for the switch) drain before eight are timed.
    std::vector<double> frameMs[2], blockCpuMs[2];
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        for (int block = 0; block < blocks; ++block) {
            const bool full = block % 2 == 1;
            engine::SceneResolution::SetPixelBudget(full ? 0 : budget);
            harness.Step(2);
            const double cpuBefore = ProcessCpuMs();
            auto last = Clock::now();
            for (int i = 0; i < 8; ++i) {
                harness.Step(1);
                const auto now = Clock::now();
                frameMs[full].push_back(
                    std::chrono::duration<double, std::milli>(now - last).count());
                last = now;
            }
            blockCpuMs[full].push_back((ProcessCpuMs() - cpuBefore) / 8.0);
        }
    }
    engine::SceneResolution::SetPixelBudget(engine::SceneResolution::kDefaultPixelBudget);
    const engine::PixelSize scene = engine::SceneResolution::SizeFor(width, height, budget);
    state.counters["scene_width"] = scene.width;
    state.counters["scene_height"] = scene.height;
    state.counters["capped_median_ms"] = Percentile(frameMs[0], 0.5);
    state.counters["capped_p99_ms"] = Percentile(frameMs[0], 0.99);
    state.counters["full_median_ms"] = Percentile(frameMs[1], 0.5);
    state.counters["full_p99_ms"] = Percentile(frameMs[1], 0.99);
    // CPU of every thread, the rasteriser's too: what the frame costs apart from waiting.
    state.counters["capped_cpu_ms"] = Percentile(blockCpuMs[0], 0.5);
    state.counters["full_cpu_ms"] = Percentile(blockCpuMs[1], 0.5);
    CloseSalon();
}
// 60 blocks: 240 timed frames of each variant, about half a minute at these sizes.
BENCHMARK(BM_SalonSceneCapSideBySide)
    ->Args({2340, 1080, 60})
    ->Args({2048, 1536, 60})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace bench
