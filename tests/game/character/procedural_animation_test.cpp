// The small procedural animations: finger-following offsets and tilt, repeating clips, the
// head's bob and the spawn slide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/character/follow_animation.h"
#include "game/character/head_peek.h"
#include "game/character/repeating_animation.h"
#include "game/character/rotation_animation.h"
#include "game/character/spawn_animation.h"

namespace game {
namespace {

using engine::Vector3;
constexpr float kDt = 1.0f / 60.0f;

// A part at the origin with k = 1 (it reaches its goal each frame), so the offset shows f alone.
FollowAnimation* MakeFollower() {
    auto* f = engine::GameObject::Create("part")->AddComponent<FollowAnimation>();
    f->responsiveness = 1.0f;
    f->offsetFactor = 0.1f;
    f->returnFactor = 0.5f;
    return f;
}

TEST(FollowAnimationTest, TheOffsetRampsInQuadraticallyAndInvertsExactly) {
    struct Case {
        int frames;   // held, at 1/60 s
        float share;  // of offsetFactor
    };
    // The share grows with the square of the held time and is full at 30 frames: 15 frames are
    // half of that, and 0.5 squared is 0.25. The 60-frame case shows that it stays at 1
    // afterwards.
    const Case cases[] = {{15, 0.25f}, {30, 1.0f}, {60, 1.0f}};
    for (const Case& c : cases) {
        for (bool inverted : {false, true}) {
            engine::HeadlessHarness h;
            FollowAnimation* f = MakeFollower();
            f->isInverted = inverted;
            const Vector3 finger(2.0f, -1.0f, 0.0f);
            for (int i = 0; i < c.frames; ++i)
                f->follow(finger, true, kDt);
            // For 15 frames without inversion s is 0.1 * 0.25 = 0.025, so a finger at (2, -1)
            // gives an offset of (0.05, -0.025). Inversion only flips the sign.
            const float s = (inverted ? -1.0f : 1.0f) * 0.1f * c.share;
            EXPECT_NEAR(f->currentOffset.x, 2.0f * s, 1e-4f) << c.frames;
            EXPECT_NEAR(f->currentOffset.y, -1.0f * s, 1e-4f) << c.frames;
            EXPECT_FLOAT_EQ(f->currentOffset.z, 0.0f);
            // Offsets sit on the pose and do not pile up frame after frame.
            EXPECT_NEAR(f->transform()->position().x, f->currentOffset.x, 1e-5f);
        }
    }
}

TEST(FollowAnimationTest, OnReleaseTheOffsetSettlesBackWithAClampedReturnFactor) {
    engine::HeadlessHarness h;
    FollowAnimation* f = MakeFollower();
    // 40 frames are past the 30-frame ramp, so the release starts from the full offset of 0.1.
    for (int i = 0; i < 40; ++i)
        f->follow({1.0f, 0.0f, 0.0f}, true, kDt);
    const float held = f->currentOffset.x;
    // One released frame multiplies the offset by returnFactor, 0.1 to 0.05, and sets the ramp
    // time back to zero so that the next hold ramps in from the start.
    f->follow({}, false, kDt);
    EXPECT_FLOAT_EQ(f->currentOffset.x, held * 0.5f);
    EXPECT_FLOAT_EQ(f->timeSinceStarted, 0.0f);
    f->returnFactor = 1.5f;  // clamped to 1: stays, never grows
    f->follow({}, false, kDt);
    EXPECT_FLOAT_EQ(f->currentOffset.x, held * 0.5f);
    EXPECT_NEAR(f->transform()->position().x, held * 0.5f, 1e-5f);
}

TEST(RotationAnimationTest, TheHeadTiltsWithTheFingersQuadrantAndNotOnAnAxis) {
    struct Case {
        Vector3 finger;
        int sign;  // of the tilt
    };
    // The expected sign is that of x * y: positive when both agree, negative when they differ, and
    // zero as soon as one of them is zero.
    const Case cases[] = {{{1.0f, 0.0f, 0.0f}, 0},
                          {{0.0f, -1.0f, 0.0f}, 0},
                          {{1.0f, 1.0f, 0.0f}, 1},
                          {{-1.0f, 1.0f, 0.0f}, -1},
                          {{-1.0f, -1.0f, 0.0f}, 1}};
    for (const Case& c : cases) {
        for (bool inverted : {false, true}) {
            engine::HeadlessHarness h;
            auto* r = engine::GameObject::Create("head")->AddComponent<RotationAnimation>();
            r->isInverted = inverted;
            for (int i = 0; i < 90; ++i)
                r->follow(c.finger, true, kDt);
            const float want = float(c.sign) * (inverted ? -1.0f : 1.0f);
            if (c.sign == 0)
                EXPECT_FLOAT_EQ(r->animationOffset, 0.0f);
            else
                EXPECT_GT(r->animationOffset * want, 0.5f);
            // The Euler angle reads back between 0 and 360, so a tilt of -5 is expected as 355.
            EXPECT_NEAR(r->transform()->eulerAngles().z,
                        r->animationOffset < 0 ? r->animationOffset + 360.0f : r->animationOffset,
                        1e-2f);
            // As with the follower, each released frame scales what is left of the tilt by
            // returnFactor.
            r->returnFactor = 0.5f;
            const float held = r->animationOffset;
            r->follow({}, false, kDt);
            EXPECT_FLOAT_EQ(r->animationOffset, held * 0.5f);
        }
    }
}

// A player with two short clips, "a" and "b", each 0.2 s.
RepeatingAnimation* MakeRepeater(engine::GameObject* go) {
    auto* anim = go->AddComponent<engine::Animation>();
    // The lid has to exist as a child before Initialize, which looks up the names in objectNames
    // and fails if one is missing.
    engine::GameObject::Create("lid", go->transform());
    for (const char* n : {"a", "b"}) {
        auto clip = std::make_shared<engine::AnimationClip>(n);
        // No length is set by hand: the last key at 0.2 s gives the clip its length.
        clip->Curve("lid", engine::Property::LocalScaleY, {{0.0f, 1.0f}, {0.2f, 0.0f}});
        anim->AddClip(clip);
    }
    auto* r = go->AddComponent<RepeatingAnimation>();
    r->animationNames = {"a", "b"};
    r->objectNames = {"lid"};
    r->layer = 5;
    r->weight = 0.5f;
    r->interval = 1.0f;
    r->normalizedBreakTime = 0.6f;
    r->shouldCrossFadeToIdle = true;
    // Runs after the fields are set, because it carries layer and weight over to the clip states
    // and checks the names.
    r->Initialize();
    return r;
}

TEST(RepeatingAnimationTest, TwoClipsAlternateEachAfterTheIntervalFollowingTheOneBefore) {
    engine::HeadlessHarness h;
    auto* go = engine::GameObject::Create("root");
    RepeatingAnimation* r = MakeRepeater(go);
    ASSERT_TRUE(r->initializationOk);
    auto* anim = go->GetComponent<engine::Animation>();
    EXPECT_EQ(anim->GetState("a")->layer, 5);
    EXPECT_FLOAT_EQ(anim->GetState("b")->weight, 0.5f);

    std::vector<std::pair<std::string, int>> starts;  // clip, frame
    int breaks = 0;
    // One cycle takes about 68 frames: 60 for the 1 s interval and 8 for the break point, since
    // 0.6 * 0.2 s is 0.12 s or 7.2 frames. The 300 frames therefore hold at least three starts.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        // A start shows only as isPlaying turning true within a check, so the value from before
        // the call is kept for comparison.
        const bool wasPlaying = r->isPlaying;
        if (r->checkAnimationDidFinish(kDt)) ++breaks;
        if (!wasPlaying && r->isPlaying)
            starts.emplace_back(r->animationNames[std::size_t(r->currentIndex)], frame);
        // checkAnimationDidFinish counts the interval from the dt it is given, but the clip itself
        // advances with the harness, so both must move by one frame per round.
        h.Step(1);
    }
    ASSERT_GE(starts.size(), 3u);
    EXPECT_EQ(starts[0].first, "a");
    EXPECT_EQ(starts[1].first, "b");
    EXPECT_EQ(starts[2].first, "a");
    // Each waits a full interval after the break point (0.6 of 0.2 s) of the one before.
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i].second - starts[i - 1].second, 60 + 8, 2);
    // Each start is followed by one reported break, except a last clip that is still playing when
    // the loop ends.
    EXPECT_EQ(breaks, int(starts.size()) - (r->isPlaying ? 1 : 0));
}

