// Fifty accessories placed on a 60-strand head that sways every frame: each follows its drawn
// point and turns with its strand after all updates, and the box gives them their depths. Run
// with 0 accessories for the frame without them; the difference is the accessories' cost.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "content/accessories/accessory_catalog.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "game/accessories/accessories.h"
#include "game/accessories/accessory.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "hanging_head.h"
#include "step_frames.h"

namespace {

using engine::GameObject;

// Sways every strand's tip a little further each frame, so every accessory has to move.
struct Sway : engine::Component {
    game::CharacterHolder* holder = nullptr;
    int frame = 0;
    void Update() override {
        const float x = 0.08f * std::sin(0.1f * float(++frame));
        for (auto& ref : holder->hairs) {
            game::Hair* h = ref.Get();
            h->p[3].x = x;
            h->UpdatePositions();
        }
    }
};

void BM_PlacedAccessoriesFollowingTheirStrands(benchmark::State& state) {
    engine::HeadlessHarness harness;
    content::RegisterAccessories();
    game::CharacterHolder* holder = bench::MakeHangingHead();
    GameObject::Create("Sway")->AddComponent<Sway>()->holder = holder;
    auto* box = GameObject::Create("AccessoryBox")->AddComponent<game::Accessories>();
    const auto names = content::AccessoryNames();
    for (int i = 0; i < int(state.range(0)); ++i) {
        GameObject* g = engine::Instantiate(engine::Resources::Load<engine::Prefab>(
            "Accessories/" + std::string(names[std::size_t(i) % 9])));  // the hair ones
        game::Hair* h = holder->hairs[std::size_t(i * 7) % holder->hairs.size()].Get();
        const auto& point = h->customLineRenderer->m_Points[std::size_t(4 + i % 12)].position;
        g->transform()->SetPosition(h->transform()->TransformPoint(point));
        auto* a = g->AddComponent<game::Accessory>();
        a->parentGroup = box;
        a->InstallInHair(h);
        box->spawnedAccessories.emplace_back(g);
    }
    harness.Step(3);
    bench::StepFramesCountingAllocations(state, harness);
}
BENCHMARK(BM_PlacedAccessoriesFollowingTheirStrands)
    ->Arg(0)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
