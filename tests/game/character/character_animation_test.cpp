// The animation controller on a stand-in customer: the entry gate, reactions and their return to
// idle, the idle choice, the blow-dryer's turned-around offsets and what a broken asset costs.
#include "game/character/character_animation.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "game/character/follow_animation.h"
#include "game/character/repeating_animation.h"
#include "game/character/rotation_animation.h"
#include "tests/game/character/character_rig.h"

namespace game {
namespace {

using testing::CharacterRig;
using testing::RigOptions;

// Both stages of the two-stage reactions are listed, so an early start clip is caught as well as
// an early loop.
constexpr const char* kReactionClips[] = {
    "blowdry", "razor_start", "razor", "face_spray_start", "face_spray", "shower_start",
    "shower",  "style_start", "style", "photo_faces"};

// Asks for the reactions in turn and then for idle, so a single frame tries every way of getting
// past the entry gate.
void CallEveryReaction(CharacterAnimation* c) {
    c->PlayHairDryerAnimation();
    c->PlayRazorAnimation();
    c->PlayFaceSprayAnimation();
    c->PlayShowerAnimation();
    c->PlayStyleAnimation();
    c->PlayFaceAnimation();
    c->PlayIdleAnimation();
}

TEST(CharacterAnimationTest, NothingMovesOrPlaysBeforeTheEntryClipReachesNinetyFivePercent) {
    CharacterRig rig;
    engine::Transform* eye = rig.Part("l_eyeball");
    // Taken before any frame has run. The later comparison is exact, because before the gate opens
    // nothing may have touched the eye at all.
    const engine::Vector3 eyeAtRest = eye->position();
    rig.HoldFinger({1.0f, 1.0f, 0.0f});
    // "enter" lasts 1 s; stop short of 0.95 of it, asking for everything on every frame.
    while (engine::Time::time() < 0.9f) {
        // The requests come before the step, so they are pending when the controller updates in
        // that frame.
        CallEveryReaction(rig.controller);
        rig.harness.Step(1);
        ASSERT_FALSE(rig.controller->canAnimate);
    }
    EXPECT_LT(rig.player->GetState("enter")->normalizedTime(), CharacterAnimation::kEnterDoneAt);
    for (const char* clip : kReactionClips)
        EXPECT_FALSE(rig.Playing(clip)) << clip;
    EXPECT_FALSE(rig.Playing("idle1"));
    EXPECT_EQ(eye->position(), eyeAtRest);

    rig.StepUntilEntered();
    EXPECT_TRUE(rig.controller->canAnimate);
    EXPECT_TRUE(rig.controller->canPlayAnimations);
    // 0.98 leaves less than two frames of 1/60 s after the 0.95 mark, so the gate must open almost
    // at once.
    EXPECT_LE(engine::Time::time(), 0.98f);
    EXPECT_TRUE(rig.Playing("idle1"));
    // The lean builds up over several frames, so the eye gets ten before its position is compared.
    rig.harness.Step(10);
    EXPECT_GT(eye->position().x, eyeAtRest.x) << "the eyes lean towards the finger";
}

TEST(CharacterAnimationTest, ASecondReactionOnlyHoldsTheRepeatingClipsBackUntilTheNextIdle) {
    CharacterRig rig;
    rig.StepUntilEntered();
    CharacterAnimation* c = rig.controller;
    // Index 0 is the blink and index 1 the idle reaction; other tests rely on this order.
    ASSERT_EQ(c->repeatingAnimations.size(), 2u);

    c->PlayRazorAnimation();
    EXPECT_TRUE(rig.Playing("razor_start"));
    // This flag keeps a second reaction from starting its own clips until an idle clears it.
    EXPECT_TRUE(c->isPlayingReactionAnimation);
    rig.harness.StepSeconds(0.8f);  // the start clip is over and the loop has taken its place
    EXPECT_FALSE(rig.Playing("razor_start"));
    EXPECT_TRUE(rig.Playing("razor"));

    // The shower asks on every frame for longer than a blink's interval: no clip of its own, no
    // blink, no idle reaction.
    for (int i = 0; i < 200; ++i) {
        c->PlayShowerAnimation();
        rig.harness.Step(1);
        ASSERT_FALSE(rig.Playing("shower_start"));
        ASSERT_FALSE(rig.Playing("shower"));
        ASSERT_FALSE(rig.Playing("blink"));
        // A frame lasts about 0.017 s, so a limit of 0.02 allows at most one frame of counting:
        // each ignored request must set the timers back to zero.
        for (auto& r : c->repeatingAnimations)
            ASSERT_LT(r->timePassed, 0.02f);
    }
    EXPECT_TRUE(rig.Playing("razor"));

    // The same shower call that was ignored for 200 frames has to work right after this one idle.
    c->PlayIdleAnimation();
    EXPECT_FALSE(c->isPlayingReactionAnimation);
    c->PlayShowerAnimation();
    EXPECT_TRUE(rig.Playing("shower_start")) << "the first idle re-enables the reactions";
    rig.harness.StepSeconds(0.8f);
    EXPECT_TRUE(rig.Playing("shower"));
}

// Each case asks for its reaction on every frame of a one second stroke, with start clips
// disallowed, and expects the loop to be fully in charge at the end.
TEST(CharacterAnimationTest, EveryTwoStageReactionWithoutItsStartClipGoesStraightToItsLoop) {
    // The touch's draw skipped the start clips: the loop must not wait behind the endless idle.
    struct Case {
        void (CharacterAnimation::*play)();
        const char* start;
        const char* loop;
    };
    const Case cases[] = {
        {&CharacterAnimation::PlayRazorAnimation, "razor_start", "razor"},
        {&CharacterAnimation::PlayFaceSprayAnimation, "face_spray_start", "face_spray"},
        {&CharacterAnimation::PlayShowerAnimation, "shower_start", "shower"},
        {&CharacterAnimation::PlayStyleAnimation, "style_start", "style"},
    };
    CharacterRig rig;
    rig.StepUntilEntered();
    CharacterAnimation* c = rig.controller;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.loop);
        // Idle comes first in each case: it ends the previous reaction and allows reactions again.
        // Clearing canPlayAnimations before it would therefore be undone.
        c->PlayIdleAnimation();
        rig.harness.Step(5);
        c->canPlayAnimations = false;
        for (int frame = 0; frame < 60; ++frame) {
            (c->*k.play)();
            rig.harness.Step(1);
        }
        EXPECT_FALSE(rig.Playing(k.start));
        EXPECT_TRUE(rig.Playing(k.loop)) << "a second into the stroke";
        // A clip counts as playing even while it is still fading in; the weight shows that the
        // loop has really replaced the idle.
        EXPECT_GT(rig.player->GetState(k.loop)->weight, 0.9f);
    }
}

