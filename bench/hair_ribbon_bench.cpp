// The paced salon with the hair ribbons fitted to their strands and full width in alternating
// blocks in one process (TRESS_COMPARE_RIBBON_FIT=1; the machine's speed drifts too much for two
// runs to compare): medians of the blocks' wall and CPU time per frame, and covered and written
// pixels per screen pixel for each. Run it with LP_NUM_THREADS=2 and taskset on two cores. Also
// what measuring the atlas costs at start-up and how much of a ribbon the fit keeps.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/hair/hair_atlas.h"
#include "content/hair/hair_ribbon_fit.h"
#include "engine/render/gles3_backend.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/world.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/salon/ribbon_fit.h"
#include "paced_salon.h"

namespace {

// Every strand rewrites its frame, which places its vertices for the table's state.
void SetFit(game::CharacterHolder& holder, bool on) {
    game::RibbonFit::enabled = on;
    for (auto& ref : holder.hairs)
        if (game::Hair* h = ref.Get()) h->updateCurlFactor();
    holder.ReloadData();
}

void BM_HairRibbonFitAlternating(benchmark::State& state) {
    if (!std::getenv("TRESS_COMPARE_RIBBON_FIT")) {
        for (auto _ : state) {
        }
        state.SetLabel("set TRESS_COMPARE_RIBBON_FIT=1 to compare fitted and full-width ribbons");
        return;
    }
    engine::HeadlessHarness harness;
    if (!bench::OpenSalon(state)) return;
    harness.Step(bench::kSettleFrames);
    auto* holder = engine::FindObjectOfType<game::CharacterHolder>();
    if (!holder) {
        state.SkipWithError("no salon customer");
        bench::CloseSalon();
        return;
    }
    using Overdraw = engine::Gles3Backend::Overdraw;
    for (bool on : {false, true}) {
        SetFit(*holder, on);
        const char* which = on ? "fit" : "full";
        state.counters[std::string("fragments_per_pixel_") + which] =
            bench::CountOneFrame(harness, Overdraw::Fragments).perPixel;
        state.counters[std::string("writes_per_pixel_") + which] =
            bench::CountOneFrame(harness, Overdraw::Writes).perPixel;
    }
    bench::BlockTimes times;
    for (auto _ : state)
        times = bench::TimeAlternatingBlocks(harness, 120, [&](bool fit) { SetFit(*holder, fit); });
    SetFit(*holder, true);
    const double fullMs = bench::Median(times.wallMs[0]), fitMs = bench::Median(times.wallMs[1]);
    state.counters["median_ms_full"] = fullMs;
    state.counters["median_ms_fit"] = fitMs;
    state.counters["cpu_ms_per_frame_full"] = bench::Median(times.cpuMs[0]);
    state.counters["cpu_ms_per_frame_fit"] = bench::Median(times.cpuMs[1]);
    state.counters["fps_full"] = fullMs > 0 ? 1000.0 / fullMs : 0.0;
    state.counters["fps_fit"] = fitMs > 0 ? 1000.0 / fitMs : 0.0;
    // Blocks where the fitted ribbons were faster than the full-width block just before them.
    int faster = 0, pairs = 0;
    for (std::size_t i = 0; i < times.wallMs[1].size() && i < times.wallMs[0].size(); ++i, ++pairs)
        faster += times.wallMs[1][i] < times.wallMs[0][i] ? 1 : 0;
    state.counters["fit_faster_pct"] = pairs ? 100.0 * faster / pairs : 0.0;
    bench::CloseSalon();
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
