// A 60-strand head every frame: sample each strand's curve into its ribbon and rebuild the ribbon
// vertices in the merged mesh — the strand work of a frame in which a tool touches every strand.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "alloc_counter.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/mesh_merger.h"

namespace {

// 60 strands fanned round a head and merged into one mesh, as the character holder sets them up.
struct Head {
    std::vector<game::Hair*> hairs;
    engine::Mesh* mesh = nullptr;
};

Head MakeHead() {
    auto* head = engine::GameObject::Create("HairHolder");
    std::vector<game::Hair*> hairs;
    for (int j = 0; j < 60; ++j) {
        auto* go = engine::GameObject::Create("strand", head->transform());
        go->transform()->SetLocalEulerAngles({0, 0, 180.0f - 90.0f + 3.0f * float(j)});
        go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>();
        auto* h = go->AddComponent<game::Hair>();
        h->InstallInTarget(go, 1.3f, 0.09f, {138, 75, 42}, {232, 193, 112}, {150, 85, 50},
                           {200, 150, 90}, {253, 227, 207}, 20, false, false);
        hairs.push_back(h);
    }
    auto* merger = head->AddComponent<game::MeshMerger>();
    engine::SkinnedMeshRenderer* skinned = merger->create();
    for (std::size_t j = 0; j < hairs.size(); ++j) {
        hairs[j]->customLineRenderer->UseSharedMesh(skinned->sharedMesh, int(j) * 36);
        hairs[j]->InitialCalculations();
    }
    return {hairs, skinned->sharedMesh.get()};
}

void BM_SampleAndRibbon60Strands(benchmark::State& state) {
    engine::HeadlessHarness harness;
    auto [hairs, meshPtr] = MakeHead();
    engine::Mesh& mesh = *meshPtr;
    std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        // A comb-like nudge of the tips, so every frame samples a new shape.
        const float sway = 0.05f * std::sin(float(frames) * 0.1f);
        for (game::Hair* h : hairs) {
            h->p[3].x = sway;
            h->UpdatePositions();
        }
        mesh.MarkChanged();
        benchmark::DoNotOptimize(mesh.vertices.data());
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        double(bench::AllocationCount() - before) / double(frames ? frames : 1);
}
BENCHMARK(BM_SampleAndRibbon60Strands)->Unit(benchmark::kMicrosecond);

// A settling frame after a comb stroke: every strand sags one step (world-space lowering of its
// control points, the length walk) and is resampled.
void BM_Settle60Strands(benchmark::State& state) {
    engine::HeadlessHarness harness;
    auto [hairs, meshPtr] = MakeHead();
    engine::Mesh& mesh = *meshPtr;
    std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        for (game::Hair* h : hairs) {
            if (h->goDownFramesLeft == 0) h->goDownFramesLeft = 10;
            h->UpdateHair();
        }
        mesh.MarkChanged();
        benchmark::DoNotOptimize(mesh.vertices.data());
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        double(bench::AllocationCount() - before) / double(frames ? frames : 1);
}
BENCHMARK(BM_Settle60Strands)->Unit(benchmark::kMicrosecond);

}  // namespace
