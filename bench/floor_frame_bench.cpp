// The floor: the least a frame of ours can cost on this machine. Through the same display and
// backend as the game (SDL2 offscreen window, GLES3 context, the backend's fence with two frames
// in flight), a frame clears colour and depth and draws one full-screen textured, alpha-blended
// quad at 1280x800. BM_FloorFramePaced is that alone; BM_SalonOverFloor runs the real salon and
// the floor in alternating blocks in one process and reports both and their ratio, the figure
// the salon's frame is judged by (two runs minutes apart drift by a fifth on a shared machine).
// Run with LP_NUM_THREADS=2 pinned to two cores (taskset).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/texture2d.h"
#include "engine/runtime/display.h"
#include "engine/runtime/headless_harness.h"
#include "paced_salon.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// One full-screen quad with a soft picture of the screen's size on it, half transparent at
// places so the blend does real work.
class FloorFrame {
public:
    FloorFrame() {
        const int w = engine::Screen::width(), h = engine::Screen::height();
        auto picture = std::make_shared<engine::Texture2D>(w, h);
        std::vector<engine::Color32> pixels(std::size_t(w) * std::size_t(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                    engine::Color32(std::uint8_t(x * 255 / w), std::uint8_t(y * 255 / h), 200,
                                    std::uint8_t(128 + (x + y) % 128));
        picture->SetPixels32(pixels);
        picture->Apply();
        material_.mainTexture = picture;
        material_.blendMode = engine::BlendMode::Alpha;
        quad_.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        quad_.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        quad_.triangles = {0, 1, 2, 0, 2, 3};
        quad_.RecalculateBounds();
    }

    void Draw() {
        engine::RenderBackend& b = engine::Graphics::backend();
        const int w = engine::Screen::width(), h = engine::Screen::height();
        b.SetTarget(nullptr, w, h);
        b.SetViewport(0, 0, w, h);
        b.Clear(true, true, engine::Color(0.9f, 0.85f, 0.8f, 1.0f));
        b.DrawMesh(quad_, material_, engine::Matrix4x4(1.0f));
        engine::Display::Present();
    }

private:
    engine::Mesh quad_;
    engine::Material material_{"Floor"};
};

double Percentile(std::vector<double> v, double share) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::size_t(share * double(v.size() - 1))];
}

void ReportFrames(benchmark::State& state, const char* prefix, const std::vector<double>& ms) {
    const std::string p(prefix);
    state.counters[p + "median_ms"] = Percentile(ms, 0.5);
    state.counters[p + "p99_ms"] = Percentile(ms, 0.99);
    state.counters[p + "worst_ms"] = Percentile(ms, 1.0);
}

void BM_FloorFramePaced(benchmark::State& state) {
    if (!engine::Display::Open({.hidden = true, .vsync = false})) {
        state.SkipWithError("no GL context");
        return;
    }
    {
        FloorFrame floor;
        for (int i = 0; i < 30; ++i)
            floor.Draw();
        std::vector<double> frameMs;
        frameMs.reserve(std::size_t(state.max_iterations));
        const std::uint64_t allocsBefore = AllocationCount();
        auto last = Clock::now();
        for (auto _ : state) {
            floor.Draw();
            const auto now = Clock::now();
            frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        }
        const double frames = double(std::max<std::size_t>(frameMs.size(), 1));
        state.counters["allocs_per_frame"] = double(AllocationCount() - allocsBefore) / frames;
        ReportFrames(state, "", frameMs);
    }
    engine::Display::Close();
}
BENCHMARK(BM_FloorFramePaced)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The salon and the floor in blocks of ten frames, one after the other: two to let the frames
// in flight drain, eight timed one by one. Medians and 99th percentiles of each, and salon/floor.
// A third variant is the salon drawn the plain way (no covers, no cached room), for what the
// savings buy, side by side.
void BM_SalonOverFloor(benchmark::State& state) {
    engine::HeadlessHarness harness;
    if (!OpenSalon(state)) return;
    harness.Step(kSettleFrames);
    engine::Camera* camera = engine::Camera::main();
    {
        FloorFrame floor;
        constexpr int kDrain = 2, kTimed = 8;
        const int kBlocks = Blocks(300);
        enum { kSalon, kFloor, kPlainSalon, kVariants };
        std::vector<double> frameMs[kVariants], cpuMs[kVariants];
        for (auto& v : frameMs)
            v.reserve(kBlocks * kTimed);
        const auto plain = [&](bool on) {
            engine::RenderPipeline::SetCoverClipping(!on);
            if (camera) camera->cacheBackground = !on;
        };
        for (auto _ : state) {
            for (int block = 0; block < kBlocks; ++block) {
                const int which = block % kVariants;
                plain(which == kPlainSalon);
                const auto frame = [&] {
                    if (which == kFloor)
                        floor.Draw();
                    else
                        harness.Step(1);
                };
                for (int i = 0; i < kDrain; ++i)
                    frame();
                const double cpuBefore = ProcessCpuMs();
                auto last = Clock::now();
                for (int i = 0; i < kTimed; ++i) {
                    frame();
                    const auto now = Clock::now();
                    frameMs[which].push_back(
                        std::chrono::duration<double, std::milli>(now - last).count());
                    last = now;
                }
                cpuMs[which].push_back((ProcessCpuMs() - cpuBefore) / kTimed);
            }
            plain(false);
        }
        ReportFrames(state, "salon_", frameMs[kSalon]);
        ReportFrames(state, "floor_", frameMs[kFloor]);
        ReportFrames(state, "plain_salon_", frameMs[kPlainSalon]);
        state.counters["salon_cpu_ms"] = Median(cpuMs[kSalon]);
        state.counters["floor_cpu_ms"] = Median(cpuMs[kFloor]);
        state.counters["plain_salon_cpu_ms"] = Median(cpuMs[kPlainSalon]);
        const double floorMedian = Percentile(frameMs[kFloor], 0.5);
        if (floorMedian > 0.0) {
            state.counters["ratio"] = Percentile(frameMs[kSalon], 0.5) / floorMedian;
            state.counters["plain_ratio"] = Percentile(frameMs[kPlainSalon], 0.5) / floorMedian;
        }
    }
    CloseSalon();
}
BENCHMARK(BM_SalonOverFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace bench
