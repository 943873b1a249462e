// The shaver, the razor, the grow tonic and the colour spray at work on every strand of a
// 60-strand head: one input frame of a running stroke (each of the 60 strands tested, those in
// reach changed, the merged mesh marked for upload). Reports strands changed per frame and heap
// allocations per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "content/scenes/scissors_objects.h"
#include "content/tools/paint_page.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/hair_cutoff.h"
#include "game/salon/tool_sounds.h"
#include "hanging_head.h"

namespace {

using engine::GameObject;
using engine::Vector3;

void RegisterClip(const std::string& path) {
    auto clip = engine::AudioClip::FromFloat(path.substr(path.rfind('/') + 1),
                                             std::vector<float>(22050, 0.1f), 1, 44100);
    engine::Resources::Register<engine::AudioClip>(path, clip);
}

// The 60 hanging strands, the tools' loops, the mist and the shave puff, under a camera, with
// the holder's tool table built.
game::CharacterHolder* MakeHead(engine::HeadlessHarness& harness) {
    game::SharedGameState::ResetForTests();
    for (const char* name : {"razor_action_1", "razor_action_2", "razor_action_3", "razor_action_4",
                             "shave_action2", "loop"})
        RegisterClip(std::string("Sounds/") + name);
    content::RegisterScissorsResources();
    content::AddSprayColorParticle();
    GameObject* soundsObject = GameObject::Create("Sounds");
    auto* sounds = soundsObject->AddComponent<game::ToolSounds>();
    for (engine::Ref<engine::AudioSource>* slot : {&sounds->razor, &sounds->grow, &sounds->spray}) {
        auto* loop = soundsObject->AddComponent<engine::AudioSource>();
        loop->SetClip(engine::AudioClip::Load("Sounds/loop"));
        loop->SetLoop(true);
        *slot = loop;
    }
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    cameraObject->AddComponent<engine::Camera>();
    game::CharacterHolder* holder = bench::MakeHangingHead();
    harness.Step(1);  // Start: the tool table, the sound pool
    auto& state = game::SharedGameState::Instance();
    state.activeColor = state.activeCenterColor1 = {1.0f, 0.4f, 0.6f, 1.0f};
    state.activeCenterColor2 = state.activeTipColor = {0.4f, 0.6f, 1.0f, 1.0f};
    return holder;
}

// Every strand back to its full, straight, untouched self.
void Restore(game::CharacterHolder* holder) {
    for (auto& ref : holder->hairs) {
        game::Hair* h = ref.Get();
        h->isShaved = false;
        h->customLineRenderer->isInvisible = false;
        h->length = h->maxLength;
        h->ResetHair();
        h->limitLength();
        h->wasGrabbedLastFrame = false;
        h->growFrame = h->bounceFrame = 0;
        h->UpdatePositions();
        h->updateCurlFactor();
    }
}

// The pieces a stroke dropped land and its puffs end, as they have by the time a child
// shaves a head again.
void LetEffectsEnd(engine::HeadlessHarness& harness) {
    for (auto* piece : engine::FindObjectsOfType<game::HairCutoff>())
        piece->RemoveMe();
    harness.Step(60);
}

// Runs `frame` as one stroke frame per iteration; `changed` counts the strands a frame changed;
// every `restoreEvery` frames the head is restored and the stroke's effects end (not timed).
template <typename Frame, typename Changed>
void RunStroke(benchmark::State& state, engine::HeadlessHarness& harness,
               game::CharacterHolder* holder, int restoreEvery, Frame frame, Changed changed) {
    std::int64_t frames = 0, strands = 0;
    std::uint64_t allocs = 0;
    Restore(holder);
    for (auto _ : state) {
        if (restoreEvery > 0 && frames % restoreEvery == 0) {
            state.PauseTiming();
            Restore(holder);
            LetEffectsEnd(harness);
            state.ResumeTiming();
        }
        const std::uint64_t before = bench::AllocationCount();
        frame(frames);
        holder->ReloadData();
        allocs += bench::AllocationCount() - before;
        state.PauseTiming();
        for (auto& ref : holder->hairs)
            strands += changed(*ref.Get());
        state.ResumeTiming();
        ++frames;
    }
    state.counters["strands_changed"] = double(strands) / double(frames ? frames : 1);
    state.counters["allocs_per_frame"] = double(allocs) / double(frames ? frames : 1);
}

// The shaver gliding down through the middle of the hair between two strands: every strand
// checked for its root and for a crossing, none cut.
void BM_ShaverGlidesThrough60Strands(benchmark::State& state) {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = MakeHead(harness);
    game::ToolImplementation* shaver = holder->toolImplementation(game::kShave);
    const Vector3 up{-0.01f, 0.2f, 0.0f}, down{-0.01f, 0.1f, 0.0f};
    RunStroke(
        state, harness, holder, 0,
        [&](std::int64_t f) { shaver->Action(f % 2 ? up : down, f % 2 ? down : up, 0.016f); },
        [](const game::Hair& h) { return h.length < h.maxLength; });
}
BENCHMARK(BM_ShaverGlidesThrough60Strands)->Unit(benchmark::kMicrosecond);

// The shaver sweeping along the row of roots: the strands under it are shaved to stubble (each
// drops its whole length as a falling piece and puffs), the others are checked.
void BM_ShaverShavesAlongTheRoots(benchmark::State& state) {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = MakeHead(harness);
    game::ToolImplementation* shaver = holder->toolImplementation(game::kShave);
    RunStroke(
        state, harness, holder, 20,
        [&](std::int64_t f) {
            const float x = -0.6f + 0.06f * float(f % 20);
            shaver->Action({x, 0.6f, 0.0f}, {x - 0.06f, 0.6f, 0.0f}, 0.016f);
        },
        [](const game::Hair& h) { return h.isShaved; });
    harness.Step(1);
}
BENCHMARK(BM_ShaverShavesAlongTheRoots)->Unit(benchmark::kMicrosecond);

// The razor held in the middle of the hair: the strands it touches were trimmed on the first
// frame and are held; every strand checked.
void BM_RazorStrokeThrough60Strands(benchmark::State& state) {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = MakeHead(harness);
    game::ToolImplementation* razor = holder->toolImplementation(game::kRazor);
    const Vector3 a{-0.01f, 0.275f, 0.0f}, b{0.01f, 0.275f, 0.0f};
    RunStroke(
        state, harness, holder, 0,
        [&](std::int64_t f) { razor->Action(f % 2 ? a : b, f % 2 ? b : a, 0.016f); },
        [](const game::Hair& h) { return h.wasGrabbedLastFrame; });
}
BENCHMARK(BM_RazorStrokeThrough60Strands)->Unit(benchmark::kMicrosecond);

// The grow tonic held near the roots of hair cut short beforehand: strands in reach grow.
void BM_GrowStrokeThrough60Strands(benchmark::State& state) {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = MakeHead(harness);
    game::ToolImplementation* grow = holder->toolImplementation(game::kGrow);
    const Vector3 at{0.0f, 0.5f, 0.0f};
    RunStroke(
        state, harness, holder, 0,
        [&](std::int64_t f) {
            if (f % 60 == 0)
                for (auto& ref : holder->hairs) {
                    ref.Get()->length = 0.6f;  // cut short, to grow again
                    ref.Get()->limitLength();
                }
            grow->Action(at, at, 0.016f);
        },
        [](const game::Hair& h) { return h.length > 0.6f && h.length < h.maxLength; });
}
BENCHMARK(BM_GrowStrokeThrough60Strands)->Unit(benchmark::kMicrosecond);

// The colour spray held over the middle of the hair: strands in reach take the chosen colours,
// the mist follows the finger.
void BM_SprayStrokeThrough60Strands(benchmark::State& state) {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = MakeHead(harness);
    game::ToolImplementation* spray = holder->toolImplementation(game::kColor);
    const Vector3 a{-0.03f, 0.3f, 0.0f}, b{0.03f, 0.3f, 0.0f};
    spray->Action(a, a, 0.016f);  // the mist and the loop start before counting
    RunStroke(
        state, harness, holder, 0,
        [&](std::int64_t f) { spray->Action(f % 2 ? a : b, f % 2 ? b : a, 0.016f); },
        [](const game::Hair& h) { return h.centerColor1.r == 255 || h.baseColor.r == 255; });
}
BENCHMARK(BM_SprayStrokeThrough60Strands)->Unit(benchmark::kMicrosecond);

}  // namespace
