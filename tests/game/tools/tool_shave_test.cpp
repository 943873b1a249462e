/*
 * Checks the shaver's two behaviours: near a root it turns the strand into stubble, and elsewhere
 * it cuts only when the finger's path crosses the strand. Most tests call Shave on one strand with
 * the current and previous finger points and read the return value and the strand's state. Action
 * is used where several strands, the falling pieces or the sounds matter, with SetActive(false)
 * ending the stroke.
 */
#include "game/tools/tool_shave.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "game/accessories/accessory.h"
#include "game/salon/hair_cutoff.h"
#include "game/salon/tool_cut.h"
#include "tests/game/tools/hair_amount_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::Hair;
using game::ToolShave;

struct ToolShaveTest : ::testing::Test, hair_amount_test::HairAmountFixture {
    ToolShaveTest() {
        shaver.Initialize();
        shaver.c = holder;
    }
    ToolShave shaver;
};

TEST_F(ToolShaveTest, ShavesOnlyAtTheRootAndCutsLikeTheScissorsElsewhere) {
    // The first two cases sit 0.005 inside and outside this radius, so they pin the boundary and
    // follow the constant if it is tuned.
    constexpr float kRoot = ToolShave::kRootRadius;
    struct Case {
        const char* what;
        Vector2 from, to;  // the finger's previous and current point, strand space
        bool shaved, cut;
    };
    // The strand hangs along -y from its origin, so points below the root lie on it. A cut needs
    // the path from `from` to `to` to cross x = 0: the sweep from -0.2 to 0.2 at y = -0.5 does, a
    // finger resting at the same height does not.
    const Case cases[] = {
        {"resting on the root", {0.0f, 0.005f - kRoot}, {0.0f, 0.005f - kRoot}, true, false},
        {"just off the root, still",
         {0.0f, -0.005f - kRoot},
         {0.0f, -0.005f - kRoot},
         false,
         false},
        {"sweeping across the middle", {-0.2f, -0.5f}, {0.2f, -0.5f}, false, true},
        {"still on the middle: no crossing, no cut", {0.0f, -0.5f}, {0.0f, -0.5f}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hair& h = hair();
        HangStraight(h, 1.2f);
        // Non-zero values here make the resets checked after a shave visible.
        h.curlFactor = 0.6f;
        h.frizzFactor = 0.3f;
        h.wetFactor = 0.3f;
        h.customLineRenderer->width = 0.5f;
        // The current point goes first and the previous one second, the reverse of the order in
        // Case.
        const bool touched = shaver.Shave(Finger(h, c.to), Finger(h, c.from), h, kDt);
        EXPECT_EQ(touched, c.shaved || c.cut);
        EXPECT_EQ(h.isShaved, c.shaved);
        if (c.shaved) {
            EXPECT_FLOAT_EQ(h.length, ToolShave::kStubbleLength);
            EXPECT_EQ(h.customLineRenderer->width, h.baseWidth);
            EXPECT_EQ(h.curlFactor + h.frizzFactor + h.wetFactor + h.shaveFactor, 0.0f);
            EXPECT_EQ(h.shampooFactor, -1.0f);
            // The middle slots take the colour of the nearer end, leaving stubble with just two
            // colours.
            EXPECT_EQ(h.centerColor1, h.baseColor);
            EXPECT_EQ(h.centerColor2, h.tipColor);
            EXPECT_FALSE(shaver.Shave(Finger(h, c.to), Finger(h, c.from), h, kDt))
                << "stubble is left alone";
            // Stubble stands straight out along +y, each segment a quarter of its length.
            for (int i = 1; i < 4; ++i) {
                EXPECT_NEAR(h.p[std::size_t(i)].x, 0.0f, 1e-6f);
                // Only an upper bound is checked, 0.02 per segment, together with y above zero, so
                // the points may sit closer than full spacing but must not point down.
                EXPECT_LE(h.p[std::size_t(i)].y, 0.02f * float(i) + 1e-6f);
                EXPECT_GT(h.p[std::size_t(i)].y, 0.0f);
            }
        } else {
            // Also holds the two resting cases to their full length: being missed must not shorten
            // the strand.
            EXPECT_EQ(h.length < 1.2f, c.cut);
        }
    }
}

TEST_F(ToolShaveTest, AStrandLayeredInFrontOfTheToolPlaneIsShavedWhereItShowsOnScreen) {
    Hair& h = hair();
    HangStraight(h, 1.2f);
    // The 0.1 of depth is more than the 0.07 reach around a root, so a distance that included z
    // would miss. The shave succeeds only if depth is left out.
    h.transform()->SetLocalPosition(h.transform()->localPosition() + Vector3(0.0f, 0.0f, 0.1f));
    Vector3 root = h.transform()->position();
    root.z = 0.0f;  // the finger is on the tool plane, 0.1 behind the strand
    EXPECT_TRUE(shaver.Shave(root, root, h, kDt));
    EXPECT_TRUE(h.isShaved);
}

TEST_F(ToolShaveTest, AShaveDropsTheWholeStrandAndSharesTheScissorsPieceLimit) {
    for (int i = 0; i < 2; ++i)
        HangStraight(hair(i), 1.2f);
    // Action is given no strand, so one touch has to find and shave both.
    const Vector3 root = Finger(hair(), Vector2(0.02f, 0.0f));  // both roots are within 0.07
    shaver.Action(root, root, kDt);
    EXPECT_TRUE(hair(0).isShaved);
    EXPECT_TRUE(hair(1).isShaved);
    auto pieces = engine::FindObjectsOfType<game::HairCutoff>();
    ASSERT_EQ(pieces.size(), 2u);
    for (game::HairCutoff* piece : pieces)
        EXPECT_EQ(piece->startIndex, 0) << "the whole strand falls";
}

TEST_F(ToolShaveTest, WhatHangsOnAShavedStrandFallsWithIt) {
    static int dropped = 0;
    // Reset here because a static keeps its count if the test is repeated in one process. The hook
    // must be a lambda without captures, so a static is how it reports back.
    dropped = 0;
    game::SharedGameState::Instance().hairHooks.dropAccessoryAbove = [](game::Accessory&, int) {
        ++dropped;
        return true;
    };
    Hair& h = hair();
    HangStraight(h, 1.2f);
    h.accessories.emplace_back(engine::GameObject::Create("Bow")->AddComponent<game::Accessory>());
    const Vector3 root = Finger(h, h.p[0]);
    ASSERT_TRUE(shaver.Shave(root, root, h, kDt));
    EXPECT_EQ(dropped, 1);
    EXPECT_TRUE(h.accessories.empty());
}

TEST_F(ToolShaveTest, TheTouchBuzzRunsOnForTwentyFramesAfterTheLastContactThenStops) {
    HangStraight(hair(0), 1.2f);
    HangStraight(hair(1), 1.2f);
    engine::AudioSource* buzz = sounds->shaveMachineHitsHair.Get();
    ASSERT_NE(buzz, nullptr);
    // The second point is far from both strands, so frames spent there count as no contact.
    const Vector3 root = Finger(hair(), Vector2(0.0f)), away{5.0f, 5.0f, 0.0f};
    shaver.Action(root, root, kDt);
    EXPECT_TRUE(buzz->isPlaying());
    EXPECT_TRUE(sounds->razor->isPlaying()) << "the motor runs for the whole stroke";
    // The contact frame uses up the first of the kContactFrames, so the buzz lasts through
    // kContactFrames - 1 frames away and stops on the next one.
    for (int frame = 1; frame < ToolShave::kContactFrames; ++frame) {
        shaver.Action(away, away, kDt);
        EXPECT_TRUE(buzz->isPlaying()) << "frame " << frame;
    }
    shaver.Action(away, away, kDt);
    EXPECT_FALSE(buzz->isPlaying());

    // The first touch left stubble, which the shaver ignores; the strand must be made whole again
    // or the buzz would not restart.
    HangStraight(hair(0), 1.2f);
    shaver.Action(root, root, kDt);
    ASSERT_TRUE(buzz->isPlaying());
    shaver.SetActive(false);
    EXPECT_FALSE(buzz->isPlaying()) << "lifting the finger silences it at once";
    // The countdown is cleared along with the sound, so no leftover frames carry into the next
    // stroke.
    EXPECT_EQ(shaver.soundFramesLeft, 0);
}

}  // namespace
