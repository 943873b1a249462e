// Which shader looks a head asks for: a look its strands show and the variant leaves out would
// draw those strands wrong (a wave straight, a coil as a wave), so every frame must name its own.
#include "game/salon/hair_looks.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "game/common/shared_game_state.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"

namespace {

using game::HairLooks;

TEST(HairLooksTest, EachFrameAsksForTheLookThatDrawsIt) {
    engine::HeadlessHarness harness;
    game::SharedGameState::ResetForTests();
    auto* go = engine::GameObject::Create("strand");
    auto* h = go->AddComponent<game::Hair>();
    h->InstallInTarget(go, 1.0f, 0.1f, {}, {}, {}, {}, {}, 0, false, false);
    const std::vector<engine::Ref<game::Hair>> strands{engine::Ref<game::Hair>(h)};
    struct Case {
        int frame;
        bool shaved, invisible;
        int looks;
    };
    const Case cases[] = {
        {0, false, false, 0},
        {game::CustomLineRenderer::kFirstWaveFrame - 1, false, false, 0},
        {game::CustomLineRenderer::kFirstWaveFrame, false, false, HairLooks::kWaves},
        {game::CustomLineRenderer::kFirstCoilFrame - 1, false, false, HairLooks::kWaves},
        {game::CustomLineRenderer::kFirstCoilFrame, false, false, HairLooks::kCoils},
        {63, false, false, HairLooks::kCoils},
        {64, false, false, HairLooks::kFrizz},
        {127, false, false, HairLooks::kFrizz},
        {20, true, false, HairLooks::kStubble},
        {20, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        h->customLineRenderer->index = c.frame;
        h->isShaved = c.shaved;
        h->customLineRenderer->isInvisible = c.invisible;
        EXPECT_EQ(HairLooks::Of(strands), c.looks);
    }
}

}  // namespace