TEST(CharacterAnimationTest, AHeldFingerStopsTheBlinkAndReactionTimers) {
    CharacterRig rig;
    rig.StepUntilEntered();
    CharacterAnimation* c = rig.controller;
    rig.harness.StepSeconds(1.0f);  // a second of untouched time counted
    rig.HoldFinger({0.5f, 0.5f, 0.0f});
    rig.harness.Step(1);
    // Read after one frame with the finger down, so that the hold is already in effect when the
    // reference is taken.
    const float counted = c->repeatingAnimations[0]->timePassed;
    rig.harness.StepSeconds(12.0f);  // past both intervals
    EXPECT_FALSE(rig.Playing("blink"));
    EXPECT_FALSE(rig.Playing("reaction1"));
    // The timer is paused and not reset: it resumes from this value after the release, which is
    // why 0.6 s more is enough for a blink.
    EXPECT_FLOAT_EQ(c->repeatingAnimations[0]->timePassed, counted);

    rig.ReleaseFinger();
    rig.harness.StepSeconds(0.6f);  // 1 s + 0.6 s of untouched time > 1.5 s
    EXPECT_TRUE(rig.Playing("blink"));
}

TEST(CharacterAnimationTest, TheIdleReactionReturnsToIdleAtItsBreakPoint) {
    CharacterRig rig;
    rig.StepUntilEntered();
    // The idle reaction's interval is 10 s, so it has just started.
    rig.harness.StepSeconds(10.1f);
    EXPECT_TRUE(rig.Playing("reaction1"));
    // The reaction began at about 10 s and breaks off 0.8 s in, near 10.8 s. The clock now stands
    // at 10.95 s, before the clip's own end.
    rig.harness.StepSeconds(0.85f);  // 0.8 of its one second
    EXPECT_TRUE(rig.controller->lastIdleIndex >= 1);
    EXPECT_FALSE(rig.controller->repeatingAnimations[1]->isPlaying);
    // The idle to return to is drawn at random, so any of the three is accepted.
    bool idle = false;
    for (int i = 1; i <= 3; ++i)
        idle = idle || rig.Playing("idle" + std::to_string(i));
    EXPECT_TRUE(idle);
}

