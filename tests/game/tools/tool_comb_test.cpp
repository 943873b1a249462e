/*
 * Checks which strands a comb stroke catches, how they follow the finger and when the comb
 * rustles. The first two tests call Comb on one strand at a time, while the last calls Action,
 * which works on the holder's strands and plays the sound. Comb takes the finger's current and
 * previous positions and leaves its result in wasGrabbedLastFrame, which widens the reach on the
 * next frame. That carried state is why the tests lay a strand out afresh before stroking it.
 */
#include "game/tools/tool_comb.h"

#include <gtest/gtest.h>

#include <string>

#include "game/common/sound_manager.h"
#include "tests/game/common/sound_test_clips.h"
#include "tests/game/tools/styling_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::Hair;
using game::ToolComb;

struct ToolCombTest : ::testing::Test, styling_test::StylingFixture {
    // The fixture base is constructed before this body runs, so the holder and its strands already
    // exist here.
    ToolCombTest() {
        comb.Initialize();
        comb.c = holder;
    }
    ToolComb comb;
};

TEST_F(ToolCombTest, GrabRadiusWidensOnceHeldAndGrowsWithLength) {
    // The finger sits `offset` from one control point (the root, or p[2] with its 0.036 head
    // start towards the tip) and far from the others.
    struct Case {
        const char* what;
        float length;
        bool beard, held;
        int point;
        float offset;
        bool grabbed;
    };
    // A free hair is caught within 0.1 times its length, a held one within 0.5 times: at length
    // 1.3 the free reach is 0.13, so 0.125 catches and 0.135 misses. The long beard hair is tried
    // at 0.14 because a reach scaled by length would be 0.13 + 0.036 = 0.166 and would catch it.
    const Case cases[] = {
        {"free strand, inside 0.1", 1.0f, false, false, 0, 0.09f, true},
        {"free strand, outside 0.1", 1.0f, false, false, 0, 0.11f, false},
        {"held last frame, inside 0.5", 1.0f, false, true, 0, 0.45f, true},
        {"held last frame, outside 0.5", 1.0f, false, true, 0, 0.55f, false},
        {"long hair reaches 0.1 x 1.3", 1.3f, false, false, 0, 0.125f, true},
        {"but no further", 1.3f, false, false, 0, 0.135f, false},
        {"held long hair reaches 0.5 x 2", 2.0f, false, true, 0, 0.95f, true},
        {"p[2] wins from 0.1 + 2 x 0.018", 1.0f, false, false, 2, 0.13f, true},
        {"p[2] and no further", 1.0f, false, false, 2, 0.14f, false},
        {"a long beard hair keeps 0.1", 1.3f, true, false, 2, 0.14f, false},
        {"a beard hair is never held by its root", 1.0f, true, false, 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hair& h = c.beard ? beard() : hair();
        HangStraight(h, c.length);
        // Must come after HangStraight, which clears the flag.
        h.wasGrabbedLastFrame = c.held;
        const Vector2 at = h.p[std::size_t(c.point)];
        // Above the root, or beside p[2]: away from every other point.
        const Vector3 finger =
            Finger(h, at + (c.point == 0 ? Vector2(0.0f, c.offset) : Vector2(c.offset, 0.0f)));
        EXPECT_EQ(comb.Comb(finger, finger, 1.0f / 60.0f, h), c.grabbed);
        EXPECT_EQ(h.wasGrabbedLastFrame, c.grabbed);
    }
}

TEST_F(ToolCombTest, StrandsFollowTheFingerButNoRootEverMoves) {
    for (Hair* h : {&hair(), &beard()}) {
        SCOPED_TRACE(h->isBeard ? "beard" : "hair");
        HangStraight(*h, 1.2f);
        const Vector2 tipBefore = h->p[3];
        // Catch the strand by its tip and sweep sideways, then drag across the root itself.
        Vector3 previous = Finger(*h, h->p[3]);
        // Twenty steps of 0.03 carry the finger 0.6 sideways. A step is well inside the free reach
        // of 0.1, so the strand has to stay caught on every frame.
        for (int i = 1; i <= 20; ++i) {
            const Vector3 now = Finger(*h, tipBefore + Vector2(0.03f * float(i), 0.0f));
            EXPECT_TRUE(comb.Comb(now, previous, 1.0f / 60.0f, *h)) << "frame " << i;
            previous = now;
        }
        EXPECT_GT(h->p[3].x - tipBefore.x, 0.2f) << "the tip followed the sweep";
        // Runs x from -0.1 to 0.1 at the root's height and lands exactly on the root at i = 5. The
        // return value is ignored, since only the root's position matters here.
        for (int i = 0; i <= 10; ++i) {
            const Vector3 now = Finger(*h, Vector2(0.02f * float(i - 5), 0.0f));
            comb.Comb(now, previous, 1.0f / 60.0f, *h);
            previous = now;
        }
        EXPECT_EQ(h->p[0], Vector2(0.0f)) << "the root stays where it grows";
        EXPECT_GT(h->goDownFramesLeft, 4) << "a long strand falls back after release";
    }
}

TEST_F(ToolCombTest, RustlesOnlyWhenHairMovesFastEnoughAndNeverOverItself) {
    for (const std::string& name : comb.soundNames)
        game::testing::RegisterTestClip("Sounds/" + name, 0.3f);
    // Counts the pooled sources now playing a comb clip; rfind with position 0 is a prefix test on
    // the clip name.
    auto playing = [] {
        int n = 0;
        for (const auto& s : game::SoundManager::SharedInstance().reusableAudioSources())
            n +=
                s && s->isPlaying() && s->clip() && s->clip()->name().rfind("comb_action_", 0) == 0;
        return n;
    };
    // The threshold applies to mouseDistance, which reads world x and y as screen points.
    const float perUnit = game::ToolImplementation::mouseDistance({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_GT(perUnit, 0.0f);
    auto step = [&](float speed) { return Vector3(speed / perUnit, 0.0f, 0.0f); };
    for (auto& ref : holder->hairs)
        HangStraight(*ref.Get(), 1.2f);
    const Vector3 onHair = Finger(hair(), hair().p[1]);
    const Vector3 awayFromAll{5.0f, 5.0f, 0.0f};
    // With a frame of one second, the distance covered equals the speed, so step(speed) needs no
    // further scaling.
    const float dt = 1.0f;

    comb.Action(onHair, onHair, dt);
    comb.Action(onHair + step(0.5f * ToolComb::kSoundSpeed), onHair, dt);
    comb.Action(awayFromAll + step(100.0f * ToolComb::kSoundSpeed), awayFromAll, dt);
    EXPECT_EQ(playing(), 0) << "still, too slow, or moving no hair";
    EXPECT_EQ(holder->hairUpdates, game::CharacterHolder::kSettleFrames);

    hair().wasGrabbedLastFrame = false;
    // Goes back and forth over hair at twice the threshold. Every pass qualifies for a rustle, so
    // a count that stays at 1 shows that a sounding one is not doubled.
    for (int i = 0; i < 6; ++i) {
        const Vector3 from = onHair + step(i % 2 ? 0.0f : 2.0f * ToolComb::kSoundSpeed);
        const Vector3 to = onHair + step(i % 2 ? 2.0f * ToolComb::kSoundSpeed : 0.0f);
        comb.Action(to, from, dt);
        harness.Step();
        EXPECT_EQ(playing(), 1) << "frame " << i;
    }
    // Outlasts the 0.3 second clip, so the next stroke starts from silence.
    harness.StepSeconds(0.5f);
    ASSERT_EQ(playing(), 0);
    comb.Action(onHair, onHair + step(2.0f * ToolComb::kSoundSpeed), dt);
    EXPECT_EQ(playing(), 1) << "the next stroke rustles again";
}

}  // namespace
