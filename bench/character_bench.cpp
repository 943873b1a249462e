// Building a customer: what the portrait screen pays five times and the salon once. Separately,
// a steady frame of one character playing an idle (the clip player posing
// about fifty channels; no allocation expected).
#include <benchmark/benchmark.h>

#include "content/characters/register_characters.h"
#include "content/hair/hair_material.h"
#include "engine/animation/animation.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "step_frames.h"

namespace {

void BM_InstantiateCharacter(benchmark::State& state) {
    engine::HeadlessHarness harness;
    content::HairMaterial::Register();
    content::RegisterCharacters();
    engine::Resources::Load<engine::Material>(content::HairMaterial::kPath);  // atlas made once
    const auto names = content::CharacterNames();
    std::size_t i = 0;
    for (auto _ : state) {
        auto prefab = engine::Resources::Load<engine::Prefab>("Characters/" +
                                                              std::string(names[i % names.size()]));
        engine::GameObject* go = engine::Instantiate(prefab);
        benchmark::DoNotOptimize(go);
        engine::DestroyImmediate(go);
        ++i;
    }
}
BENCHMARK(BM_InstantiateCharacter)->Unit(benchmark::kMillisecond);

void BM_IdleCharacterFrame(benchmark::State& state) {
    engine::HeadlessHarness harness;
    content::HairMaterial::Register();
    content::RegisterCharacters();
    auto* go = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Characters/Pako"));
    harness.StepSeconds(1.5f);  // past "enter"
    go->GetComponent<engine::Animation>()->CrossFade("idle2", 0.8f);
    bench::StepFramesCountingAllocations(state, harness);
}
BENCHMARK(BM_IdleCharacterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
