// The wash tools at work on every strand of a 60-strand head: one input frame of a running
// stroke through the middle of the hair for the shampoo (over foam already there, and frames that
// foam fresh strands from the bubble pool), the shower, the towel and the blow-dryer. Reports
// allocations per frame and what the frame did to the strands.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "content/tools/wash_effects.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/common/hair_hooks.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/salon/tool_sounds.h"
#include "game/tools/shampoo_particle.h"
#include "game/tools/shower_handle.h"
#include "game/tools/tool.h"
#include "hanging_head.h"

namespace {

using engine::GameObject;
using engine::Vector3;

void RegisterClip(const std::string& path) {
    auto clip = engine::AudioClip::FromFloat(path.substr(path.rfind('/') + 1),
                                             std::vector<float>(22050, 0.1f), 1, 44100);
    engine::Resources::Register<engine::AudioClip>(path, clip);
}

// The salon's wash set: sounds with their loops, the head collider, the air streams, the bubble
// holder and plane, a shower head on its hose, a camera; and the 60-strand head, started.
game::CharacterHolder* MakeWashHead(engine::HeadlessHarness& harness) {
    game::SharedGameState::ResetForTests();
    game::SharedGameState::Instance().hairHooks = game::HairHooks::Salon();
    for (const char* name :
         {"shampoo_action1", "shampoo_action2", "shampoo_action3", "towel_action_1",
          "towel_action_2", "towel_action_3", "shower_action3_2", "loop"})
        RegisterClip(std::string("Sounds/") + name);
    content::RegisterWashEffects();
    content::AddBlowdryParticles();
    GameObject::Create("BubbleParticlesHolder");
    GameObject* soundsObject = GameObject::Create("Sounds");
    auto* sounds = soundsObject->AddComponent<game::ToolSounds>();
    for (engine::Ref<engine::AudioSource>* slot :
         {&sounds->blowDry, &sounds->shower, &sounds->showerHitsHead}) {
        auto* source = soundsObject->AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::Load("Sounds/loop"));
        source->SetLoop(true);
        *slot = source;
    }
    GameObject* head = GameObject::Create("HeadCollider");
    head->transform()->SetPosition({0.0f, 0.6f, 0.0f});
    head->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(1.35f, 1.35f, 0.4f));
    GameObject* shower = GameObject::Create("ShowerHandle");
    shower->transform()->SetPosition({2.0f, -1.6f, 0.7f});
    shower->AddComponent<game::Tool>()->toolId = game::kShower;
    GameObject* hose = GameObject::Create("Hose");
    hose->AddComponent<engine::LineRenderer>();
    shower->AddComponent<game::ShowerHandle>()->lineRendererHolder = hose;

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    cameraObject->AddComponent<engine::Camera>();

    game::CharacterHolder* holder = bench::MakeHangingHead();
    harness.Step(1);  // Start: the tool table, the sound pools
    return holder;
}

// Every strand straight down again, dry, unfoamed, held mid-stroke.
void Reset(game::CharacterHolder* holder, float wet) {
    for (auto& ref : holder->hairs) {
        game::Hair* h = ref.Get();
        h->ResetHair();
        h->limitLength();
        h->wetFactor = wet;
        h->wasGrabbedLastFrame = true;
        h->UpdateColors();
        h->UpdatePositions();
    }
}

// Rinses every strand and lets the bubbles finish, so they are all back in the pool.
void RinseIntoThePool(engine::HeadlessHarness& harness, game::CharacterHolder* holder) {
    for (auto& ref : holder->hairs) {
        game::Hair* h = ref.Get();
        h->shampooFactor = -0.1f;
        h->RemoveShampoo();
    }
    harness.StepSeconds(1.0f);
}

// One timed stroke frame per iteration, swinging between two finger points; `between` runs
// untimed before each frame.
template <typename Between>
void Stroke(benchmark::State& state, game::CharacterHolder* holder, game::ActiveTool tool,
            Vector3 a, Vector3 b, Between between) {
    game::ToolImplementation* op = holder->toolImplementation(tool);
    op->Action(b, a, 0.016f);  // loops, streams and the first clips started before counting
    std::int64_t frames = 0;
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        between(frames);
        state.ResumeTiming();
        const std::uint64_t before = bench::AllocationCount();
        const bool odd = frames % 2;
        op->Action(odd ? a : b, odd ? b : a, 0.016f);
        holder->ReloadData();
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(allocs) / double(frames ? frames : 1);
}

