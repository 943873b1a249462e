// Foam on the strands: one bubble per ribbon point and four per strand at most, the squelch only
// with a new bubble, bubbles riding on their point (back hair further back), a removal that runs
// once and hands the bubble back to the pool, and a plane painted on at most four colours.
#include "game/tools/tool_shampoo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/salon/custom_line_renderer.h"
#include "game/tools/shampoo_particle.h"
#include "tests/game/tools/wash_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::Hair;
using game::ShampooParticle;

struct ToolShampooTest : ::testing::Test, wash_test::WashFixture {
    ToolShampooTest() {
        shampoo.Initialize();
        shampoo.c = holder;
    }
    // One stroke frame with the finger on a point of the strand's frame.
    void FoamAt(Hair& h, Vector2 local) {
        const Vector3 f = Finger(h, local);
        shampoo.Action(f, f, 1.0f / 60.0f);
    }
    game::ToolShampoo shampoo;
};

TEST_F(ToolShampooTest, BubblesNeverStackNeverPassFourAndOnlyNewOnesSquelch) {
    Hair& h = hair();
    HangStraight(h, 1.2f);
    h.UpdatePositions();
    FoamAt(h, h.p[1] + Vector2(0.05f, 0.0f));
    ASSERT_EQ(h.shampooParticles.size(), 1u);
    EXPECT_EQ(h.shampooParticles[0]->pointIndex, 1 * 18 / 4);
    EXPECT_EQ(h.shampooFactor, game::ToolShampoo::kFoamedFactor);
    EXPECT_TRUE(ManagerPlays("shampoo_action"));

    // The squelch ends; the same spot again bounces the bubble, silently.
    harness.StepSeconds(0.5f);
    ASSERT_FALSE(ManagerPlays("shampoo_action"));
    FoamAt(h, h.p[1]);
    EXPECT_EQ(h.shampooParticles.size(), 1u);
    EXPECT_TRUE(h.shampooParticles[0]->plane()->GetComponent<engine::Animation>()->IsPlaying(
        ShampooParticle::kBounceClip));
    EXPECT_FALSE(ManagerPlays("shampoo_action"));

    // A long stroke over every point, again and again: one bubble on each of the four.
    for (int pass = 0; pass < 5; ++pass)
        for (int i = 0; i < 4; ++i)
            FoamAt(h, h.p[std::size_t(i)]);
    ASSERT_EQ(h.shampooParticles.size(), 4u);
    std::vector<int> points;
    for (auto& b : h.shampooParticles)
        points.push_back(b->pointIndex);
    EXPECT_EQ(points, (std::vector<int>{4, 0, 9, 13}));
    // Out of reach (0.15 from every control point): nothing.
    Hair& other = beard();
    HangStraight(other, 1.0f);
    const std::size_t had = other.shampooParticles.size();
    EXPECT_FALSE(shampoo.Shampoo(Finger(other, other.p[2] + Vector2(0.16f, 0.0f)), other));
    EXPECT_EQ(other.shampooParticles.size(), had);
}

TEST_F(ToolShampooTest, ScrubbingPilesTheLatherUpAndBubblesAreSizedForTheHeadAsDrawn) {
    Hair& h = hair();
    HangStraight(h, 1.2f);
    engine::Random::Seed(7);
    FoamAt(h, h.p[2]);
    ASSERT_EQ(h.shampooParticles.size(), 1u);
    ShampooParticle* bubble = h.shampooParticles[0].Get();
    const float first = bubble->transform()->localScale().x;
    for (int scrub = 0; scrub < 3; ++scrub)
        FoamAt(h, h.p[2]);
    const float grown = bubble->transform()->localScale().x;
    EXPECT_NEAR(grown, first * std::pow(ShampooParticle::kSwellStep, 3.0f), 1e-4f);
    for (int scrub = 0; scrub < 30; ++scrub)
        FoamAt(h, h.p[2]);
    EXPECT_NEAR(bubble->transform()->localScale().x, first * ShampooParticle::kMaxSwell, 1e-4f)
        << "it piles up so far and no further";

    // The same bubble on a strand drawn 1.6 times larger is 1.6 times larger.
    Hair& big = beard();
    HangStraight(big, 1.2f);
    big.transform()->SetLocalScale(engine::Vector3(1.6f, 1.6f, 1.0f));
    engine::Random::Seed(7);
    FoamAt(big, big.p[2]);
    ASSERT_FALSE(big.shampooParticles.empty());
    const float perUnit = first / h.transform()->lossyScale().y;
    EXPECT_NEAR(big.shampooParticles.back()->transform()->localScale().x,
                perUnit * big.transform()->lossyScale().y, 1e-4f);
    EXPECT_GT(big.transform()->lossyScale().y, 1.5f * h.transform()->lossyScale().y);
}

