// The shower: water by horizontal distance only, shaved strands rinsed but left alone, the tool
// put away after every use, the swing-back whoosh only from a swinging head, a hose that freezes
// 5 s after the last touch, and a spring that swings the same at 30, 60 and 144 frames a second.
#include "game/tools/tool_shower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/runtime/headless_harness.h"
#include "game/tools/shampoo_particle.h"
#include "game/tools/shower_handle.h"
#include "game/tools/tool.h"
#include "game/tools/tool_shampoo.h"
#include "tests/game/tools/wash_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::Hair;
using game::ShowerHandle;

// A shower head hanging at rest at `at`, with its hose, as the salon builds it.
ShowerHandle* MakeShowerHead(Vector3 at) {
    GameObject* g = GameObject::Create("ShowerHandle");
    g->transform()->SetPosition(at);
    g->AddComponent<game::Tool>()->toolId = game::kShower;
    GameObject* hose = GameObject::Create("Hose");
    hose->AddComponent<engine::LineRenderer>();
    auto* handle = g->AddComponent<ShowerHandle>();
    handle->lineRendererHolder = hose;
    auto* jet =
        GameObject::Create("WaterJet", g->transform())->AddComponent<engine::ParticleSystem>();
    jet->playOnAwake = false;
    jet->emissionRate = 30.0f;
    handle->particleSystems[0] = jet;
    const float sag = handle->mass * ShowerHandle::kGravity / handle->k;
    handle->springFixedPosition = {0.0f, at.y + handle->R + sag, at.z};
    return handle;
}

struct ToolShowerTest : ::testing::Test, wash_test::WashFixture {
    ToolShowerTest() {
        shower.c = holder;
        shower.Initialize();
    }
    game::ToolShower shower;
};

TEST_F(ToolShowerTest, WaterWetsByHorizontalDistanceOnlyAndNeverTheRoot) {
    struct Case {
        const char* what;
        float across;  // finger x from p[2]'s world x
        float height;  // finger y, far from the strand
        int wetPoints;
    };
    const Case cases[] = {
        {"just inside, far above", 0.19f, 40.0f, 1},
        {"just inside, far below", -0.19f, -40.0f, 1},
        {"just outside", 0.21f, 0.0f, 0},
    };
    const float dt = 0.1f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hair& h = hair();
        HangStraight(h, 1.2f, 0.3f);
        // Lay the strand out sideways so each point has an x of its own, 0.5 apart.
        for (int i = 0; i < 4; ++i)
            h.p[std::size_t(i)] = {0.5f * float(i), 0.0f};
        h.wetFactor = 0.0f;
        h.goDownFramesLeft = 0;
        const Vector3 p2 = h.transform()->TransformPoint(Vector3(h.p[2], 0.0f));
        const Vector2 before = h.p[2];
        shower.Shower({p2.x + c.across, c.height, 0.0f}, dt, h);
        EXPECT_NEAR(h.wetFactor, 0.048f * dt * float(c.wetPoints), 1e-6f);
        EXPECT_EQ(h.goDownFramesLeft, c.wetPoints ? 10 : 0);
        if (c.wetPoints) {
            const Vector3 after = h.transform()->TransformPoint(Vector3(h.p[2], 0.0f));
            EXPECT_LT(after.y, p2.y) << "pulled down";
        } else {
            EXPECT_EQ(h.p[2], before);
        }
    }
    // Under the root only: the root is never touched, so nothing happens.
    Hair& h = hair();
    HangStraight(h, 1.2f);
    for (int i = 1; i < 4; ++i)
        h.p[std::size_t(i)] = {0.5f * float(i), 0.0f};
    h.wetFactor = 0.0f;
    const Vector3 root = h.transform()->position();
    shower.Shower({root.x - 0.1f, root.y, 0.0f}, dt, h);
    EXPECT_EQ(h.wetFactor, 0.0f);
}

TEST_F(ToolShowerTest, AShavedStrandUnderTheWaterIsRinsedButNotWettedOrMoved) {
    Hair& h = hair();
    HangStraight(h, 1.2f);  // segments at length / 4: the settling after the rinse keeps them
    h.UpdatePositions();
    game::ToolShampoo shampoo;
    shampoo.c = holder;
    shampoo.Shampoo(Finger(h, h.p[1]), h);
    ASSERT_EQ(h.shampooParticles.size(), 1u);
    h.isShaved = true;
    const auto points = h.p;
    shower.Shower(Finger(h, h.p[2]), 0.1f, h);
    EXPECT_EQ(h.p, points);
    EXPECT_EQ(h.wetFactor, 0.0f);
    EXPECT_EQ(h.goDownFramesLeft, 0);
    EXPECT_FLOAT_EQ(h.shampooFactor, -0.1f);
    EXPECT_TRUE(h.shampooParticles.empty()) << "the foam is rinsed off all the same";
}

