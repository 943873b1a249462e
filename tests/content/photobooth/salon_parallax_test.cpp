// The room's parallax offset under scripted mouse positions: bounded, eased, at rest without
// input, and still while a finger is down.
#include "content/photobooth/salon_parallax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using content::SalonParallax;
using engine::Vector2;

constexpr float kDt = 1.0f / 60.0f;

TEST(SalonParallaxTest, FollowsTheMouseEasedAndNeverBeyondTheUnitDisc) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector2 mouse, settlesAt;
    } cases[] = {
        {{1.0f, 0.0f}, {1.0f, 0.0f}},          {{-0.5f, 0.25f}, {-0.5f, 0.25f}},
        {{1.0f, 1.0f}, {0.7071f, 0.7071f}},     // a corner leans as far as an edge
        {{40.0f, -3.0f}, {0.7071f, -0.7071f}},  // far outside the window: clamped, then the disc
        {{nan, 0.5f}, {0.0f, 0.0f}},            // a broken reading counts as none
    };
    for (const Case& c : cases) {
        SalonParallax p;
        Vector2 last = p.offset();
        float largestStep = 0.0f;
        for (int frame = 0; frame < 240; ++frame) {
            p.Step(c.mouse, false, kDt);
            largestStep = std::max(largestStep, glm::length(p.offset() - last));
            last = p.offset();
            ASSERT_LE(glm::length(p.offset()), 1.0f + 1e-5f);
        }
        EXPECT_NEAR(p.offset().x, c.settlesAt.x, 2e-3f) << c.mouse.x;
        EXPECT_NEAR(p.offset().y, c.settlesAt.y, 2e-3f) << c.mouse.y;
        // Eased: no frame moves more than a frame's share of the whole way.
        EXPECT_LE(largestStep, 1.0f - std::exp(-kDt / SalonParallax::kEaseSeconds) + 1e-4f);
        // A few percent of the view (5.2 units tall) at the deepest layer.
        EXPECT_LE(glm::length(p.shift(1.0f)), 0.03f * 5.2f);
    }
}

TEST(SalonParallaxTest, HoldsStillWhileAFingerIsDownAndGoesHomeWithoutInput) {
    SalonParallax p;
    for (int i = 0; i < 30; ++i)
        p.Step(Vector2(1.0f, 0.0f), false, kDt);
    const Vector2 held = p.offset();
    ASSERT_GT(held.x, 0.3f);
    for (int i = 0; i < 60; ++i)
        p.Step(Vector2(-1.0f, -1.0f), true, kDt);  // styling
    EXPECT_EQ(p.offset(), held);
    p.Step(Vector2(-1.0f, 0.0f), false, kDt);  // the finger lifts: it moves on from there
    EXPECT_LT(p.offset().x, held.x);
    EXPECT_GT(p.offset().x, held.x - 0.1f);
    for (int i = 0; i < 300; ++i)
        p.Step(std::nullopt, false, kDt);
    EXPECT_LT(glm::length(p.offset()), 1e-3f);
    // A hitch of a whole second still only closes the gap, never overshoots it.
    p.Step(Vector2(1.0f, 0.0f), false, 1.0f);
    EXPECT_GT(p.offset().x, 0.0f);
    EXPECT_LT(p.offset().x, 1.0f);
}

}  // namespace
