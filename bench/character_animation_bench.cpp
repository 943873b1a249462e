// The character controller's share of a frame for one customer (Pako) with a finger held: six
// follow offsets, the head's tilt and the two repeating clips, alone and inside a whole frame
// of the clip player. Allocations per frame are counted; none are expected.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "content/characters/register_characters.h"
#include "content/characters/voices.h"
#include "content/hair/hair_material.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/character/character_animation.h"
#include "game/character/follow_animation.h"
#include "game/character/repeating_animation.h"
#include "game/character/rotation_animation.h"
#include "game/common/shared_game_state.h"
#include "step_frames.h"

namespace {

// A loaded customer with a finger down, ready to be measured. The harness is declared first, so it
// exists before the constructor body creates objects and outlives the controller pointer.
struct Customer {
    engine::HeadlessHarness harness;
    game::CharacterAnimation* controller = nullptr;

    Customer() {
        // Material, characters and voices are registered before the prefab is loaded and
        // instantiated further down.
        content::HairMaterial::Register();
        content::RegisterCharacters();
        content::RegisterCharacterVoices();
        game::SharedGameState::ResetForTests();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
        cam->AddComponent<engine::Camera>();
        auto* pako =
            engine::Instantiate(engine::Resources::Load<engine::Prefab>("Characters/Pako"));
        controller = pako->AddComponent<game::CharacterAnimation>();
        harness.StepSeconds(1.6f);  // past "enter"
        // No release is queued afterwards, so the finger stays down through the measurement; the
        // two steps let the input and the controller take it in.
        engine::Input::QueueFingerDown(0, {300.0f, 200.0f});
        harness.Step(2);
    }
};

// Runs the controller's three lists by hand, without a harness step, so clip playback and the
// frame loop stay out of this figure.
void BM_CharacterControllerStep(benchmark::State& state) {
    Customer c;
    game::CharacterAnimation* a = c.controller;
    // Read once before the loop: the target stays fixed and finding it is not part of the timing.
    const engine::Vector3 target = a->GetMousePosition();
    const float dt = 1.0f / 60.0f;
    std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        for (auto& r : a->repeatingAnimations)
            benchmark::DoNotOptimize(r->checkAnimationDidFinish(dt));
        for (auto& f : a->animations)
            f->follow(target, true, dt);
        for (auto& r : a->rotationAnimations)
            r->follow(target, true, dt);
        ++frames;
    }
    // The count starts after Customer is built, so setup allocations are left out; the fallback to
    // 1 avoids dividing by zero.
    state.counters["allocs_per_frame"] =
        double(bench::AllocationCount() - before) / double(frames ? frames : 1);
}
BENCHMARK(BM_CharacterControllerStep)->Unit(benchmark::kMicrosecond);

// The same customer stepped through whole frames, to set the controller's own cost against.
void BM_CharacterFrameWithController(benchmark::State& state) {
    Customer c;
    bench::StepFramesCountingAllocations(state, c.harness);
}
BENCHMARK(BM_CharacterFrameWithController)->Unit(benchmark::kMicrosecond);

}  // namespace