TEST_F(ToolShampooTest, BubblesRideOnTheirPointAndBackHairBubblesSitFurtherBack) {
    Hair& front = hair();
    Hair& back = beard();
    back.isBackHair = true;
    for (Hair* h : {&front, &back}) {
        HangStraight(*h, 1.0f);
        h->UpdatePositions();
        shampoo.Shampoo(Finger(*h, h->p[2]), *h);
        ASSERT_EQ(h->shampooParticles.size(), 1u);
    }
    harness.Step(1);
    ShampooParticle* f = front.shampooParticles[0].Get();
    ShampooParticle* b = back.shampooParticles[0].Get();
    const Vector3 onStrand = front.transform()->TransformPoint(
        front.customLineRenderer->m_Points[std::size_t(f->pointIndex)].position);
    const Vector3 at = f->plane()->transform()->position();
    EXPECT_NEAR(at.x, onStrand.x, 1e-5f);
    EXPECT_NEAR(at.y, onStrand.y, 1e-5f);
    EXPECT_NEAR(at.z, 0.09f + f->zOffset, 1e-6f);
    EXPECT_NEAR(b->plane()->transform()->position().z, 0.09f - 0.13f + b->zOffset, 1e-6f);
    EXPECT_GE(f->zOffset, 0.009f);
    EXPECT_LE(f->zOffset, 0.0091f);

    // The strand moves on: the bubble follows it after the frame's updates.
    front.p[2] += Vector2(0.2f, 0.0f);
    front.UpdatePositions();
    harness.Step(1);
    const Vector3 moved = front.transform()->TransformPoint(
        front.customLineRenderer->m_Points[std::size_t(f->pointIndex)].position);
    EXPECT_NEAR(f->plane()->transform()->position().x, moved.x, 1e-5f);
}

TEST_F(ToolShampooTest, KillRunsOnceAndTheBubbleGoesBackToThePoolForTheNextFoam) {
    Hair& h = hair();
    HangStraight(h, 1.0f);
    h.UpdatePositions();
    shampoo.Shampoo(Finger(h, h.p[1]), h);
    ShampooParticle* bubble = h.shampooParticles[0].Get();
    engine::GameObject* bubbleObject = bubble->gameObject();
    const int pooled = ShampooParticle::PooledCount();

    // Foam stays while the strand is foamed, whoever asks.
    h.RemoveShampoo();
    EXPECT_EQ(h.shampooParticles.size(), 1u);
    h.shampooFactor = -0.1f;
    h.RemoveShampoo();
    EXPECT_TRUE(h.shampooParticles.empty());
    EXPECT_TRUE(bubble->willBeKilled);
    bubble->Kill();  // a second time: nothing more
    harness.StepSeconds(0.3f);
    EXPECT_FALSE(bubble->killed);
    harness.StepSeconds(0.6f);  // at most 0.5 s of wait and 0.35 s of shrinking
    EXPECT_TRUE(bubble->killed);
    EXPECT_FALSE(bubbleObject->activeSelf());
    EXPECT_EQ(ShampooParticle::PooledCount(), pooled + 1);

    // The next foam takes it out again, fresh.
    h.shampooFactor = 0.0f;
    shampoo.Shampoo(Finger(h, h.p[3]), h);
    ASSERT_EQ(h.shampooParticles.size(), 1u);
    EXPECT_EQ(h.shampooParticles[0].Get(), bubble);
    EXPECT_TRUE(bubbleObject->activeSelf());
    EXPECT_FALSE(bubble->killed);
    EXPECT_FALSE(bubble->willBeKilled);
    EXPECT_EQ(bubble->plane()->transform()->localScale(), Vector3(1.0f));
    EXPECT_EQ(ShampooParticle::PooledCount(), pooled);
}

