// 100 characters, each with three clips blending at once (an idle and a reaction sharing layer 0
// by weight, a blink restricted to the eyes on layer 5): the cost of one frame of clip
// evaluation, and its allocations (there should be none).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "alloc_counter.h"
#include "engine/animation/animation.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"

namespace {

using engine::AnimationClip;
using engine::Property;
using engine::WrapMode;

// Paths relative to a character's root. Character creates objects under these same names, so a
// part renamed here must be renamed there too.
const char* const kParts[] = {"head",           "head/face",      "head/l_eyeball",
                              "head/r_eyeball", "head/l_eyebrow", "head/r_eyebrow",
                              "body",           "body/l_arm",     "body/r_arm"};

// Gives every part a position curve and a Z rotation curve, with key times scaled by length: a 2 s
// clip has position keys at 0, 0.6, 1.4 and 2 s. First and last keys are equal, so the loop closes
// without a jump. An amount of 0.1 peaks at 4 degrees.
std::shared_ptr<AnimationClip> BodyClip(const char* name, float amount, float length) {
    auto clip = std::make_shared<AnimationClip>(name, WrapMode::Loop);
    for (const char* part : kParts) {
        clip->Position(part, {{0, {0, 0, 0}},
                              {length * 0.3f, {amount, amount * 0.5f, 0}},
                              {length * 0.7f, {-amount, amount, 0}},
                              {length, {0, 0, 0}}})
            .Curve(part, Property::LocalRotationZ,
                   {{0, 0}, {length * 0.5f, amount * 40.0f}, {length, 0}});
    }
    return clip;
}

// Squeezes the eyes and eyebrows to a tenth of their height and back within 0.16 s, then holds
// them open until 1.5 s, which sets the pause before the next blink.
std::shared_ptr<AnimationClip> Blink() {
    auto clip = std::make_shared<AnimationClip>("blink", WrapMode::Loop);
    for (const char* eye : {"head/l_eyeball", "head/r_eyeball", "head/l_eyebrow", "head/r_eyebrow"})
        clip->Curve(eye, Property::LocalScaleY, {{0, 1}, {0.08f, 0.1f}, {0.16f, 1}, {1.5f, 1}});
    return clip;
}

// Builds the hierarchy before adding clips, since the mixing transforms are looked up in it. The
// clips come in as shared pointers, so all characters use the same three clip objects.
engine::GameObject* Character(int index, const std::shared_ptr<AnimationClip>& idle,
                              const std::shared_ptr<AnimationClip>& reaction,
                              const std::shared_ptr<AnimationClip>& blink) {
    auto* root = engine::GameObject::Create("character" + std::to_string(index));
    auto* head = engine::GameObject::Create("head", root->transform())->transform();
    for (const char* n : {"face", "l_eyeball", "r_eyeball", "l_eyebrow", "r_eyebrow"})
        engine::GameObject::Create(n, head);
    auto* body = engine::GameObject::Create("body", root->transform())->transform();
    engine::GameObject::Create("l_arm", body);
    engine::GameObject::Create("r_arm", body);
    auto* anim = root->AddComponent<engine::Animation>();
    anim->AddClip(idle);
    anim->AddClip(reaction);
    engine::AnimationState* b = anim->AddClip(blink);
    // A layer apart from the two body clips, set before Play below, so the blink runs beside them
    // and takes no share of their weight.
    b->layer = 5;
    b->AddMixingTransform(head->Find("l_eyeball"));
    b->AddMixingTransform(head->Find("r_eyeball"));
    anim->Play("idle");
    anim->Blend("reaction1", 0.5f, 0.0f);
    // Idle drops to 0.5 to match the 0.5 that reaction1 was just blended to with no fade, so both
    // are evaluated every frame.
    anim->GetState("idle")->weight = 0.5f;
    anim->Play("blink");
    return root;
}

void BM_Animate100CharactersThreeBlendedClips(benchmark::State& state) {
    engine::HeadlessHarness harness;
    auto idle = BodyClip("idle", 0.05f, 2.0f);
    auto reaction = BodyClip("reaction1", 0.1f, 1.3f);
    auto blink = Blink();
    for (int i = 0; i < 100; ++i)
        Character(i, idle, reaction, blink);
    harness.Step(3);  // past Start; every clip bound
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        // Calls the clip player directly instead of stepping the harness, which keeps the rest of
        // the frame loop out of the timing.
        engine::Animation::UpdateAll(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        double(bench::AllocationCount() - before) / double(frames ? frames : 1);
}
BENCHMARK(BM_Animate100CharactersThreeBlendedClips)->Unit(benchmark::kMicrosecond);

}  // namespace
