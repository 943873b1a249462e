/*
 * Checks which colour slots of a strand the paint tool changes, how its spray mist behaves over a
 * stroke, and when foam takes the tint. Strand tests grey the four slots, paint with a finger
 * point given in strand space, and read the result back by hue. The colours reach the tool through
 * the shared game state, which the fixture fills before each test. Strands and foam are painted
 * through Paint directly, while the mist, its sound and the face are driven by Action and ended by
 * SetActive(false).
 */
#include "game/tools/tool_paint.h"

#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "game/tools/shampoo_particle.h"
#include "tests/game/tools/hair_amount_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using game::Hair;
using game::ToolPaint;

// Four saturated hues, one per slot, so a colour that lands in the wrong slot does not pass for
// that slot's own paint.
constexpr Color kRoot{1.0f, 0.0f, 0.0f, 1.0f}, kMid1{0.0f, 1.0f, 0.0f, 1.0f},
    kMid2{0.0f, 0.0f, 1.0f, 1.0f}, kTip{1.0f, 1.0f, 0.0f, 1.0f};

struct ToolPaintTest : ::testing::Test, hair_amount_test::HairAmountFixture {
    ToolPaintTest() {
        // The particle system is not handed to paint; the tests keep this pointer to see what the
        // tool does to it.
        spray = engine::GameObject::Create("SprayColorParticle")
                    ->AddComponent<engine::ParticleSystem>();
        // With no start of its own, isPlaying() can only turn true because a stroke began.
        spray->playOnAwake = false;
        paint.Initialize();
        paint.c = holder;
        game::SharedGameState& state = game::SharedGameState::Instance();
        state.activeColor = kRoot;
        state.activeCenterColor1 = kMid1;
        state.activeCenterColor2 = kMid2;
        state.activeTipColor = kTip;
    }
    // Which of the four slots carry the paint (offsets only brighten, so the hue tells).
    static std::array<bool, 4> Painted(const Hair& h) {
        // Results run from root to tip, matching the order in Case::painted. Each slot needs its
        // own channel above 200 and another below 100, so the 128 grey from Unpaint fails all
        // four, and green in the base slot fails too because its red is low.
        return {h.baseColor.r > 200 && h.baseColor.g<100, h.centerColor1.g> 200 &&
                h.centerColor1.r<100, h.centerColor2.b> 200 &&
                h.centerColor2.r<100, h.tipColor.r> 200 && h.tipColor.g > 200 &&
                h.tipColor.b < 100};
    }
    static void Unpaint(Hair& h) {
        // Also wipes what the previous case left, since the table reuses one strand.
        h.baseColor = h.centerColor1 = h.centerColor2 = h.tipColor = Color32(128, 128, 128, 255);
    }
    ToolPaint paint;
    engine::ParticleSystem* spray = nullptr;
};

