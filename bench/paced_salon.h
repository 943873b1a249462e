#pragma once
// The paced salon the frame benches measure: opened offscreen at 1280x800 with the game's data,
// the customer settled in the chair; what a frame costs (CPU of every thread, the rasteriser's
// too), how often each pixel is covered or written, and two variants of the frame timed side by
// side in one process.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/render/gles3_backend.h"
#include "engine/runtime/headless_harness.h"

namespace bench {

// By then the customer has walked in and sat down; the frames after are the steady salon.
constexpr int kSettleFrames = 200;

// Opens the display (width x height) and loads the salon (skips the bench with a reason when it
// cannot).
bool OpenSalon(benchmark::State& state, int width = 1280, int height = 800);
void CloseSalon();

// CPU time of the whole process so far, in milliseconds.
double ProcessCpuMs();
double Median(std::vector<double> v);

// Mean count per pixel of one frame drawn in an overdraw counting mode (swap off, so the frame
// is still there to read), and the share of pixels counted four times or more; heatMapPng, when
// set, gets the counts as a picture (brighter = counted more often).
struct OverdrawCount {
    double perPixel = 0, heavyPct = 0;
};
OverdrawCount CountOneFrame(engine::HeadlessHarness& harness, engine::Gles3Backend::Overdraw mode,
                            const char* heatMapPng = nullptr);

// Two variants of the frame, switched by useSecond(bool) every ten frames (two to let the frames
// in flight drain, eight timed), `blocks` blocks in all. The machine's speed drifts by a fifth
// within minutes, so two separate runs cannot compare a change of a few per cent; blocks side by
// side can. Per-frame wall and CPU milliseconds of each block, [0] the first variant.
struct BlockTimes {
    std::vector<double> wallMs[2], cpuMs[2];
};
BlockTimes TimeAlternatingBlocks(engine::HeadlessHarness& harness, int blocks,
                                 const std::function<void(bool second)>& useSecond);

// How many blocks a side-by-side bench runs: `wanted`, or a handful when TRESS_BENCH_QUICK is set
// (CI runs every bench once to see it still runs, not to read its figures).
int Blocks(int wanted);

}  // namespace bench