TEST(CharacterAnimationTest, ADifferentIdleIsChosenOnlyAfter180FramesSinceTheLastConfirmation) {
    CharacterRig rig;
    rig.StepUntilEntered();
    CharacterAnimation* c = rig.controller;
    // Seeds the state as if idle 2 had just been confirmed, so that the test knows the start of
    // the 180 frame window.
    c->lastIdleIndex = 2;
    c->lastIdleTime = engine::Time::frameCount();
    // Within 180 frames every draw keeps idle 2; a draw of 2 itself confirms it again.
    int confirmedAt = c->lastIdleTime;
    for (int frame = 0; frame < 179; ++frame) {
        c->PlayRandomIdleAnimation();
        ASSERT_EQ(c->lastIdleIndex, 2);
        // A draw of 2 moves the window's start forward, so the latest confirmation is tracked for
        // the wait below.
        confirmedAt = c->lastIdleTime;
        rig.harness.Step(1);
    }
    // The loop ran 179 frames, so frameCount() - 179 is the frame it began on. A confirmation
    // later than that can only come from a draw inside the loop.
    EXPECT_GT(confirmedAt, engine::Time::frameCount() - 179) << "some draw re-confirmed idle 2";
    EXPECT_TRUE(rig.Playing("idle2"));
    // Waits out the rest of the window. If idle 2 was last confirmed 9 frames ago, 171 more are
    // stepped to reach 180.
    rig.harness.Step(engine::Time::frameCount() - confirmedAt < 180
                         ? 180 - (engine::Time::frameCount() - confirmedAt)
                         : 0);
    bool changed = false;
    for (int i = 0; i < 50 && !changed; ++i) {
        c->PlayRandomIdleAnimation();
        changed = c->lastIdleIndex != 2;
    }
    EXPECT_TRUE(changed);
    // A change stamps the current frame too, so the new idle gets a 180 frame window of its own.
    EXPECT_EQ(c->lastIdleTime, engine::Time::frameCount());
}

TEST(CharacterAnimationTest, TheBlowDryerTurnsFaceHeadAndBrowsAwayButNotTheEyesUntilTheNextIdle) {
    CharacterRig rig;
    rig.StepUntilEntered();
    CharacterAnimation* c = rig.controller;
    rig.HoldFinger({2.0f, 0.0f, 0.0f});  // to the right
    // The reaction is requested on every frame, as during a real stroke, and one second gives the
    // eased offsets time to settle on their side.
    for (int i = 0; i < 60; ++i) {
        c->PlayHairDryerAnimation();
        rig.harness.Step(1);
    }
    EXPECT_TRUE(rig.Playing("blowdry"));
    EXPECT_FLOAT_EQ(rig.player->GetState("blowdry")->speed, 2.0f);
    ASSERT_EQ(c->animations.size(), 6u);
    for (auto& f : c->animations) {
        // Membership of the blow-dry group decides the direction. With the finger at x 2, members
        // get a negative x offset and the others, the eyes, a positive one.
        const bool away = f->animationGroup == kAnimationGroupBlowDry;
        EXPECT_EQ(f->isInverted, away) << f->gameObject()->name();
        EXPECT_EQ(f->currentOffset.x < 0.0f, away) << f->gameObject()->name();
    }
    EXPECT_TRUE(c->rotationAnimations[0]->isInverted);

    c->PlayIdleAnimation();
    // The offsets ease back from the far side, so they need time to cross zero before their sign
    // is checked.
    rig.harness.Step(60);
    for (auto& f : c->animations) {
        EXPECT_FALSE(f->isInverted);
        EXPECT_GT(f->currentOffset.x, 0.0f) << f->gameObject()->name();
    }
    EXPECT_FALSE(c->rotationAnimations[0]->isInverted);
}

