// A salon-sized frame drawn for real (offscreen GLES on llvmpipe at 1280x800): one merged,
// skinned ribbon mesh of 200 strands (18 points, 7,200 vertices, every vertex rewritten each
// frame) plus 20 rounded cut-out meshes. Reports frames per second and allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "alloc_counter.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_backend.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/runtime/display.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "shapes.h"

namespace {

constexpr int kStrands = 200;
constexpr int kPoints = 18;

// Rewrites every strand's ribbon in place, as the hair does each frame.
class WavingHair final : public engine::Component {
public:
    // The same mesh the skinned renderer draws. It must be set, with its vertices already sized
    // for all strands, before the first LateUpdate, which writes by index and never resizes.
    std::shared_ptr<engine::Mesh> mesh;

protected:
    void LateUpdate() override {
        const float t = engine::Time::time();
        auto& v = mesh->vertices;
        for (int s = 0; s < kStrands; ++s) {
            // Roots are spread evenly from -1.2 for strand 0 to 1.2 for strand 199.
            const float root = -1.2f + 2.4f * float(s) / float(kStrands - 1);
            for (int k = 0; k < kPoints; ++k) {
                const float along = float(k) / float(kPoints - 1);
                // The swing is scaled by the distance along the strand, so the root stays put and
                // the tip moves up to 0.15 either way; the strand number shifts the phase so that
                // neighbours differ.
                const float x = root + 0.15f * along * std::sin(t * 3.0f + float(s) * 0.3f);
                const float y = -along * 1.3f;
                // Two vertices per point, strand after strand: strand 2, point 3 starts at (2 * 18
                // + 3) * 2 = 78 and also owns 79. BuildScene lays out weights and triangles in
                // this same order, so the two must change together.
                const std::size_t i = std::size_t((s * kPoints + k) * 2);
                v[i] = {x - 0.02f, y, 0};
                v[i + 1] = {x + 0.02f, y, 0};
            }
        }
        // The vertices were written straight into the vector, so the mesh has to be told that its
        // contents are new.
        mesh->MarkChanged();
    }
};

// Without content only the camera is made, which gives the baseline frame.
void BuildScene(bool withContent) {
    auto* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetLocalPosition({0, 0, 10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 2.0f;
    if (!withContent) return;

    for (int i = 0; i < 20; ++i) {
        auto* go = engine::GameObject::Create("shape");
        // The shapes run from x = -3.0 to 2.7, alternating between a low row (even i) and a high
        // row (odd i).
        go->transform()->SetLocalPosition({-3.0f + 0.3f * float(i), (i % 2) ? 1.2f : -1.4f, -1});
        go->AddComponent<engine::MeshFilter>()->mesh =
            content::RoundedRect(0.8f, 0.6f, 0.2f, {90, 169, 230, 255}, {255, 143, 171, 255});
        go->AddComponent<engine::MeshRenderer>()->material = std::make_shared<engine::Material>();
    }

    // The merged hair: one bone per strand, one draw.
    auto mesh = std::make_shared<engine::Mesh>();
    // The positions are placeholders until WavingHair first writes them. What matters is the size,
    // 200 * 18 * 2 = 7,200, which the colour and uv arrays copy.
    mesh->vertices.assign(kStrands * kPoints * 2, engine::Vector3(0.0f));
    mesh->colors32.assign(mesh->vertices.size(), {138, 75, 42, 255});
    mesh->uv.assign(mesh->vertices.size(), engine::Vector2(0.5f));
    auto* head = engine::GameObject::Create("Head");
    head->transform()->SetLocalPosition({0, 1, 0});
    std::vector<engine::Transform*> bones;
    for (int s = 0; s < kStrands; ++s) {
        bones.push_back(engine::GameObject::Create("strand", head->transform())->transform());
        mesh->bindposes.push_back(engine::Matrix4x4(1.0f));
        for (int k = 0; k < kPoints; ++k) {
            // One entry for each side of the ribbon, in vertex order. The index s is the strand's
            // place in the bones list, so bones, bind poses and weights have to be added in step.
            mesh->boneWeights.push_back({s, 1.0f});
            mesh->boneWeights.push_back({s, 1.0f});
            // The last point has no segment below it, so 18 points make 17 segments of two
            // triangles each.
            if (k + 1 < kPoints) {
                const auto v = std::uint32_t((s * kPoints + k) * 2);
                // The two triangles share the edge v + 1 to v + 2 but wind in opposite directions,
                // so the material must leave back-face culling off or half of each ribbon would
                // vanish.
                mesh->triangles.insert(mesh->triangles.end(),
                                       {v, v + 1, v + 2, v + 1, v + 2, v + 3});
            }
        }
    }
    auto* hair = head->AddComponent<engine::SkinnedMeshRenderer>();
    hair->sharedMesh = mesh;
    hair->bones = bones;
    hair->material = std::make_shared<engine::Material>("Hair");
    hair->material->blendMode = engine::BlendMode::Alpha;
    hair->material->cullBack = false;
    // Hair samples its atlas, as the game's strands do.
    auto atlas = std::make_shared<engine::Texture2D>(256, 64);
    std::vector<engine::Color32> texels(256 * 64, engine::Color32(255, 240, 220, 255));
    atlas->SetPixels32(texels);
    atlas->Apply();
    hair->material->mainTexture = atlas;
    head->AddComponent<WavingHair>()->mesh = mesh;
}

void RunFrames(benchmark::State& state, bool withContent) {
    engine::HeadlessHarness harness;
    engine::DisplayOptions options;
    options.hidden = true;
    options.vsync = false;
    if (!engine::Display::Open(options)) {
        state.SkipWithError("no GL context");
        return;
    }
    BuildScene(withContent);
    // These frames run before the counters are read or reset, so first-frame work stays out of the
    // per-frame figures.
    harness.Step(5);
    // Allocated ahead of the first allocation reading, so the buffer itself is not counted.
    std::vector<engine::Color32> pixel(1);
    std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    engine::Graphics::backend().ResetCounters();
    for (auto _ : state) {
        harness.Step(1);
        // Waits for the GPU (llvmpipe's threads) so each frame's drawing is counted in full.
        engine::Graphics::backend().ReadPixels(0, 0, 1, 1, pixel);
        ++frames;
    }
    // The divisor is at least 1, so a run without frames does not divide by zero.
    const double perFrame = double(frames ? frames : 1);
    state.counters["allocs_per_frame"] = double(bench::AllocationCount() - before) / perFrame;
    state.counters["draws_per_frame"] = double(engine::Graphics::backend().drawCalls) / perFrame;
    state.counters["uploads_per_frame"] = double(engine::Graphics::backend().uploads) / perFrame;
    // A rate counter is divided by the measured time, which is wall time here because both benches
    // use UseRealTime: 300 frames in 2 s report 150.
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["width"] = engine::Screen::width();
    state.counters["height"] = engine::Screen::height();
    // The world is emptied while the display is still open, so anything its objects release on the
    // way out still has a GL context.
    engine::World::Reset();
    engine::Display::Close();
}
void BM_SalonFrame200StrandsAnd20Meshes(benchmark::State& state) {
    RunFrames(state, true);
}
// Wall time is used because llvmpipe draws on its own threads, whose work the main thread's CPU
// time would leave out.
BENCHMARK(BM_SalonFrame200StrandsAnd20Meshes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame with only the camera's clear: what the window and llvmpipe cost by themselves.
void BM_EmptyFrame(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
