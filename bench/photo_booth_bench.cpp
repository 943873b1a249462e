// The photo booth's shot in the real salon, drawn offscreen on llvmpipe at 1280x800: what the
// frame of the shot pays on the main thread (the photo camera's render and the read-back), what
// the worker pays (PNG encode, file write), and the longest frame while a shot runs, every frame
// synced with the GPU.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "content/photobooth/wallpapers.h"
#include "content/scenes/salon_scene.h"
#include "engine/input/input.h"
#include "engine/platform/pictures_folder.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"
#include "engine/resources/picture_writer.h"
#include "engine/resources/resources.h"
#include "engine/runtime/display.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/photobooth/camera_button.h"
#include "game/photobooth/screenshot.h"
#include "game/tools/tools_table.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The salon on a real GL context, rested on the camera page; pictures go to a private folder.
struct Booth {
    engine::HeadlessHarness harness;
    fs::path pictures;
    bool ok = false;
    std::vector<engine::Color32> pixel;

    Booth() {
        std::string t = (fs::temp_directory_path() / "tress-bench-XXXXXX").string();
        pictures = mkdtemp(t.data());
        engine::PicturesFolder::SetPath(pictures.string());
        engine::DisplayOptions options;
        options.hidden = true;
        options.vsync = false;
        if (!engine::Display::Open(options)) return;
        game::SharedGameState::ResetForTests();
        content::RegisterSalonScene();
        engine::SceneManager::LoadScene(content::kSalonSceneName);
        harness.StepSeconds(2.0f);
        Find<game::ToolsTable>("ToolsTable")->ForceCameraPage();
        harness.StepSeconds(0.3f);
        ok = true;
    }
    ~Booth() {
        game::Screenshot::WaitForPendingSaves();
        engine::World::Reset();
        engine::Display::Close();
        engine::PicturesFolder::ClearOverride();
        std::error_code ec;
        fs::remove_all(pictures, ec);
    }
    template <typename T>
    static T* Find(const char* name) {
        engine::GameObject* g = engine::GameObject::Find(name);
        return g ? g->GetComponent<T>() : nullptr;
    }
    // One frame, waited for until the GPU has finished it.
    double SyncedFrame() {
        const auto start = Clock::now();
        harness.Step(1);
        engine::Graphics::backend().ReadPixels(0, 0, 1, 1, pixel);
        return Ms(Clock::now() - start);
    }
};

// Main thread: the photo camera draws once into its texture and the pixels are read back.
void BM_ShotRenderAndReadBack(benchmark::State& state) {
    Booth booth;
    if (!booth.ok) return state.SkipWithError("no GL context");
    engine::Camera* camera = Booth::Find<engine::Camera>("CameraPhoto");
    std::vector<engine::Color32> pixels;
    booth.SyncedFrame();  // the set-up's frames ran unsynced: let the GPU catch up first
    for (auto _ : state) {
        camera->Render();
        engine::Graphics::ReadPixels(*camera->targetTexture, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["width"] = camera->targetTexture->width();
    state.counters["height"] = camera->targetTexture->height();
}
BENCHMARK(BM_ShotRenderAndReadBack)->Unit(benchmark::kMillisecond)->UseRealTime();

// Worker: the photo as a PNG file, encode and write, once each.
void BM_ShotEncodeAndWrite(benchmark::State& state) {
    Booth booth;
    if (!booth.ok) return state.SkipWithError("no GL context");
    engine::Camera* camera = Booth::Find<engine::Camera>("CameraPhoto");
    camera->Render();
    std::vector<engine::Color32> pixels;
    engine::Graphics::ReadPixels(*camera->targetTexture, pixels);
    const int w = camera->targetTexture->width(), h = camera->targetTexture->height();
    double encodeMs = 0.0, writeMs = 0.0, bytes = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto png = engine::PictureWriter::EncodePng(w, h, pixels);
        const auto encoded = Clock::now();
        const auto result =
            engine::PictureWriter::WriteNewFile((booth.pictures / "bench").string(), "shot", png);
        encodeMs += Ms(encoded - start);
        writeMs += Ms(Clock::now() - encoded);
        bytes = double(png.size());
        if (!result.ok()) return state.SkipWithError(result.error.c_str());
        fs::remove(result.path);
    }
    const double n = double(state.iterations());
    state.counters["encode_ms"] = encodeMs / n;
    state.counters["write_ms"] = writeMs / n;
    state.counters["png_bytes"] = bytes;
}
BENCHMARK(BM_ShotEncodeAndWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole shot from the tap to the dimmed print, each frame synced: the slowest frame, and the
// frame of the snapshot itself (the photo camera's render, read-back, hand-over to the worker).
void BM_ShotFrames(benchmark::State& state) {
    Booth booth;
    if (!booth.ok) return state.SkipWithError("no GL context");
    auto* shutter = Booth::Find<game::CameraButton>("Camera");
    double slowest = 0.0, firstShot = 0.0, snapshot = 0.0, typical = 0.0, shots = 0.0;
    for (auto _ : state) {
        std::vector<double> frames;
        state.PauseTiming();
        booth.SyncedFrame();  // the settling frames ran unsynced: let the GPU catch up first
        state.ResumeTiming();
        shutter->Action();
        for (int i = 0; i < 200; ++i)
            frames.push_back(booth.SyncedFrame());
        const double worst = *std::max_element(frames.begin(), frames.end());
        // The photo camera renders 0.05 s after the tap: in one of the first frames.
        snapshot = std::max(snapshot, *std::max_element(frames.begin(), frames.begin() + 6));
        if (shots == 0.0)
            firstShot = worst;
        else
            slowest = std::max(slowest, worst);
        std::nth_element(frames.begin(), frames.begin() + 100, frames.end());
        typical += frames[100];
        shots += 1.0;
        // Send the photo away and let the salon settle before the next shot.
        state.PauseTiming();
        game::Screenshot::WaitForPendingSaves();
        engine::Input::QueueFingerDown(0, {640, 600});
        booth.harness.Step(2);
        engine::Input::QueueFingerUp(0, {640, 600});
        booth.harness.StepSeconds(2.0f);
        state.ResumeTiming();
    }
    state.counters["first_shot_slowest_ms"] = firstShot;
    state.counters["later_shots_slowest_ms"] = slowest;
    state.counters["snapshot_frame_ms"] = snapshot;
    state.counters["median_frame_ms"] = typical / std::max(1.0, shots);
}
BENCHMARK(BM_ShotFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

}  // namespace

namespace {

// Painting one wallpaper at its first load (the backdrop is rolled up meanwhile).
void BM_PaintWallpaper(benchmark::State& state) {
    const std::string path = "PhotoBooth/Textures/PhotoBoothBg" + std::to_string(state.range(0));
    content::RegisterWallpapers();
    for (auto _ : state) {
        auto texture = engine::Resources::Load<engine::Texture2D>(path);
        benchmark::DoNotOptimize(texture.get());
        texture.reset();
        engine::Resources::UnloadUnusedAssets();
    }
}
BENCHMARK(BM_PaintWallpaper)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

}  // namespace
