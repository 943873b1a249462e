// The drying tools: the towel's grab radii and that it dries only what it grabs, and the
// blow-dryer's first-frame foam removal, its push of 6 dt / d, its air aimed at the head, its
// motor stopping at once, and strand points that stay finite wherever the finger goes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "game/salon/custom_line_renderer.h"
#include "game/tools/tool_blowdry.h"
#include "game/tools/tool_shampoo.h"
#include "game/tools/tool_towel.h"
#include "tests/game/tools/wash_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::Hair;

// Scene objects come first and one frame is stepped before the tools are fetched from the holder.
// towel and dryer are borrowed from that table, while shampoo belongs to the fixture, so its c is
// set by hand before Foam uses it.
struct DryingTest : ::testing::Test, wash_test::WashFixture {
    DryingTest() {
        head = GameObject::Create("HeadCollider");
        head->transform()->SetPosition({0.0f, 0.8f, 0.0f});
        // With size 1.35 around y 0.8 the box spans x -0.675 to 0.675 and y 0.125 to 1.475. The
        // near-head point (0.1, 0.9) used further down is inside it, the point (0.9, -0.6) is not.
        head->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(1.35f, 1.35f, 0.4f));
        // Neither system starts by itself, so a later isPlaying() tells of the dryer's own doing.
        for (const char* name : {"BlowdryParticle", "BlowdryParticle2"})
            GameObject::Create(name)->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
        harness.Step(1);  // the holder starts and builds its table
        towel = holder->toolImplementation(game::kTowel);
        dryer = dynamic_cast<game::ToolBlowdry*>(holder->toolImplementation(game::kBlowDry));
        shampoo.c = holder;
    }
    // Leaves the strand hanging straight with exactly one foam particle, so that a later empty()
    // proves a removal. A failed ASSERT returns from Foam only; the calling test runs on.
    void Foam(Hair& h) {
        HangStraight(h, 1.0f);
        h.UpdatePositions();
        shampoo.Shampoo(Finger(h, h.p[1]), h);
        ASSERT_EQ(h.shampooParticles.size(), 1u);
    }
    static bool Finite(const Hair& h) {
        for (const Vector2& p : h.p)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        return true;
    }

    GameObject* head = nullptr;
    game::ToolImplementation* towel = nullptr;
    game::ToolBlowdry* dryer = nullptr;
    game::ToolShampoo shampoo;
};

// Each pair of cases straddles a radius by 0.01: 0.1 for a free strand, 0.4 for one already held.
// The free 0.11 case is repeated at double length to show that the radius does not scale with it.
TEST_F(DryingTest, TheTowelGrabsWithinItsRadiiWhateverTheLengthAndDriesOnlyWhatItGrabs) {
    auto& t = dynamic_cast<game::ToolTowel&>(*towel);
    struct Case {
        const char* what;
        float length;
        bool held;
        float offset;
        bool grabbed;
    };
    const Case cases[] = {
        {"free, inside 0.1", 1.0f, false, 0.09f, true},
        {"free, outside 0.1", 1.0f, false, 0.11f, false},
        {"long hair is not easier to catch", 2.0f, false, 0.11f, false},
        {"held, inside 0.4", 1.0f, true, 0.39f, true},
        {"held, outside 0.4", 1.0f, true, 0.41f, false},
    };
    const float dt = 0.1f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hair& h = hair();
        HangStraight(h, c.length);
        // The flag is input and result: it picks the radius for this frame, and Comb then rewrites
        // it. A held strand 0.41 away is therefore let go.
        h.wasGrabbedLastFrame = c.held;
        h.wetFactor = 0.3f;
        h.UpdateColors();
        // Beside p[2], away from the others.
        const Vector3 f = Finger(h, h.p[2] + Vector2(c.offset, 0.0f));
        // The finger's two positions are the same, so only the grab and the drying are tested, not
        // a pull.
        EXPECT_EQ(t.Comb(f, f, dt, h), c.grabbed);
        // Drying is 0.12 a second: a grabbed strand goes from 0.3 to 0.288 in this 0.1 s frame, a
        // missed one keeps 0.3.
        EXPECT_NEAR(h.wetFactor, c.grabbed ? 0.3f - 0.12f * dt : 0.3f, 1e-6f);
        EXPECT_EQ(h.wasGrabbedLastFrame, c.grabbed);
    }

    // A shaved strand is dried and loses its foam, but is not moved.
    Hair& h = hair();
    Foam(h);
    h.isShaved = true;
    h.wetFactor = 0.3f;
    // Copied after Foam has laid the strand out, so the comparison covers Comb alone.
    const auto points = h.p;
    // The stroke starts on p[1] and ends 0.05 beside it, within the free radius of 0.1, so the
    // grab must succeed even though the points stay equal.
    const Vector3 from = Finger(h, h.p[1]), to = Finger(h, h.p[1] + Vector2(0.05f, 0.0f));
    EXPECT_TRUE(t.Comb(to, from, dt, h));
    EXPECT_EQ(h.p, points);
    EXPECT_LT(h.wetFactor, 0.3f);
    EXPECT_TRUE(h.shampooParticles.empty());
}

TEST_F(DryingTest, TheBlowDryerTakesAllTheFoamInItsFirstFrameWhereverItPoints) {
    Foam(hair());
    Foam(beard());
    const Vector3 farAway{30.0f, -20.0f, 0.0f};
    // One frame with an unmoving finger, far from both strands, has to clear the hair and the
    // beard alike.
    dryer->Action(farAway, farAway, 1.0f / 60.0f);
    EXPECT_TRUE(hair().shampooParticles.empty());
    EXPECT_TRUE(beard().shampooParticles.empty());
    // The factor ends below zero, not at zero.
    EXPECT_FLOAT_EQ(hair().shampooFactor, -0.1f);
}