TEST_F(ToolShowerTest, LiftingTheFingerPutsTheShowerAwayWithOneWhooshOnlyWhenSwinging) {
    ShowerHandle* head = MakeShowerHead({2.0f, -1.6f, 0.7f});
    harness.Step(2);  // the hanging head starts at rest
    game::SharedGameState::Instance().setActiveTool(game::kShower);
    harness.Step(60);
    ASSERT_TRUE(head->isResting);

    // A touch that never moved the head: put away, silently.
    head->SetActive();
    holder->touchUp();
    EXPECT_EQ(game::SharedGameState::Instance().activeTool(), game::kNoTool);
    EXPECT_FALSE(head->isActive);
    EXPECT_FALSE(ManagerPlays("shower_action3_2"));

    // Carried over the hair and let go: the head swings back with one whoosh.
    game::SharedGameState::Instance().setActiveTool(game::kShower);
    game::ToolImplementation* op = holder->toolImplementation(game::kShower);
    const Vector3 over{0.0f, 0.8f, 0.0f};
    op->Action(over, over, 1.0f / 60.0f);
    EXPECT_TRUE(head->isActive);
    EXPECT_TRUE(sounds->shower->isPlaying());
    EXPECT_TRUE(sounds->showerHitsHead->isPlaying() || !holder->headCollider);
    holder->touchUp();
    EXPECT_EQ(game::SharedGameState::Instance().activeTool(), game::kNoTool);
    EXPECT_FALSE(sounds->shower->isPlaying());
    int whooshes = 0;
    for (const auto& ref : game::SoundManager::SharedInstance().reusableAudioSources())
        if (ref && ref->isPlaying() && ref->clip()->name() == "shower_action3_2") ++whooshes;
    EXPECT_EQ(whooshes, 1) << "putting the tool away calls SetInactive twice";
    engine::ParticleSystem* jet = head->particleSystems[0].Get();
    EXPECT_TRUE(jet->isPlaying()) << "the water in the air falls on";
    EXPECT_EQ(jet->emissionRate, 0.0f);
}

TEST_F(ToolShowerTest, TheHoseKeepsItsLastShapeFiveSecondsAfterTheLastTouch) {
    ShowerHandle* head = MakeShowerHead({2.0f, -1.6f, 0.7f});
    harness.Step(2);
    head->SetActive();
    for (int i = 0; i < 30; ++i)
        head->MoveTo({0.5f, 0.8f, 0.2f});
    EXPECT_TRUE(head->isSnapped);
    head->SetInactive();
    head->StopShower();
    harness.StepSeconds(4.9f);
    EXPECT_TRUE(head->shouldUpdate);
    harness.StepSeconds(0.2f);
    ASSERT_FALSE(head->shouldUpdate);
    engine::LineRenderer* hose = head->lineRenderer.Get();
    ASSERT_NE(hose, nullptr);
    ASSERT_EQ(hose->positionCount(), ShowerHandle::kHoseVertices);
    const Vector3 headAt = head->transform()->position();
    const Vector3 mid = hose->GetPosition(10);
    harness.StepSeconds(2.0f);
    EXPECT_EQ(head->transform()->position(), headAt);
    EXPECT_EQ(hose->GetPosition(10), mid);
}

// The head let go 1.5 units beside its rest and run for `seconds` (a whole number of frames at
// every rate tested) at a frame rate.
Vector3 SwingAt(float hz, float seconds) {
    engine::HeadlessHarness harness(1.0f / hz);
    ShowerHandle* head = MakeShowerHead({0.0f, 0.0f, 0.7f});
    harness.Step(1);
    head->isSnapped = true;
    head->MoveTo({1.5f, 0.5f, 0.2f});
    harness.Step(int(std::lround(seconds * hz)));
    return head->transform()->position();
}

TEST_F(ToolShowerTest, WaterHitsTheHeadOnlyFromAboveIt) {
    GameObject* head = GameObject::Create("HeadCollider");
    head->transform()->SetPosition({0.0f, 0.8f, 0.0f});
    head->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(1.35f, 1.35f, 0.4f));
    holder->headCollider = head;
    EXPECT_TRUE(shower.didHitHead({0.3f, 2.5f, 0.0f})) << "above";
    EXPECT_FALSE(shower.didHitHead({0.9f, 2.5f, 0.0f})) << "beside";
    EXPECT_FALSE(shower.didHitHead({0.3f, -0.5f, 0.0f})) << "below";
}

TEST(ShowerHandleTest, TheSwingLooksTheSameAtThirtySixtyAndAHundredFortyFourHertz) {
    for (float t : {1.0f / 3.0f, 2.0f / 3.0f, 1.5f}) {
        SCOPED_TRACE(t);
        const Vector3 at60 = SwingAt(60.0f, t);
        EXPECT_GT(glm::distance(at60, Vector3(1.5f, 0.5f, 0.7f)), 0.05f) << "it did swing";
        EXPECT_LT(glm::distance(SwingAt(30.0f, t), at60), 1e-3f);
        EXPECT_LT(glm::distance(SwingAt(144.0f, t), at60), 1e-3f);
    }
}

TEST(ShowerHandleTest, AHeadRightOnItsAnchorStaysFinite) {
    engine::HeadlessHarness harness;
    ShowerHandle* head = MakeShowerHead({0.0f, 0.0f, 0.0f});
    harness.Step(1);
    head->transform()->SetPosition(head->springFixedPosition);
    head->velocity = Vector3(0.0f);
    for (int i = 0; i < 10; ++i)
        head->UpdateWire();
    const Vector3 p = head->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_LT(p.y, head->springFixedPosition.y) << "gravity still pulls it down";
}

}  // namespace