TEST(RepeatingAnimationTest, AHeldFingerKeepsTheTimerStillAndReleaseResumesIt) {
    engine::HeadlessHarness h;
    RepeatingAnimation* r = MakeRepeater(engine::GameObject::Create("root"));
    // Brings the timer to 0.5 s, half of the interval.
    for (int i = 0; i < 30; ++i)
        r->checkAnimationDidFinish(kDt);
    engine::Input::QueueFingerDown(0, {10.0f, 10.0f});
    h.Step(1);
    // Two seconds' worth of checks would pass the interval twice over, so an unchanged 0.5 s
    // proves that the touch holds the timer.
    for (int i = 0; i < 120; ++i)
        EXPECT_FALSE(r->checkAnimationDidFinish(kDt));
    EXPECT_NEAR(r->timePassed, 0.5f, 1e-4f);
    EXPECT_FALSE(r->isPlaying);
    engine::Input::QueueFingerUp(0, {10.0f, 10.0f});
    h.Step(2);  // the ended touch leaves at the start of the frame after its up
    // 30 more frames would land on the interval exactly; the 31st keeps float rounding from
    // deciding the result.
    for (int i = 0; i < 31; ++i)
        r->checkAnimationDidFinish(kDt);
    EXPECT_TRUE(r->isPlaying);
    r->stopAnimation();
    EXPECT_FALSE(r->isPlaying);
    EXPECT_FLOAT_EQ(r->timePassed, 0.0f);
    EXPECT_EQ(r->currentIndex, 0) << "the index is kept";
}

