// The real salon drawn offscreen at 1280x800 with the real frame pacing (the backend's fence
// before every swap, no extra read-back): a customer in the chair, the table strip, the hair
// swaying. Reports paced frames per second, the worst frame and the 99th percentile, allocations
// per frame, and how many times each pixel is written (the overdraw counter of the backend).
// Run it with LP_NUM_THREADS=2 and =4 pinned (taskset) for the figures that matter.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "content/scenes/salon_scene.h"
#include "content/sounds/register_sounds.h"
#include "engine/platform/display.h"
#include "engine/platform/headless_harness.h"
#include "engine/platform/installed_data.h"
#include "engine/platform/screen.h"
#include "engine/render/gles3_backend.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"

namespace {

// By then the customer has walked in and sat down; the frames after are the steady salon.
constexpr int kSettleFrames = 200;

bool OpenSalon(benchmark::State& state) {
    engine::DisplayOptions options;
    options.hidden = true;
    options.vsync = false;
    if (!engine::Display::Open(options)) {
        state.SkipWithError("no GL context");
        return false;
    }
    // Without the game's data the salon keeps its template hair: a different picture, so no
    // figure to compare with (a copied binary finds no data beside it).
    engine::Resources::AddSearchFolder(engine::InstalledData::Folder());
    if (!engine::Resources::Load<engine::TextAsset>("HairCuts/pako1")) {
        state.SkipWithError("no game data: run the bench from its build tree");
        engine::Display::Close();
        return false;
    }
    content::RegisterSounds();
    content::RegisterSalonScene();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    return true;
}

void CloseSalon() {
    engine::World::Reset();
    engine::Display::Close();
}

using Overdraw = engine::Gles3Backend::Overdraw;

double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) * 1e-3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Mean count per pixel of one frame drawn in an overdraw counting mode (swap off, so the frame
// is still there to read), and the share of pixels counted four times or more.
struct OverdrawCount {
    double perPixel = 0, heavyPct = 0;
};
OverdrawCount CountOneFrame(engine::HeadlessHarness& harness, Overdraw mode,
                            const char* heatMapPng = nullptr) {
    auto* gles = dynamic_cast<engine::Gles3Backend*>(&engine::Graphics::backend());
    if (!gles) return {};
    engine::Display::SetSwapEnabled(false);
    gles->SetOverdrawCounting(mode);
    harness.Step(1);
    std::vector<engine::Color32> pixels;
    int w = 0, h = 0;
    engine::Graphics::ReadScreenPixels(pixels, w, h);
    gles->SetOverdrawCounting(Overdraw::Off);
    engine::Display::SetSwapEnabled(true);
    double counted = 0, heavy = 0;
    for (const auto& p : pixels) {
        counted += p.r;
        if (p.r >= 4) ++heavy;
    }
    const double n = double(pixels.empty() ? 1 : pixels.size());
    // The heat map: brighter = counted more often.
    if (heatMapPng && *heatMapPng && w > 0 && h > 0) {
        engine::Texture2D heat(w, h);
        for (auto& p : pixels) {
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
    if (!OpenSalon(state)) return;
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
double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// TRESS_PRICE_OF=a,b: what those renderers cost, measured in one process by switching them off
// and on every ten frames (two to let the frames in flight drain, eight timed). The machine's
// speed drifts by a fifth within minutes, so two separate runs cannot price a part of a few
// per cent; blocks side by side can. Reports the median block of each, per frame.
void BM_SalonFramePriceOf(benchmark::State& state) {
    const char* list = std::getenv("TRESS_PRICE_OF");
    if (!list || !*list) {
        for (auto _ : state) {
        }
        state.SetLabel("set TRESS_PRICE_OF=name,... to price those renderers");
        return;
    }
    engine::HeadlessHarness harness;
    if (!OpenSalon(state)) return;
    harness.Step(kSettleFrames);
    const std::vector<engine::Renderer*> priced = RenderersNamed(list);
    using Clock = std::chrono::steady_clock;
    std::vector<double> wallMs[2], cpuMs[2];
    bool without = false;
    for (auto _ : state) {
        for (engine::Renderer* r : priced)
            r->SetEnabled(!without);
        harness.Step(2);
        const double cpuBefore = ProcessCpuMs();
        const auto before = Clock::now();
        harness.Step(8);
        wallMs[without].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - before).count() / 8.0);
        cpuMs[without].push_back((ProcessCpuMs() - cpuBefore) / 8.0);
        without = !without;
    }
    for (engine::Renderer* r : priced)
        r->SetEnabled(true);
    state.counters["renderers"] = double(priced.size());
    state.counters["with_ms"] = Median(wallMs[0]);
    state.counters["without_ms"] = Median(wallMs[1]);
    state.counters["with_cpu_ms"] = Median(cpuMs[0]);
    state.counters["without_cpu_ms"] = Median(cpuMs[1]);
    CloseSalon();
}
BENCHMARK(BM_SalonFramePriceOf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);

BENCHMARK(BM_SalonFramePaced)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
// The long run: 3,000 frames for the worst frame and the 99th percentile.
BENCHMARK(BM_SalonFramePaced)
    ->Name("BM_SalonFramePaced3000")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3000);

}  // namespace
