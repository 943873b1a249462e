#include <gtest/gtest.h>

#include "content/scenes/salon_scene.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"

namespace {

// What the salon makes ahead while the display opens is what its first frame loads: a path
// that drifted from the scene would be made for nothing, and the frame would wait for it again.
TEST(SalonPrefetchTest, TheSalonsFirstFrameTakesEverythingItsPrefetchMade) {
    engine::HeadlessHarness harness(1.0f / 60.0f, 1);
    game::SharedGameState::ResetForTests();
    engine::Input::Reset();
    content::RegisterSalonScene();
    content::PrefetchSalonScene();
    EXPECT_GE(engine::Resources::PrefetchesWaiting(), 3);
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    harness.Step();
    EXPECT_EQ(engine::Resources::PrefetchesWaiting(), 0);
}

}  // namespace