TEST_F(ToolPaintTest, TheNearestPointAndEveryPointUnderTheMistTakeTheColour) {
    struct Case {
        const char* what;
        float length, spacing;  // of the control points, strand space
        int near;               // the finger sits 0.05 beside this control point
        bool shaved;
        std::array<bool, 4> painted;
    };
    // Distances follow from the 0.05 sideways offset. At spacing 0.3 a neighbour is about 0.304
    // away and stays grey; at 0.2 it is about 0.206 away and is painted, while the tip, two points
    // off, is about 0.403 away and is not. At 0.1 even that tip is about 0.206 away. The last two
    // rows keep spacing 0.3, so only the short length or the shaved flag can explain four painted
    // slots.
    const Case cases[] = {
        {"at the tip, the rest far off", 1.2f, 0.3f, 3, false, {false, false, false, true}},
        {"beside p[2], the rest far off", 1.2f, 0.3f, 2, false, {false, false, true, false}},
        {"the mist covers both neighbours", 1.2f, 0.2f, 1, false, {true, true, true, false}},
        {"and a close-packed strand whole", 1.2f, 0.1f, 1, false, {true, true, true, true}},
        {"a short strand takes all four", 0.25f, 0.3f, 2, false, {true, true, true, true}},
        {"so does stubble", 1.2f, 0.3f, 2, true, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hair& h = hair();
        HangStraight(h, c.length, c.spacing);
        h.isShaved = c.shaved;
        Unpaint(h);
        paint.Paint(Finger(h, h.p[std::size_t(c.near)] + Vector2(0.05f, 0.0f)), h, kDt);
        EXPECT_EQ(Painted(h), c.painted);
    }
}

TEST_F(ToolPaintTest, RemovedStrandsStayBareAndARootlessFirstSegmentCountsAsUpright) {
    Hair& h = hair();
    HangStraight(h, 1.2f, 0.1f);
    Unpaint(h);
    // The finger is right on a control point, so distance cannot be why the slots stay grey.
    h.customLineRenderer->isInvisible = true;
    paint.Paint(Finger(h, h.p[1]), h, kDt);
    EXPECT_EQ(Painted(h), (std::array<bool, 4>{false, false, false, false}));

    // The same strand is reused, so it must be made visible again or Paint would leave it bare.
    h.customLineRenderer->isInvisible = false;
    h.p[1] = Vector2(0.0f);  // on the root: no direction
    paint.Paint(Finger(h, h.p[0]), h, kDt);
    EXPECT_EQ(h.customLineRenderer->m_Points[0].color, h.rootColor)
        << "upright: the root shows the pure root colour";
}

TEST_F(ToolPaintTest, TheMistTakesTheCansColourWhenAStrokeStartsAndKeepsIt) {
    game::CharacterAnimation* face = CharacterWithReaction("face_spray");
    ASSERT_NE(face, nullptr);
    game::SharedGameState& state = game::SharedGameState::Instance();
    const Vector3 finger{0.3f, 0.2f, 0.0f};
    state.activeCanColor = kRoot;
    // The same point serves as current and previous finger position: the mist needs no movement to
    // start. It follows the finger in x and y but takes its depth from kSprayZ.
    paint.Action(finger, finger, kDt);
    ASSERT_TRUE(spray->isPlaying());
    EXPECT_EQ(spray->transform()->position(), Vector3(0.3f, 0.2f, ToolPaint::kSprayZ));
    // Switching cans in mid-stroke must not recolour mist already spraying; without this change
    // the check below could not tell a held colour from one read again every frame.
    state.activeCanColor = kMid2;
    paint.Action(finger, finger, kDt);
    EXPECT_EQ(spray->startColor, kRoot) << "the colour holds for the stroke";
    EXPECT_TRUE(sounds->spray->isPlaying());
    EXPECT_TRUE(character.root->GetComponent<engine::Animation>()->IsPlaying("face_spray"))
        << "the character pulls its spray face";

    // Ends the stroke, which is what lets the next Action read the can colour afresh.
    paint.SetActive(false);
    EXPECT_FALSE(spray->isPlaying());
    EXPECT_FALSE(face->isPlayingReactionAnimation) << "and lets it go with the finger";
    paint.Action(finger, finger, kDt);
    EXPECT_EQ(spray->startColor, kMid2) << "the next stroke takes the new can";
}

TEST_F(ToolPaintTest, OnlyFoamNearTheFingerTakesTheColourEvenOnARemovedStrand) {
    // A plane with four vertex colours, as the foam's.
    engine::Resources::RegisterPrefab(game::ShampooParticle::kPlanePath, [] {
        engine::GameObject* plane = engine::GameObject::Create("ShampooPlane");
        auto mesh = std::make_shared<engine::Mesh>();
        // Every call builds its own mesh, so a tint on one plane cannot show up on a plane from
        // another call.
        mesh->vertices.assign(4, Vector3(0.0f));
        mesh->colors32.assign(4, Color32(255, 255, 255, 255));
        plane->AddComponent<engine::MeshFilter>()->mesh = mesh;
        return plane;
    });
    Hair& h = hair();
    HangStraight(h, 1.2f);
    game::ShampooParticle* nearRoot = game::ShampooParticle::Spawn(h, 2);
    game::ShampooParticle* nearTip = game::ShampooParticle::Spawn(h, 16);
    // The strand's list is set by hand to exactly these two bubbles, near its opposite ends.
    h.shampooParticles = {nearRoot, nearTip};
    harness.Step(1);  // the bubbles sit on their points
    auto tinted = [](game::ShampooParticle* b) {
        const auto* filter = b->plane()->GetComponentInChildren<engine::MeshFilter>(true);
        // The planes start white, so any other value in the first vertex colour means paint
        // arrived.
        return filter->mesh->colors32[0] != Color32(255, 255, 255, 255);
    };
    ASSERT_FALSE(tinted(nearRoot));
    // At the strand's own origin: the bubble at the root takes the colour, the one at the tip,
    // a whole strand away, does not.
    h.customLineRenderer->isInvisible = true;
    paint.Paint(Finger(h, Vector2(0.0f)), h, kDt);
    EXPECT_TRUE(tinted(nearRoot));
    EXPECT_FALSE(tinted(nearTip));
    // The second touch shows that the far bubble was skipped for its distance and not because it
    // cannot be tinted.
    paint.Paint(Finger(h, h.customLineRenderer->m_Points[16].position), h, kDt);
    EXPECT_TRUE(tinted(nearTip));
}

}  // namespace
