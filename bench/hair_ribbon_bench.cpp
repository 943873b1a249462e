// The salon at 1280x800 with the real frame pacing, the hair ribbons fitted to their strands and
// full width in turn, in one process: the machine's speed drifts too much for two runs to compare.
// Blocks of 2 settling and 8 timed frames alternate between the two; the medians of the blocks'
// wall time and CPU time (every thread's, the rasteriser's too) per frame are the figures. Also
// counts covered and written pixels per screen pixel for each. Run it with LP_NUM_THREADS=2 and
// taskset on two cores.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "content/hair/hair_atlas.h"
#include "content/hair/hair_ribbon_fit.h"
#include "content/scenes/salon_scene.h"
#include "content/sounds/register_sounds.h"
#include "engine/platform/display.h"
#include "engine/platform/headless_harness.h"
#include "engine/render/gles3_backend.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/salon/ribbon_fit.h"

namespace {

constexpr int kSettleFrames = 200;  // the customer has sat down
constexpr int kBlocks = 120;        // alternating, so 60 of each
constexpr int kBlockSettle = 2;
constexpr int kBlockTimed = 8;

double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) * 1e-3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Every strand rewrites its frame, which places its vertices for the table's state.
void SetFit(game::CharacterHolder& holder, bool on) {
    game::RibbonFit::enabled = on;
    for (auto& ref : holder.hairs)
        if (game::Hair* h = ref.Get()) h->updateCurlFactor();
    holder.ReloadData();
}

// Mean count per screen pixel of one frame drawn in an overdraw counting mode.
double CountPerPixel(engine::HeadlessHarness& harness, engine::Gles3Backend& gles,
                     engine::Gles3Backend::Overdraw mode) {
    engine::Display::SetSwapEnabled(false);
    gles.SetOverdrawCounting(mode);
    harness.Step(1);
    std::vector<engine::Color32> pixels;
    int w = 0, h = 0;
    engine::Graphics::ReadScreenPixels(pixels, w, h);
    gles.SetOverdrawCounting(engine::Gles3Backend::Overdraw::Off);
    engine::Display::SetSwapEnabled(true);
    double counted = 0;
    for (const auto& p : pixels)
        counted += p.r;
    return counted / double(pixels.empty() ? 1 : pixels.size());
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_HairRibbonFitAlternating(benchmark::State& state) {
    engine::HeadlessHarness harness;
    engine::DisplayOptions options;
    options.hidden = true;
    options.vsync = false;
    if (!engine::Display::Open(options)) {
        state.SkipWithError("no GL context");
        return;
    }
    content::RegisterSounds();
    content::RegisterSalonScene();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    harness.Step(kSettleFrames);
    auto* holder = engine::FindObjectOfType<game::CharacterHolder>();
    auto* gles = dynamic_cast<engine::Gles3Backend*>(&engine::Graphics::backend());
    if (!holder || !gles) {
        state.SkipWithError("no salon customer or no GLES backend");
        engine::World::Reset();
        engine::Display::Close();
        return;
    }
    using Overdraw = engine::Gles3Backend::Overdraw;
    for (bool on : {false, true}) {
        SetFit(*holder, on);
        const char* which = on ? "fit" : "full";
        state.counters[std::string("fragments_per_pixel_") + which] =
            CountPerPixel(harness, *gles, Overdraw::Fragments);
        state.counters[std::string("writes_per_pixel_") + which] =
            CountPerPixel(harness, *gles, Overdraw::Writes);
    }

    std::vector<double> wallMs[2], cpuMs[2];
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        for (int block = 0; block < kBlocks; ++block) {
            const int on = block % 2;
            SetFit(*holder, on == 1);
            harness.Step(kBlockSettle);
            const double cpuBefore = ProcessCpuMs();
            const auto start = Clock::now();
            harness.Step(kBlockTimed);
            const double wall =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            wallMs[on].push_back(wall / kBlockTimed);
            cpuMs[on].push_back((ProcessCpuMs() - cpuBefore) / kBlockTimed);
        }
    }
    game::RibbonFit::enabled = true;
    const double fullMs = Median(wallMs[0]), fitMs = Median(wallMs[1]);
    state.counters["median_ms_full"] = fullMs;
    state.counters["median_ms_fit"] = fitMs;
    state.counters["cpu_ms_per_frame_full"] = Median(cpuMs[0]);
    state.counters["cpu_ms_per_frame_fit"] = Median(cpuMs[1]);
    state.counters["fps_full"] = fullMs > 0 ? 1000.0 / fullMs : 0.0;
    state.counters["fps_fit"] = fitMs > 0 ? 1000.0 / fitMs : 0.0;
    // Blocks where the fitted ribbons were faster than the full-width block just before them.
    int faster = 0, pairs = 0;
    for (std::size_t i = 0; i < wallMs[1].size() && i < wallMs[0].size(); ++i, ++pairs)
        faster += wallMs[1][i] < wallMs[0][i] ? 1 : 0;
    state.counters["fit_faster_pct"] = pairs ? 100.0 * faster / pairs : 0.0;
    engine::World::Reset();
    engine::Display::Close();
}
BENCHMARK(BM_HairRibbonFitAlternating)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Measuring the atlas happens once, when its texture is made at start-up.
void BM_HairRibbonFitMeasure(benchmark::State& state) {
    const content::HairAtlas atlas = content::HairAtlas::Make();
    std::vector<game::RibbonExtent> fit;
    for (auto _ : state) {
        fit = content::HairRibbonFit::Measure(atlas, 18);
        benchmark::DoNotOptimize(fit.data());
    }
    // The share of a full-width ribbon's area a fitted one keeps: every segment is a trapezoid
    // in the cell, between its two points' extents.
    auto kept = [&](int frame) {
        double area = 0;
        for (int k = 0; k + 1 < 18; ++k) {
            const auto& a = fit[std::size_t(frame * 18 + k)];
            const auto& b = fit[std::size_t(frame * 18 + k + 1)];
            area += 0.5 * double((a.right - a.left) + (b.right - b.left));
        }
        return 100.0 * area / 17.0;
    };
    double all = 0;
    for (int f = 0; f < game::RibbonFit::kFrameCount; ++f)
        all += kept(f);
    state.counters["kept_pct_frame6"] = kept(6);
    state.counters["kept_pct_frame0"] = kept(0);
    state.counters["kept_pct_frame63"] = kept(63);
    state.counters["kept_pct_frame127"] = kept(127);
    state.counters["kept_pct_all_frames"] = all / game::RibbonFit::kFrameCount;
}
BENCHMARK(BM_HairRibbonFitMeasure)->Unit(benchmark::kMillisecond);

}  // namespace