TEST_F(ToolShampooTest, ADyingBubbleWhoseStrandIsGoneStaysPut) {
    Hair& h = hair();
    HangStraight(h, 1.0f);
    h.UpdatePositions();
    shampoo.Shampoo(Finger(h, h.p[2]), h);
    engine::Ref<ShampooParticle> bubble = h.shampooParticles[0];
    harness.Step(1);
    const Vector3 at = bubble->plane()->transform()->position();
    bubble->Kill();
    engine::Destroy(h.gameObject());
    harness.Step(3);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->plane()->transform()->position(), at);
    harness.StepSeconds(1.0f);
    EXPECT_TRUE(bubble->killed);
}

TEST_F(ToolShampooTest, PaintTintsAtMostFourColoursTowardsAPastel) {
    Hair& h = hair();
    HangStraight(h, 1.0f);
    h.UpdatePositions();
    shampoo.Shampoo(Finger(h, h.p[1]), h);
    ShampooParticle* bubble = h.shampooParticles[0].Get();
    engine::Mesh& mesh = *bubble->plane()->GetComponent<engine::MeshFilter>()->mesh;
    ASSERT_GE(mesh.colors32.size(), 4u);
    const engine::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    for (int i = 0; i < 80; ++i)
        bubble->Paint(red);
    // Converged on red lerped 0.7 to white, within the 8-bit steps of a tenth of the way.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(mesh.colors32[i].r, 255, 5);
        EXPECT_NEAR(mesh.colors32[i].g, 178, 5);
        EXPECT_NEAR(mesh.colors32[i].b, 178, 5);
    }

    // A plane with fewer colours than four: only those are painted, nothing is read past them.
    engine::Resources::RegisterPrefab(ShampooParticle::kPlanePath, [] {
        engine::GameObject* g = engine::GameObject::Create("ShampooPlane");
        auto m = std::make_shared<engine::Mesh>();
        m->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        m->colors32 = {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
        m->triangles = {0, 1, 2};
        g->AddComponent<engine::MeshFilter>()->mesh = m;
        g->AddComponent<engine::MeshRenderer>();
        return g;
    });
    Hair& b = beard();
    HangStraight(b, 1.0f);
    b.UpdatePositions();
    // Past the pool: a bubble made fresh from the three-colour plane.
    ShampooParticle* small =
        engine::GameObject::Create("BubbleHolder")->AddComponent<ShampooParticle>();
    ASSERT_NE(small->plane(), nullptr);
    small->Paint(red);
    const auto& three = small->plane()->GetComponent<engine::MeshFilter>()->mesh->colors32;
    ASSERT_EQ(three.size(), 3u);
    EXPECT_LT(three[2].g, 255);
}

TEST_F(ToolShampooTest, FoamedHairLetsBubblesRiseAndPopAndWetHairDrips) {
    holder->SetEnabled(false);  // its random picks would release bubbles of their own
    Hair& h = hair();
    HangStraight(h, 1.2f);
    h.UpdatePositions();
    shampoo.Shampoo(Finger(h, h.p[2]), h);
    harness.Step(1);
    h.PlayShampooParticle();
    engine::GameObject* rising = engine::GameObject::Find("ShampooBubbleParticle");
    ASSERT_NE(rising, nullptr);
    const Vector3 plane = h.shampooParticles[0]->plane()->transform()->position();
    EXPECT_LT(glm::distance(rising->transform()->position(), plane), 1e-4f);
    harness.StepSeconds(2.05f);
    EXPECT_EQ(engine::GameObject::Find("ShampooBubbleParticle"), nullptr);
    EXPECT_TRUE(ManagerPlays("shampoo_bubble_0")) << "the pop, through the sound manager";

    // A back strand makes no bubbles; a soaked front strand drips from its tip.
    Hair& b = beard();
    b.isBackHair = true;
    shampoo.Shampoo(Finger(b, b.p[1]), b);
    b.PlayShampooParticle();
    EXPECT_EQ(engine::GameObject::Find("ShampooBubbleParticle"), nullptr);
    h.wetFactor = 0.4f;
    h.UpdateWetParticle();
    engine::GameObject* drip = engine::GameObject::Find("DripDropFromHair");
    ASSERT_NE(drip, nullptr);
    EXPECT_EQ(drip->transform()->parent(),
              engine::GameObject::Find("BubbleParticlesHolder")->transform());
}

}  // namespace
