/*
 * Opens the salon through the game's own set-up and measures frames stepped by the caller's
 * harness: processor time, overdraw per pixel, and two variants timed in turn. OpenSalon has to
 * return true before the other functions have a salon to step, and CloseSalon then tears that
 * set-up down. The block timer brackets its frames with ProcessCpuMs and leaves per-block
 * averages, which the benches reduce with Median.
 */
#include "paced_salon.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "content/scenes/salon_scene.h"
#include "engine/platform/installed_data.h"
#include "engine/render/graphics.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/runtime/display.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace bench {

bool OpenSalon(benchmark::State& state, int width, int height) {
    // Without the game's data the salon keeps its template hair: a different picture, so no
    // figure to compare with (a copied binary finds no data beside it).
    engine::Resources::AddSearchFolder(engine::InstalledData::Folder());
    if (!engine::Resources::Load<engine::TextAsset>("HairCuts/pako1")) {
        state.SkipWithError("no game data: run the bench from its build tree");
        return false;
    }
    // The salon as the game opens it (tress --scene Salon): the same set-up, sound device and
    // all, so its frame is the player's frame.
    app::Options options;
    options.scene = content::kSalonSceneName;
    // TRESS_SCENE_PIXELS=N: the scene drawn with at most N pixels and stretched (the game's
    // --scene-pixels).
    if (const char* pixels = std::getenv("TRESS_SCENE_PIXELS"); pixels && *pixels)
        options.scenePixels = std::atoi(pixels);
    if (!app::SetUpGame(options,
                        {.width = width, .height = height, .hidden = true, .vsync = false})) {
        state.SkipWithError("the salon scene is not registered");
        return false;
    }
    // Set-up can succeed without a display, so this is tested separately. The game is already
    // built here and callers skip CloseSalon after a false, so it is torn down on the spot.
    if (!engine::Display::isOpen()) {
        state.SkipWithError("no GL context");
        app::TearDownGame();
        return false;
    }
    return true;
}

void CloseSalon() {
    app::TearDownGame();
}

double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Seconds and microseconds both become milliseconds: 1 s and 250,000 us give 1000 + 250 =
    // 1250.
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) * 1e-3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

OverdrawCount CountOneFrame(engine::HeadlessHarness& harness, engine::Gles3Backend::Overdraw mode,
                            const char* heatMapPng) {
    using Overdraw = engine::Gles3Backend::Overdraw;
    auto* gles = dynamic_cast<engine::Gles3Backend*>(&engine::Graphics::backend());
    // Only the GLES backend can count overdraw; with another one the result is all zeros.
    if (!gles) return {};
    engine::Display::SetSwapEnabled(false);
    gles->SetOverdrawCounting(mode);
    harness.Step(1);
    std::vector<engine::Color32> pixels;
    int w = 0, h = 0;
    engine::Graphics::ReadScreenPixels(pixels, w, h);
    gles->SetOverdrawCounting(Overdraw::Off);
    engine::Display::SetSwapEnabled(true);
    // The red channel holds each pixel's count. Four pixels reading 1, 1, 2 and 4 add up to 8, so
    // perPixel is 2 and heavyPct is 25.
    double counted = 0, heavy = 0;
    for (const auto& p : pixels) {
        counted += p.r;
        if (p.r >= 4) ++heavy;
    }
    const double n = double(pixels.empty() ? 1 : pixels.size());
    if (heatMapPng && *heatMapPng && w > 0 && h > 0) {
        engine::Texture2D heat(w, h);
        for (auto& p : pixels) {
            // Each count adds 32 levels, so 3 gives 96 and anything from 8 up is clamped to 255.
            // The pixels are overwritten in place, which is fine only after the sums above.
            const int v = std::min(255, p.r * 32);
            p = engine::Color32(std::uint8_t(v), std::uint8_t(v), std::uint8_t(v / 2), 255);
        }
        heat.SetPixels32(pixels);
        const auto bytes = heat.EncodeToPNG();
        std::ofstream(heatMapPng, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    return {counted / n, 100.0 * heavy / n};
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    // With an even number of values this is the upper of the middle two: index 2 of four.
    return v[v.size() / 2];
}

int Blocks(int wanted) {
    const char* quick = std::getenv("TRESS_BENCH_QUICK");
    return quick && *quick && *quick != '0' ? std::min(wanted, 6) : wanted;
}

BlockTimes TimeAlternatingBlocks(engine::HeadlessHarness& harness, int blocks,
                                 const std::function<void(bool second)>& useSecond) {
    constexpr int kDrain = 2, kTimed = 8;
    using Clock = std::chrono::steady_clock;
    BlockTimes times;
    blocks = Blocks(blocks);
    for (int block = 0; block < blocks; ++block) {
        const bool second = block % 2 == 1;
        useSecond(second);
        harness.Step(kDrain);
        // The CPU readings enclose the wall-clock ones, so the getrusage calls add nothing to the
        // wall time.
        const double cpuBefore = ProcessCpuMs();
        const auto before = Clock::now();
        harness.Step(kTimed);
        times.wallMs[second].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - before).count() / kTimed);
        times.cpuMs[second].push_back((ProcessCpuMs() - cpuBefore) / kTimed);
    }
    // The first variant is left switched on; a caller that wants the second afterwards must select
    // it again.
    useSecond(false);
    return times;
}

}  // namespace bench