int FoamedStrands(game::CharacterHolder* holder) {
    int n = 0;
    for (auto& ref : holder->hairs)
        n += !ref.Get()->shampooParticles.empty();
    return n;
}

// Rubbing shampoo over hair that is foamed already: every touched bubble bounces.
void BM_ShampooStrokeOverFoam(benchmark::State& state) {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = MakeWashHead(harness);
    Reset(holder, 0.0f);
    const Vector3 a{-0.1f, 0.3f, 0.0f}, b{0.1f, 0.3f, 0.0f};
    game::ToolImplementation* op = holder->toolImplementation(game::kShampoo);
    for (int i = 0; i < 8; ++i)
        op->Action(i % 2 ? a : b, i % 2 ? b : a, 0.016f);
    Stroke(state, holder, game::kShampoo, a, b, [](std::int64_t) {});
    state.counters["strands_foamed"] = FoamedStrands(holder);
}
BENCHMARK(BM_ShampooStrokeOverFoam)->Unit(benchmark::kMicrosecond);

// The frame that foams rinsed hair: new bubbles for every strand in reach, all from the pool.
void BM_ShampooFoamingFromThePool(benchmark::State& state) {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = MakeWashHead(harness);
    Reset(holder, 0.0f);
    const Vector3 at{0.0f, 0.3f, 0.0f};
    game::ToolImplementation* op = holder->toolImplementation(game::kShampoo);
    op->Action(at, at, 0.016f);  // fill the pool once
    std::int64_t frames = 0, made = 0;
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RinseIntoThePool(harness, holder);
        for (auto& ref : holder->hairs)
            ref.Get()->shampooFactor = 0.0f;
        state.ResumeTiming();
        const std::uint64_t before = bench::AllocationCount();
        bench::ArmAllocationBacktraces(true);
        op->Action(at, at, 0.016f);
        bench::ArmAllocationBacktraces(false);
        allocs += bench::AllocationCount() - before;
        state.PauseTiming();
        for (auto& ref : holder->hairs)
            made += int(ref.Get()->shampooParticles.size());
        state.ResumeTiming();
        ++frames;
    }
    state.counters["bubbles_made"] = double(made) / double(frames ? frames : 1);
    state.counters["allocs_per_frame"] = double(allocs) / double(frames ? frames : 1);
    state.counters["pooled_after"] = game::ShampooParticle::PooledCount();
}
BENCHMARK(BM_ShampooFoamingFromThePool)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The shower swept over the middle of the head: strands under it wet and pulled down.
void BM_ShowerStroke(benchmark::State& state) {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = MakeWashHead(harness);
    Reset(holder, 0.0f);
    Stroke(state, holder, game::kShower, {-0.15f, 0.9f, 0.0f}, {0.15f, 0.9f, 0.0f},
           [holder](std::int64_t f) {
               if (f % 64 == 0) Reset(holder, 0.0f);
           });
}
BENCHMARK(BM_ShowerStroke)->Unit(benchmark::kMicrosecond);

// The towel rubbed through wet hair.
void BM_TowelStroke(benchmark::State& state) {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = MakeWashHead(harness);
    Reset(holder, 0.4f);
    Stroke(state, holder, game::kTowel, {-0.05f, 0.1f, 0.0f}, {0.05f, 0.1f, 0.0f},
           [holder](std::int64_t f) {
               if (f % 64 == 0) Reset(holder, 0.4f);
           });
}
BENCHMARK(BM_TowelStroke)->Unit(benchmark::kMicrosecond);

// The blow-dryer over wet hair: every strand pushed and dried, the air aimed at the head.
void BM_BlowdryStroke(benchmark::State& state) {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = MakeWashHead(harness);
    Reset(holder, 0.4f);
    Stroke(state, holder, game::kBlowDry, {-0.2f, 0.2f, 0.0f}, {0.2f, 0.2f, 0.0f},
           [holder](std::int64_t f) {
               if (f % 64 == 0) Reset(holder, 0.4f);
           });
}
BENCHMARK(BM_BlowdryStroke)->Unit(benchmark::kMicrosecond);

}  // namespace