// With d 0.5 and dt 0.02 the push is 6 * 0.02 / 0.5 = 0.24. The blow point is to the right of the
// tip and level with it, so the tip moves 0.24 left and keeps its y. Wetness falls by 0.8 * 0.02,
// from 0.4 to 0.384.
TEST_F(DryingTest, APointIsBlownAwaySixDtOverItsDistanceAndDriedFast) {
    Hair& h = hair();
    HangStraight(h, 4.0f, 0.3f);  // segments well under length / 4: nothing pulls them back
    h.wetFactor = 0.4f;
    const Vector2 tip = h.p[3];
    const float d = 0.5f, dt = 0.02f;
    dryer->Blowdry(Finger(h, tip + Vector2(d, 0.0f)), h, dt);
    EXPECT_NEAR(h.p[3].x, tip.x - 6.0f * dt / d, 1e-4f) << "away from the blow point";
    EXPECT_NEAR(h.p[3].y, tip.y, 1e-4f);
    EXPECT_NEAR(h.wetFactor, 0.4f - 0.8f * dt, 1e-6f);
    EXPECT_EQ(h.p[0], Vector2(0.0f)) << "the root stays";
}

// The push divides by the distance, so a finger exactly on a point would mean a division by zero,
// and a tiny distance an enormous push: 3 / 1.4e-6, about two million units, in the stall case.
// The strand has to stay finite through both.
TEST_F(DryingTest, NoFingerEverMakesAStrandPointNonFinite) {
    Hair& h = hair();
    struct Case {
        const char* what;
        int onPoint;  // the blow point sits exactly on this control point
        Vector2 nudge;
        float dt;
    };
    const Case cases[] = {
        {"on the tip", 3, {0.0f, 0.0f}, 1.0f / 60.0f},
        {"on the middle", 2, {0.0f, 0.0f}, 1.0f / 60.0f},
        {"a hair's breadth off", 1, {1e-7f, 0.0f}, 1.0f / 60.0f},
        {"after a long stall", 3, {1e-6f, 1e-6f}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HangStraight(h, 1.2f);
        dryer->Blowdry(Finger(h, h.p[std::size_t(c.onPoint)] + c.nudge), h, c.dt);
        EXPECT_TRUE(Finite(h));
        // The drawn line's points are checked as well as the control points.
        for (const auto& point : h.customLineRenderer->m_Points)
            ASSERT_TRUE(std::isfinite(point.position.x) && std::isfinite(point.position.y));
    }
    // A whole stroke that keeps landing on the strand.
    HangStraight(h, 1.2f);
    // Two seconds of frames without laying the strand out again, so errors could build up. The
    // finger is recomputed from the current p[1], p[2] and p[3] in turn and follows the strand as
    // it is blown about.
    for (int i = 0; i < 120; ++i) {
        const Vector3 f = Finger(h, h.p[std::size_t(1 + i % 3)]);
        dryer->Action(f, f, 1.0f / 60.0f);
        ASSERT_TRUE(Finite(h)) << "frame " << i;
    }
}

TEST_F(DryingTest, TheAirAimsAtTheHeadHarderRightAtItAndTheMotorStopsAtOnce) {
    auto* air = GameObject::Find("BlowdryParticle")->GetComponent<engine::ParticleSystem>();
    auto* wisps = GameObject::Find("BlowdryParticle2")->GetComponent<engine::ParticleSystem>();
    const Vector3 headAt = head->transform()->position();

    // Away from the head: 8 a second, aimed exactly at its centre.
    const Vector3 below{0.9f, -0.6f, 0.0f};
    dryer->PositionParticleSystems(below);
    EXPECT_EQ(air->emissionRate, game::ToolBlowdry::kAwayRate);
    EXPECT_TRUE(air->isPlaying() && wisps->isPlaying());
    // The emitter takes the finger's x and y, but its own depth of 0.3.
    EXPECT_EQ(air->transform()->position(), Vector3(below.x, below.y, 0.3f));
    const Vector3 along = air->transform()->TransformDirection({0.0f, 0.0f, 1.0f});
    // The aim ignores depth: from (0.9, -0.6) to (0, 0.8) is (-0.9, 1.4), normalized about (-0.54,
    // 0.84). A dot product above 0.9999 allows less than one degree of error.
    const Vector3 toHead = glm::normalize(Vector3(headAt.x - below.x, headAt.y - below.y, 0.0f));
    EXPECT_GT(glm::dot(along, toHead), 0.9999f);
    EXPECT_NEAR(along.z, 0.0f, 1e-5f);

    // Right at the head: 20 a second, and the aim plays about.
    const Vector3 atHead = headAt + Vector3(0.1f, 0.1f, 0.0f);
    // Only the rate is checked here, because the direction varies close to the head.
    dryer->PositionParticleSystems(atHead);
    EXPECT_EQ(air->emissionRate, game::ToolBlowdry::kNearHeadRate);

    game::SharedGameState::Instance().setActiveTool(game::kBlowDry);
    dryer->Action(below, below, 1.0f / 60.0f);
    // Sound and offset are confirmed as active first; otherwise the checks after touchUp() could
    // pass without anything having stopped. No frame is stepped in between, so a fading sound
    // would still be playing.
    ASSERT_TRUE(sounds->blowDry->isPlaying());
    EXPECT_NE(dryer->positionOffset, Vector3(0.0f));
    holder->touchUp();
    EXPECT_FALSE(sounds->blowDry->isPlaying()) << "stopped, not faded";
    EXPECT_EQ(dryer->positionOffset, Vector3(0.0f));
    EXPECT_FALSE(air->isPlaying());
}

}  // namespace
