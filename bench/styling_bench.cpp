// The comb and the curler at work on every strand of a 60-strand head: one input frame of a
// running stroke through the middle of the hair (each of the 60 strands tested, those in reach
// moved or curled, the merged mesh marked for upload). Reports strands changed per frame and
// allocations per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "content/tools/curl_steam_particle.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/common/sound_manager.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/salon/hair_info.h"
#include "game/salon/tool_sounds.h"
#include "game/tools/tool_comb.h"
#include "game/tools/tool_curl.h"
#include "hanging_head.h"

namespace {

using engine::GameObject;
using engine::Vector3;

using bench::MakeHangingHead;

void RegisterClip(const std::string& path) {
    auto clip = engine::AudioClip::FromFloat(path.substr(path.rfind('/') + 1),
                                             std::vector<float>(22050, 0.1f), 1, 44100);
    engine::Resources::Register<engine::AudioClip>(path, clip);
}

// 60 strands hanging side by side from a head, the steam effect and the curler's loop, and a
// holder that has built its tool table, under a camera.
game::CharacterHolder* MakeHead(engine::HeadlessHarness& harness) {
    game::SharedGameState::ResetForTests();
    for (const char* name : {"comb_action_01", "comb_action_02", "comb_action_03", "loop"})
        RegisterClip(std::string("Sounds/") + name);
    content::AddCurlSteamParticle();
    GameObject* soundsObject = GameObject::Create("Sounds");
    auto* sounds = soundsObject->AddComponent<game::ToolSounds>();
    auto* curlLoop = soundsObject->AddComponent<engine::AudioSource>();
    curlLoop->SetClip(engine::AudioClip::Load("Sounds/loop"));
    curlLoop->SetLoop(true);
    sounds->curl = curlLoop;

    // The comb's rustle threshold reads finger movement through the main camera.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    cameraObject->AddComponent<engine::Camera>();

    game::CharacterHolder* holder = MakeHangingHead();
    harness.Step(1);  // Start: the tool table, the sound pool
    return holder;
}

void Straighten(game::CharacterHolder* holder) {
    for (auto& ref : holder->hairs) {
        game::Hair* h = ref.Get();
        h->ResetHair();
        h->limitLength();
        h->curlFactor = 0.0f;
        h->wasGrabbedLastFrame = true;  // mid-stroke: the strands are held
        h->UpdatePositions();
    }
}

// A frame of a comb stroke swinging side to side through the hair, 0.5 below the roots.
void BM_CombStrokeThrough60Strands(benchmark::State& state) {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = MakeHead(harness);
    game::ToolImplementation* comb = holder->toolImplementation(game::kComb);
    Straighten(holder);
    const Vector3 left{-0.05f, 0.1f, 0.0f}, right{0.05f, 0.1f, 0.0f};
    comb->Action(right, left, 0.016f);  // the rustle starts before counting
    std::int64_t frames = 0, moved = 0;
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        if (frames % 64 == 0) {
            // Back to straight, held strands now and then, so the stroke stays in the hair.
            state.PauseTiming();
            Straighten(holder);
            state.ResumeTiming();
        }
        const std::uint64_t before = bench::AllocationCount();
        const bool odd = frames % 2;
        comb->Action(odd ? left : right, odd ? right : left, 0.016f);
        holder->ReloadData();
        allocs += bench::AllocationCount() - before;
        state.PauseTiming();
        for (auto& ref : holder->hairs)
            moved += ref.Get()->wasGrabbedLastFrame;
        state.ResumeTiming();
        ++frames;
    }
    state.counters["strands_moved"] = double(moved) / double(frames ? frames : 1);
    state.counters["allocs_per_frame"] = double(allocs) / double(frames ? frames : 1);
}
BENCHMARK(BM_CombStrokeThrough60Strands)->Unit(benchmark::kMicrosecond);

// The comb frame in which a rustle starts (the last one has ended): the same stroke frame plus
// picking and starting one comb clip through the sound manager.
void BM_CombStrokeFrameStartingTheRustle(benchmark::State& state) {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = MakeHead(harness);
    game::ToolImplementation* comb = holder->toolImplementation(game::kComb);
    Straighten(holder);
    const Vector3 left{-0.05f, 0.1f, 0.0f}, right{0.05f, 0.1f, 0.0f};
    comb->Action(right, left, 0.016f);
    std::int64_t frames = 0;
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (frames % 64 == 0) Straighten(holder);
        for (const auto& source : game::SoundManager::SharedInstance().reusableAudioSources())
            if (source) source->Stop();
        state.ResumeTiming();
        const std::uint64_t before = bench::AllocationCount();
        const bool odd = frames % 2;
        comb->Action(odd ? left : right, odd ? right : left, 0.016f);
        holder->ReloadData();
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(allocs) / double(frames ? frames : 1);
}
BENCHMARK(BM_CombStrokeFrameStartingTheRustle)->Unit(benchmark::kMicrosecond);

// A frame of a curler stroke held in the middle of the hair: strands within reach curl, the
// loop hums, the steam follows the finger.
void BM_CurlStrokeThrough60Strands(benchmark::State& state) {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = MakeHead(harness);
    game::ToolImplementation* curl = holder->toolImplementation(game::kCurl);
    Straighten(holder);
    const Vector3 at{0.0f, 0.3f, 0.0f};
    curl->Action(at, at, 0.016f);  // steam and loop started before counting
    std::int64_t frames = 0, curling = 0;
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        if (frames % 64 == 0) {
            state.PauseTiming();
            Straighten(holder);
            state.ResumeTiming();
        }
        const std::uint64_t before = bench::AllocationCount();
        curl->Action(at, at, 0.016f);
        holder->ReloadData();
        allocs += bench::AllocationCount() - before;
        state.PauseTiming();
        for (auto& ref : holder->hairs)
            curling += ref.Get()->curlFactor > 0.0f;
        state.ResumeTiming();
        ++frames;
    }
    state.counters["strands_curled"] = double(curling) / double(frames ? frames : 1);
    state.counters["allocs_per_frame"] = double(allocs) / double(frames ? frames : 1);
}
BENCHMARK(BM_CurlStrokeThrough60Strands)->Unit(benchmark::kMicrosecond);

}  // namespace
