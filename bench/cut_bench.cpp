// One scissor stroke across every strand of a 60-strand head: the frame in which the finger path
// crosses all 60 (each strand cut, five falling pieces and five snip puffs started, the merged
// mesh pushed), and a frame of the same stroke that crosses nothing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "content/scenes/scissors_objects.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/salon/hair_cutoff.h"
#include "game/salon/hair_info.h"
#include "game/salon/tool_cut.h"
#include "hanging_head.h"

namespace {

using engine::GameObject;
using engine::Vector3;

using bench::MakeHangingHead;

// 60 strands hanging side by side from a head, built and merged by the character holder.
game::CharacterHolder* MakeHead() {
    game::SharedGameState::ResetForTests();
    content::RegisterScissorsResources();
    game::CharacterHolder* holder = MakeHangingHead();
    return holder;
}

void Regrow(game::CharacterHolder* holder) {
    for (auto& ref : holder->hairs) {
        game::Hair* h = ref.Get();
        h->length = 1.3f;
        h->ResetHair();
        h->limitLength();
        h->UpdatePositions();
    }
    // Last frame's pieces land, as earlier ones have by the time a child cuts again.
    for (auto* piece : engine::FindObjectsOfType<game::HairCutoff>())
        piece->RemoveMe();
}

// The stroke frame that crosses every strand, 0.5 below the roots. The argument is the pause
// between strokes in frames: 1 keeps the last stroke's snip puffs showing (a strand shows one
// at a time, so none starts), 54 lets them end so each stroke starts five new ones.
void BM_ScissorStrokeAcross60Strands(benchmark::State& state) {
    const int pauseFrames = int(state.range(0));
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = MakeHead();
    game::ToolCut cut;
    cut.Initialize();
    cut.c = holder;
    const Vector3 from{-0.8f, 0.1f, 0.0f}, to{0.8f, 0.1f, 0.0f};
    std::uint64_t allocs = 0;
    std::int64_t frames = 0, strandsCut = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Regrow(holder);
        harness.Step(pauseFrames);  // deferred destruction of last frame's pieces and puffs
        cut.SetActive(false);
        cut.Action(from, from, 0.016f);  // the stroke's first frame, away from the hair
        const std::uint64_t before = bench::AllocationCount();
        state.ResumeTiming();
        cut.Action(to, from, 0.016f);
        holder->ReloadData();
        state.PauseTiming();
        allocs += bench::AllocationCount() - before;
        for (auto& ref : holder->hairs)
            strandsCut += ref.Get()->length < 1.3f;
        state.ResumeTiming();
        ++frames;
    }
    state.counters["strands_cut"] = double(strandsCut) / double(frames ? frames : 1);
    state.counters["allocs_per_frame"] = double(allocs) / double(frames ? frames : 1);
}
BENCHMARK(BM_ScissorStrokeAcross60Strands)->Arg(1)->Arg(54)->Unit(benchmark::kMicrosecond);

// A frame of a running stroke beside the hair: every strand is tested and none is cut.
void BM_ScissorStrokeMissing60Strands(benchmark::State& state) {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = MakeHead();
    game::ToolCut cut;
    cut.Initialize();
    cut.c = holder;
    cut.Action({2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 0.016f);
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        cut.Action({2.0f, 0.5f, 0.0f}, {2.0f, 0.0f, 0.0f}, 0.016f);
        holder->ReloadData();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        double(bench::AllocationCount() - before) / double(frames ? frames : 1);
}
BENCHMARK(BM_ScissorStrokeMissing60Strands)->Unit(benchmark::kMicrosecond);

}  // namespace
