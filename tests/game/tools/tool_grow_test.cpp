/*
 * Checks the tool that lengthens hair, mostly by calling Grow on one strand with the finger at a
 * chosen point. The tests cover ordinary growth up to maxLength, the return of cut, shaved and
 * razored strands, and the closer reach needed for a moustache. Two of them also read the texture
 * coordinates, which updateCurlFactor refreshes from the strand's state.
 */
#include "game/tools/tool_grow.h"

#include <gtest/gtest.h>

#include "game/tools/tool_razor.h"
#include "game/tools/tool_shave.h"
#include "tests/game/tools/hair_amount_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::Hair;
using game::ToolGrow;

struct ToolGrowTest : ::testing::Test, hair_amount_test::HairAmountFixture {
    // The fixture base is built first, so holder is already set when it is handed to the tool.
    ToolGrowTest() { grow.c = holder; }
    ToolGrow grow;
};

TEST_F(ToolGrowTest, GrowsUpToTheMaximumAndNoFurtherThenOnlyBounces) {
    Hair& h = hair();
    ASSERT_FLOAT_EQ(h.maxLength, 1.3f);
    // The segment is a quarter of the length, so the spacing check below can expect 0.25 * 1.084 =
    // 0.271 after growing.
    HangStraight(h, 1.0f, 0.25f);
    const Vector3 finger = Finger(h, h.p[1]);
    grow.Grow(finger, h, 0.1f);
    EXPECT_NEAR(h.length, 1.084f, 1e-5f);
    EXPECT_NEAR(glm::distance(h.p[0], h.p[1]), 0.25f * h.length, 1e-5f) << "segments stretched";
    // At 0.084 a call, five more would reach about 1.5, well past 1.3, so the cap has to act.
    for (int i = 0; i < 5; ++i)
        grow.Grow(finger, h, 0.1f);
    EXPECT_EQ(h.length, h.maxLength) << "a long frame does not overshoot";

    const Vector2 tip = h.p[3];
    // Clears any bounce left from the calls above, so the 9 below belongs to the next call alone.
    h.bounceFrame = 0;
    grow.Grow(finger, h, 0.1f);
    EXPECT_EQ(h.length, h.maxLength);
    EXPECT_EQ(h.bounceFrame, 9) << "a full strand bounces (one settling step already ran)";
    EXPECT_NE(h.p[3], tip);

    grow.Action(finger, finger, kDt);
    EXPECT_TRUE(sounds->grow->isPlaying()) << "the tonic bubbles for the whole stroke";
    EXPECT_EQ(holder->hairUpdates, game::CharacterHolder::kSettleFrames);
}

TEST_F(ToolGrowTest, AGrowingCutStrandGetsItsNaturalTipBack) {
    Hair& h = hair();
    HangStraight(h, 1.0f, 0.25f);
    game::CustomLineRenderer& line = *h.customLineRenderer;
    line.cutEnd = true;
    h.updateCurlFactor();
    // Confirms that the cut end was really drawn, since otherwise the final check could pass
    // without Grow changing anything.
    ASSERT_GT(line.uv()[std::size_t(line.indexOffset)].x, 1.0f);
    grow.Grow(Finger(h, h.p[1]), h, 0.1f);
    EXPECT_FALSE(line.cutEnd);
    EXPECT_LT(line.uv()[std::size_t(line.indexOffset)].x, 1.0f) << "back in the layout";
}

TEST_F(ToolGrowTest, StubbleAndRemovedStrandsComeBackOnTheFirstTouch) {
    game::ToolShave shaver;
    shaver.Initialize();
    shaver.c = holder;
    game::ToolRazor razor;
    razor.Initialize();
    razor.c = holder;
    Hair& stubble = hair(0);
    Hair& removed = hair(1);
    HangStraight(stubble, 1.2f);
    HangStraight(removed, 1.2f);
    const Vector3 root0 = Finger(stubble, Vector2(0.0f));
    ASSERT_TRUE(shaver.Shave(root0, root0, stubble, kDt));
    removed.isShaved = true;  // stubble, then the razor takes it off
    ASSERT_TRUE(
        razor.Razor(Finger(removed, Vector2(0.0f)), Finger(removed, Vector2(0.0f)), removed, kDt));
    ASSERT_TRUE(removed.customLineRenderer->isInvisible);

    for (Hair* h : {&stubble, &removed}) {
        // Read after the shaver and the razor have run, so the growth is measured from the length
        // they left.
        const float before = h->length;
        grow.Grow(Finger(*h, h->p[0]), *h, kDt);
        EXPECT_FALSE(h->isShaved);
        EXPECT_FALSE(h->customLineRenderer->isInvisible);
        EXPECT_FLOAT_EQ(h->shaveFactor, ToolGrow::kRegrowthStep);
        // 0.007 at once, then the first of ten settling steps of 0.005.
        EXPECT_NEAR(h->length, before + ToolGrow::kRegrowthLength + 0.005f, 1e-6f);
        // One of the ten steps is used in the touch itself. The nine left would add 0.045 more,
        // for 0.057 in total.
        EXPECT_EQ(h->growFrame, ToolGrow::kRegrowthFrames - 1);
    }
}

TEST_F(ToolGrowTest, AMoustacheNeedsTheFingerWithin003) {
    struct Case {
        const char* what;
        bool mustache;
        float offset;  // beside the root
        bool grows;
    };
    // The finger lies beside the root and the next point is 0.075 further down, so the root is the
    // nearest point. An offset of 0.05 appears twice to show that the same distance misses a
    // moustache but reaches hair.
    const Case cases[] = {
        {"moustache at 0.025", true, 0.025f, true},
        {"moustache at 0.05", true, 0.05f, false},
        {"hair at 0.05", false, 0.05f, true},
        {"hair at 0.13", false, 0.13f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hair& h = c.mustache ? mustache() : hair();
        HangStraight(h, 0.3f, 0.075f);
        grow.Grow(Finger(h, Vector2(c.offset, 0.0f)), h, kDt);
        EXPECT_EQ(h.length > 0.3f, c.grows);
    }
}

TEST_F(ToolGrowTest, HairRegrownManyTimesStillDrawsFromTheStubbleStrip) {
    Hair& h = hair();
    HangStraight(h, 0.08f, 0.02f);
    h.isShaved = true;
    h.shaveFactor = 40.0f;  // far past the strip's 32 columns
    h.updateCurlFactor();
    const auto& uv = h.customLineRenderer->uv();
    // The strand has two vertices for each point of its line, starting at indexOffset in the
    // array.
    for (int v = 0; v < 2 * h.lengthOfLineRenderer; ++v) {
        const Vector2 t = uv[std::size_t(h.customLineRenderer->indexOffset + v)];
        EXPECT_LE(t.x, 1.0f);
        // Together with the bound above, this holds x between 0.96875 and 1, although a factor of
        // 40 would lie beyond the strip.
        EXPECT_GE(t.x, 31.0f / 32.0f) << "the last column";
    }
}

}  // namespace
