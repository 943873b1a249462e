/*
 * Follows a strand through the razor's stages: one trim per stroke, then a short upright stub,
 * then complete removal. The strand tests call Razor on a chosen strand through Stroke, which
 * brackets the frames with SetActive and clears the grab flag so that the next stroke can trim
 * again. The sound test uses Action instead, which is given no strand, and counts the clips
 * playing in the sound manager's pool.
 */
#include "game/tools/tool_razor.h"

#include <gtest/gtest.h>

#include "game/accessories/accessory.h"
#include "game/common/hair_hooks.h"
#include "game/common/sound_manager.h"
#include "tests/game/tools/hair_amount_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::Hair;
using game::ToolRazor;

struct ToolRazorTest : ::testing::Test, hair_amount_test::HairAmountFixture {
    ToolRazorTest() {
        razor.Initialize();
        razor.c = holder;
    }
    // One stroke of `frames` frames with the finger resting at `at`, then the lift.
    void Stroke(Hair& h, Vector2 at, int frames) {
        razor.SetActive(true);
        // Worked out once, before any trimming, so the finger stays put in the world even if the
        // strand's points move under it.
        const Vector3 finger = Finger(h, at);
        for (int i = 0; i < frames; ++i)
            razor.Razor(finger, finger, h, kDt);
        h.wasGrabbedLastFrame = false;  // what the holder does on finger up
        razor.SetActive(false);
    }
    static bool AllUvAtTheClearTexel(const Hair& h) {
        const auto& uv = h.customLineRenderer->uv();
        // Each line point has two vertices, and the strand's share of the uv array begins at
        // indexOffset.
        for (int v = 0; v < 2 * h.lengthOfLineRenderer; ++v)
            if (uv[std::size_t(h.customLineRenderer->indexOffset + v)] != Vector2(0.0f))
                return false;
        return true;
    }
    int RazorClipsPlaying() {
        int n = 0;
        // Pool entries may be null or have no clip, so both are tested before the name is read.
        // rfind from position 0 is a prefix test that accepts any numbered variant, and each match
        // adds one.
        for (const auto& s : game::SoundManager::SharedInstance().reusableAudioSources())
            n += s && s->isPlaying() && s->clip() &&
                 s->clip()->name().rfind("razor_action_", 0) == 0;
        return n;
    }
    ToolRazor razor;
};

TEST_F(ToolRazorTest, EachStrokeTrimsOnceThenTheStubAndStubbleComeOffCompletely) {
    Hair& h = hair();
    HangStraight(h, 0.2f, 0.05f);
    h.curlFactor = 0.7f;
    // The curl set above must survive an ordinary trim; it is lost only when the strand becomes a
    // stub.
    Stroke(h, h.p[2], 30);
    EXPECT_NEAR(h.length, 0.2f - ToolRazor::kStrokeTrim, 1e-6f) << "30 frames, one trim";
    EXPECT_EQ(h.curlFactor, 0.7f);

    Stroke(h, h.p[1], 5);  // 0.151 - 0.049 = 0.102
    // Another full trim would leave 0.102 - 0.049 = 0.053, less than the stub's 0.07, so the
    // length is set instead of subtracted.
    Stroke(h, h.p[1], 5);  // below the floor: a straight 0.07 stub
    EXPECT_FLOAT_EQ(h.length, ToolRazor::kStubLength);
    EXPECT_EQ(h.curlFactor, 0.0f);
    EXPECT_EQ(h.p[3].x, 0.0f) << "the stub is reset upright";
    EXPECT_GT(h.p[3].y, 0.0f);
    EXPECT_FALSE(h.isShaved);
    EXPECT_FALSE(h.customLineRenderer->isInvisible);

    // A strand already at stub length is not trimmed further: a single frame takes it off.
    Stroke(h, h.p[1], 1);
    EXPECT_TRUE(h.isShaved);
    EXPECT_TRUE(h.customLineRenderer->isInvisible);
    EXPECT_TRUE(AllUvAtTheClearTexel(h)) << "nothing of it is drawn";
    EXPECT_FALSE(razor.Razor(Finger(h, h.p[0]), Finger(h, h.p[0]), h, kDt))
        << "a removed strand is not touched again";

    Hair& stubble = hair(1);
    // What hangs on a strand falls with it when it comes off completely.
    static int dropped;  // a plain function pointer below: it can only reach a static
    // The static outlives the test body, so a repeated run in the same process would otherwise
    // start from the old count.
    dropped = 0;
    game::SharedGameState::Instance().hairHooks.dropAccessoryAbove = [](game::Accessory&, int) {
        ++dropped;
        return true;
    };
    stubble.accessories.emplace_back(
        engine::GameObject::Create("Bow")->AddComponent<game::Accessory>());
    HangStraight(stubble, 0.08f, 0.02f);
    // Marked as shaved beforehand, this strand skips the trim and stub stages that the first one
    // went through.
    stubble.isShaved = true;
    Stroke(stubble, stubble.p[0], 1);
    EXPECT_TRUE(stubble.customLineRenderer->isInvisible) << "stubble goes in one stroke";
    EXPECT_EQ(dropped, 1);
    EXPECT_TRUE(stubble.accessories.empty());
}

TEST_F(ToolRazorTest, TheClipPlaysOnAStrokesFirstFrameEvenWithTheFingerStill) {
    game::CharacterAnimation* face = CharacterWithReaction("razor");
    ASSERT_NE(face, nullptr);
    for (int i = 0; i < 2; ++i)
        HangStraight(hair(i), 1.2f);
    const Vector3 still = Finger(hair(), hair().p[1]);
    const Vector3 away{5.0f, 5.0f, 0.0f};
    razor.SetActive(true);
    razor.Action(away, away, kDt);
    EXPECT_EQ(RazorClipsPlaying(), 0) << "no hair touched, no clip";

    // Activated again so that the still frame is a stroke's first, whatever the frame away from
    // the hair left behind.
    razor.SetActive(true);
    razor.Action(still, still, kDt);
    EXPECT_EQ(RazorClipsPlaying(), 1);
    harness.StepSeconds(0.3f);  // the clip is over
    // Same finger and same hair as the frame that played; only the spent first frame differs, so
    // the silence is due to that.
    razor.Action(still, still, kDt);
    EXPECT_EQ(RazorClipsPlaying(), 0) << "later still frames stay quiet";
    // The current position comes first and the previous one second, so this is a move of 0.04
    // along x.
    razor.Action(still + Vector3(0.04f, 0.0f, 0.0f), still, kDt);
    EXPECT_EQ(RazorClipsPlaying(), 1) << "moving on the hair plays again";
    EXPECT_TRUE(character.root->GetComponent<engine::Animation>()->IsPlaying("razor"));
    razor.SetActive(false);
    EXPECT_FALSE(face->isPlayingReactionAnimation);
    EXPECT_TRUE(razor.firstFrame) << "the next touch starts a stroke";
}

}  // namespace