TEST(CharacterAnimationTest, AMissingBodyPartCostsOnlyItsOwnOffset) {
    // Declared before the rig because the missing part is reported while the rig is being built.
    engine::LogCapture log;
    CharacterRig rig({.withoutParts = {"r_eyebrow"}});
    EXPECT_TRUE(log.Contains("could not find: r_eyebrow"));
    rig.StepUntilEntered();
    CharacterAnimation* c = rig.controller;
    // One less than the six offsets of a complete character.
    EXPECT_EQ(c->animations.size(), 5u);
    // The blink is restricted to the missing brow, so it never registers; the reaction does.
    ASSERT_EQ(c->repeatingAnimations.size(), 1u);
    // With the blink gone, the idle reaction moves up from index 1 to 0.
    EXPECT_EQ(c->repeatingAnimations[0]->animationNames[0], "reaction1");
    // The finger is straight above, so every remaining offset must show in y. A failure in one of
    // them would mean that the missing brow had affected its neighbours.
    rig.HoldFinger({0.0f, 2.0f, 0.0f});
    rig.harness.Step(40);
    for (auto& f : c->animations)
        EXPECT_GT(f->currentOffset.y, 0.0f) << f->gameObject()->name();
}

TEST(CharacterAnimationTest, IdleClipsAreCountedUpToTheFirstGapAndNoneIsNoFailure) {
    struct Case {
        RigOptions options;
        int expected;
    };
    // In the second case idle1, idle2 and idle4 exist. Counting stops at the missing idle3, so the
    // result is 2 and idle4 is left out.
    const Case cases[] = {
        {{.idleClips = 3}, 3},
        {{.withoutClips = {"idle3"}, .idleClips = 4}, 2},
        {{.idleClips = 0}, 0},
    };
    for (const Case& k : cases) {
        CharacterRig rig(k.options);
        EXPECT_EQ(rig.controller->numberOfIdleAnimations, k.expected);
        rig.StepUntilEntered();
        ASSERT_TRUE(rig.controller->canAnimate);
        rig.controller->PlayRazorAnimation();
        rig.controller->PlayIdleAnimation();  // with no idle clips: keeps its pose
        // The 11 s pass the blink's 1.5 s and the idle reaction's 10 s, so both also have to
        // return to idle when there may be no idle clip to return to.
        rig.harness.StepSeconds(11.0f);       // through a blink and the idle reaction
        EXPECT_FALSE(rig.controller->isPlayingReactionAnimation);
    }
}

TEST(CharacterAnimationTest, WithoutBlowDryOrPhotoClipsThoseReactionsDoOnlyTheRest) {
    CharacterRig rig({.withoutClips = {"blowdry", "photo_faces"}});
    rig.StepUntilEntered();
    rig.controller->PlayHairDryerAnimation();
    rig.controller->PlayFaceAnimation();
    // The offsets turn away even without the clip, since the two parts of the reaction do not
    // depend on each other.
    EXPECT_TRUE(rig.controller->animations[2]->isInverted);
    // Neither request had a clip to play, so the idle must not have been stopped for them.
    EXPECT_TRUE(rig.Playing("idle1"));
}

TEST(CharacterAnimationTest, ThePhotoPoseHoldsOneMomentOfItsClip) {
    CharacterRig rig;
    rig.StepUntilEntered();
    rig.controller->PlayFaceAnimation();
    engine::AnimationState* s = rig.player->GetState("photo_faces");
    ASSERT_TRUE(rig.Playing("photo_faces"));
    // The test does not fix which moment is shown, just that it stays the same for the next 30
    // frames.
    const float t = s->time;
    rig.harness.Step(30);
    EXPECT_FLOAT_EQ(s->time, t);
    // The pose is held by a speed of zero: the clip keeps playing with its full effect while its
    // time stands still.
    EXPECT_FLOAT_EQ(s->speed, 0.0f);
}

}  // namespace
}  // namespace game