TEST(RepeatingAnimationTest, AMissingClipOrObjectFailsTheSetUp) {
    for (bool missingClip : {true, false}) {
        engine::HeadlessHarness h;
        auto* go = engine::GameObject::Create("root");
        go->AddComponent<engine::Animation>()->AddClip(
            std::make_shared<engine::AnimationClip>("a"));
        auto* r = go->AddComponent<RepeatingAnimation>();
        // The object is missing in both rounds, but its message is expected only when the clip
        // exists: a missing clip fails the set-up before any object is reported.
        r->animationNames = {missingClip ? "zzz" : "a"};
        r->objectNames = {"nowhere"};
        engine::LogCapture log;
        r->Initialize();
        EXPECT_FALSE(r->initializationOk);
        EXPECT_EQ(log.Contains("could not find: nowhere"), !missingClip);
    }
}

TEST(HeadPeekTest, ItBobsUpAndDownByDeltaAndStops) {
    engine::HeadlessHarness h;
    auto* go = engine::GameObject::Create("peeker");
    go->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* peek = go->AddComponent<HeadPeek>();
    float top = 1.0f;
    bool cameDown = false;
    for (int i = 0; i < 60 * 20; ++i) {
        h.Step(1);
        const float y = go->transform()->localPosition().y;
        top = std::max(top, y);
        // Counts as a way down only after the top has been reached, because the object also starts
        // at the low end.
        if (top > 1.099f && y < 1.001f) cameDown = true;
        EXPECT_GE(y, 1.0f - 1e-4f);
        EXPECT_LE(y, 1.1f + 1e-4f);
    }
    EXPECT_NEAR(top, 1.1f, 1e-3f);
    EXPECT_TRUE(cameDown);

    // Stopping removes both tweens, the one up and the one down, and the height then holds still,
    // wherever in the bob it was.
    peek->StopAnimation();
    EXPECT_EQ(engine::Tween::Count(go, "Peek") + engine::Tween::Count(go, "Dunk"), 0);
    const float y = go->transform()->localPosition().y;
    h.Step(60 * 10);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, y);

    peek->StartAnimation();
    h.Step(60 * 6);
    // Disabling goes further than StopAnimation: it also puts the object back at the position it
    // had before the bob.
    peek->SetEnabled(false);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(engine::Tween::Count(go), 0);
}

TEST(SpawnAnimationTest, ItSlidesToTheOriginAndRemovesItself) {
    engine::HeadlessHarness h;
    auto* go = engine::GameObject::Create("accessory");
    go->transform()->SetLocalPosition({1.0f, -0.5f, 0.0f});
    go->AddComponent<SpawnAnimation>();
    // Tells the removal of the component apart from the destruction of its object, which must live
    // on.
    engine::Ref<engine::GameObject> alive(go);
    // Starts above the first distance, about 1.118 for (1, -0.5), so the check for a shrinking
    // distance also holds in the first frame.
    float last = 2.0f;
    int frames = 0;
    // The limit of 600 frames ends the loop if the component never removes itself.
    while (go->GetComponent<SpawnAnimation>() && frames < 600) {
        h.Step(1);
        const float d = glm::length(go->transform()->localPosition());
        EXPECT_LT(d, last);
        last = d;
        ++frames;
    }
    EXPECT_EQ(go->GetComponent<SpawnAnimation>(), nullptr);
    EXPECT_LT(last, 0.001f);
    // A slide takes a number of frames; a jump straight to the origin would fail here.
    EXPECT_GT(frames, 10);
    h.Step(1);
    EXPECT_NE(alive.Get(), nullptr) << "the object stays";
}

}  // namespace
}  // namespace game
