// The flash on its own: its white, its fade, its pause and the dimming it holds.
#include <gtest/gtest.h>

#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "game/photobooth/flash.h"

namespace {

TEST(FlashTest, RunsWhiteFadePauseDimAndRemovesItselfOnceTheDimmingIsLifted) {
    engine::HeadlessHarness harness(0.01f);
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    auto* flash = camera->AddComponent<game::Flash>();
    flash->flash();
    flash->removeFlash();  // the photo is taken at once: the white holds its shortest time
    struct Phase {
        float seconds;
        float alpha;  // what the last frame of the phase drew; -1 nothing
    };
    // 0.1 white in, 0.5 held, 1.25 fading (half way at 1.2 s), 1 s of nothing, 0.5 s dimming in,
    // then held.
    const Phase phases[] = {{0.1f, 1.0f},  {0.5f, 1.0f},   {0.6f, 0.52f},
                            {1.2f, -1.0f}, {0.95f, -2.0f}, {2.0f, 0.5f}};
    for (const Phase& p : phases) {
        harness.StepSeconds(p.seconds);
        if (p.alpha >= -1.0f) {
            EXPECT_NEAR(flash->lastAlpha(), p.alpha, 0.02f) << p.seconds;
        }
    }
    EXPECT_EQ(flash->lastColor(), engine::Color::Black());
    flash->removeBlack();
    harness.StepSeconds(0.3f);
    ASSERT_EQ(camera->GetComponent<game::Flash>(), flash);
    EXPECT_NEAR(flash->lastAlpha(), 0.2f, 0.03f) << "the dimming lifts over half a second";
    harness.StepSeconds(0.3f);
    EXPECT_EQ(camera->GetComponent<game::Flash>(), nullptr);
}

}  // namespace
