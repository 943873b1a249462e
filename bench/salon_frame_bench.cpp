// The real salon drawn offscreen at 1280x800 with the real frame pacing (the backend's fence
// before every swap, no extra read-back): a customer in the chair, the table strip, the hair
// swaying. Reports paced frames per second, the worst frame and the 99th percentile, allocations
// per frame, and how many times each pixel is written (the overdraw counter of the backend).
// Run it with LP_NUM_THREADS=2 and =4 pinned (taskset) for the figures that matter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gles3_backend.h"
#include "engine/render/graphics.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/renderer.h"
#include "engine/runtime/display.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "paced_salon.h"

namespace bench {
namespace {

using Overdraw = engine::Gles3Backend::Overdraw;

// writes_per_pixel: how often each pixel is written (what the depth test lets through);
// fragments_per_pixel: how often it is covered by a triangle at all, the rasteriser's work.
// TRESS_OVERDRAW_PNG=FILE and TRESS_FRAGMENTS_PNG=FILE write them as heat maps.
void CountOverdraw(engine::HeadlessHarness& harness, benchmark::State& state) {
    const OverdrawCount writes =
        CountOneFrame(harness, Overdraw::Writes, std::getenv("TRESS_OVERDRAW_PNG"));
    const OverdrawCount fragments =
        CountOneFrame(harness, Overdraw::Fragments, std::getenv("TRESS_FRAGMENTS_PNG"));
    state.counters["writes_per_pixel"] = writes.perPixel;
    state.counters["pixels_4x_pct"] = writes.heavyPct;
    state.counters["fragments_per_pixel"] = fragments.perPixel;
}

// TRESS_DRAW_BREAKDOWN=1: for every drawn renderer, the pixels it covers (its share of
// fragments_per_pixel), the pixels it writes (those its depth test lets through) and the
// difference, covered but hidden: fragments the rasteriser works on for nothing. Finds the next
// cut. Counted per pixel of the screen.
void PrintDrawBreakdown(engine::HeadlessHarness& harness) {
    const char* on = std::getenv("TRESS_DRAW_BREAKDOWN");
    static bool printed = false;  // once, not on every run the library makes
    if (!on || !*on || printed) return;
    printed = true;
    std::vector<engine::Renderer*> drawn;
    for (engine::Renderer* r : engine::Renderer::all())
        if (r->isVisible() && r->GetDrawMesh()) drawn.push_back(r);
    // The hair sways a little from frame to frame: read the small figures as about +-0.01.
    const double allWrites = CountOneFrame(harness, Overdraw::Writes).perPixel;
    const double allFragments = CountOneFrame(harness, Overdraw::Fragments).perPixel;
    std::printf("all: writes %.3f fragments %.3f per pixel\n", allWrites, allFragments);
    std::printf("%-24s %-12s %-6s %5s %8s %8s %8s\n", "object", "material", "blend", "tris",
                "covered", "written", "hidden");
    for (engine::Renderer* r : drawn) {
        const std::shared_ptr<engine::Material> own = r->material;
        auto uncounted = std::make_shared<engine::Material>(*own);
        uncounted->SetFloat(engine::Gles3Backend::kOverdrawWeight, 0.0f);
        r->material = uncounted;
        const double writes = CountOneFrame(harness, Overdraw::Writes).perPixel;
        const double fragments = CountOneFrame(harness, Overdraw::Fragments).perPixel;
        r->material = own;
        const double covered = allFragments - fragments, written = allWrites - writes;
        if (covered < 0.005) continue;
        const engine::Mesh* mesh = r->GetDrawMesh();
        std::printf("%-24s %-12s %-6s %5zu %8.3f %8.3f %8.3f\n", r->gameObject()->name().c_str(),
                    own->name.c_str(),
                    own->blendMode == engine::BlendMode::Alpha ? "blend" : "opaque",
                    mesh ? mesh->triangles.size() / 3 : 0, covered, written, covered - written);
    }
}

// The renderers whose object or material has one of the comma-separated names.
std::vector<engine::Renderer*> RenderersNamed(const char* list) {
    const std::string names = std::string(",") + list + ",";
    std::vector<engine::Renderer*> found;
    for (engine::Renderer* r : engine::Renderer::all()) {
        const std::string object = "," + r->gameObject()->name() + ",";
        const std::string material = r->material ? "," + r->material->name + "," : ",,";
        if (names.find(object) != std::string::npos || names.find(material) != std::string::npos)
            found.push_back(r);
    }
    return found;
}

// TRESS_SKIP_DRAWS=a,b: switches off those renderers for the whole run, to see the picture and
// the frame without them.
void SkipDraws() {
    const char* list = std::getenv("TRESS_SKIP_DRAWS");
    if (!list || !*list) return;
    const std::vector<engine::Renderer*> off = RenderersNamed(list);
    for (engine::Renderer* r : off)
        r->SetEnabled(false);
    std::printf("skipping %zu draws\n", off.size());
}

void BM_SalonFramePaced(benchmark::State& state) {
    engine::HeadlessHarness harness;
    const bool sized = state.range(0) > 0;
    if (!OpenSalon(state, sized ? int(state.range(0)) : 1280, sized ? int(state.range(1)) : 800))
        return;
    harness.Step(kSettleFrames);
    SkipDraws();
    CountOverdraw(harness, state);
    PrintDrawBreakdown(harness);

    std::vector<double> frameMs;
    frameMs.reserve(std::size_t(state.max_iterations));
    using Clock = std::chrono::steady_clock;
    const std::uint64_t allocsBefore = bench::AllocationCount();
    const double cpuBefore = ProcessCpuMs();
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
    // CPU time of every thread (the rasteriser's too) per frame: steadier than wall time on a
    // loaded machine, and what the frame costs a phone's battery.
    state.counters["cpu_ms_per_frame"] = (ProcessCpuMs() - cpuBefore) / frames;
    // TRESS_FRAME_TIMES=FILE: every frame's time in order, one a line, to look for a pattern in
    // the slow ones.
    if (const char* file = std::getenv("TRESS_FRAME_TIMES"); file && *file) {
        std::ofstream out(file);
        for (double ms : frameMs)
            out << ms << '\n';
    }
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
// TRESS_PRICE_OF=a,b: what those renderers cost, measured in one process with them on and off
// in alternating blocks. Reports the median block of each, per frame. TRESS_PRICE_SIZE=WxH
// prices them on another screen than 1280x800.
void BM_SalonFramePriceOf(benchmark::State& state) {
    const char* list = std::getenv("TRESS_PRICE_OF");
    if (!list || !*list) {
        for (auto _ : state) {
        }
        state.SetLabel("set TRESS_PRICE_OF=name,... to price those renderers");
        return;
    }
    engine::HeadlessHarness harness;
    int width = 1280, height = 800;
    if (const char* size = std::getenv("TRESS_PRICE_SIZE"))
        std::sscanf(size, "%dx%d", &width, &height);
    if (!OpenSalon(state, width, height)) return;
    harness.Step(kSettleFrames);
    const std::vector<engine::Renderer*> priced = RenderersNamed(list);
    BlockTimes times;
    for (auto _ : state)
        times = TimeAlternatingBlocks(harness, 120, [&](bool without) {
            for (engine::Renderer* r : priced)
                r->SetEnabled(!without);
        });
    state.counters["renderers"] = double(priced.size());
    state.counters["with_ms"] = Median(times.wallMs[0]);
    state.counters["without_ms"] = Median(times.wallMs[1]);
    state.counters["with_cpu_ms"] = Median(times.cpuMs[0]);
    state.counters["without_cpu_ms"] = Median(times.cpuMs[1]);
    CloseSalon();
}
BENCHMARK(BM_SalonFramePriceOf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// What clipping draws to the part their covers leave saves: the frame with it and without, in
// alternating blocks in one process.
void BM_SalonFrameCoverClipping(benchmark::State& state) {
    engine::HeadlessHarness harness;
    if (!OpenSalon(state)) return;
    harness.Step(kSettleFrames);
    BlockTimes times;
    for (auto _ : state)
        times = TimeAlternatingBlocks(
            harness, 120, [](bool without) { engine::RenderPipeline::SetCoverClipping(!without); });
    state.counters["with_ms"] = Median(times.wallMs[0]);
    state.counters["without_ms"] = Median(times.wallMs[1]);
    state.counters["with_cpu_ms"] = Median(times.cpuMs[0]);
    state.counters["without_cpu_ms"] = Median(times.cpuMs[1]);
    CloseSalon();
}
BENCHMARK(BM_SalonFrameCoverClipping)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The same for the room shown from its cached picture against the room drawn every frame.
void BM_SalonFrameBackgroundCache(benchmark::State& state) {
    engine::HeadlessHarness harness;
    if (!OpenSalon(state)) return;
    harness.Step(kSettleFrames);
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        state.SkipWithError("no main camera");
        CloseSalon();
        return;
    }
    BlockTimes times;
    for (auto _ : state)
        times = TimeAlternatingBlocks(harness, 120,
                                      [&](bool without) { camera->cacheBackground = !without; });
    state.counters["with_ms"] = Median(times.wallMs[0]);
    state.counters["without_ms"] = Median(times.wallMs[1]);
    state.counters["with_cpu_ms"] = Median(times.cpuMs[0]);
    state.counters["without_cpu_ms"] = Median(times.cpuMs[1]);
    CloseSalon();
}
BENCHMARK(BM_SalonFrameBackgroundCache)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// A tablet, a 19.5:9 phone and a 4:3 tablet with three times the pixels.
BENCHMARK(BM_SalonFramePaced)
    ->Args({1280, 800})
    ->Args({2340, 1080})
    ->Args({2048, 1536})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
// The long run: 3,000 frames for the worst frame and the 99th percentile.
BENCHMARK(BM_SalonFramePaced)
    ->Name("BM_SalonFramePaced3000")
    ->Args({1280, 800})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3000);

}  // namespace
}  // namespace bench
