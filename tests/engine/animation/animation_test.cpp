/*
 * Plays clips on a small object tree in frames of a tenth of a second and checks the poses and
 * clip states that result. The tests add clips to a player, start them by name and step the
 * harness, which advances the clips and writes their curves to the objects found by path. They
 * then read the transforms, or the state the player keeps for each clip. Expected numbers follow
 * from the frame length, so changing it means working them out again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animated_color.h"
#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::GameObject;
using engine::Property;
using engine::QueueMode;
using engine::Transform;
using engine::WrapMode;

// A small character: root > head > l_eyeball, r_eyeball; root > body.
struct Character {
    // Members are initialised in the order they are declared, so a parent must stay above the
    // objects created under it. The object names are also the steps of curve paths such as
    // head/l_eyeball.
    GameObject* root = GameObject::Create("Pako");
    Transform* head = GameObject::Create("head", root->transform())->transform();
    Transform* leftEye = GameObject::Create("l_eyeball", head)->transform();
    Transform* rightEye = GameObject::Create("r_eyeball", head)->transform();
    Transform* body = GameObject::Create("body", root->transform())->transform();
    // The player sits on the root, and paths start below it: the head is "head", not "Pako/head".
    Animation* anim = root->AddComponent<Animation>();
};

// A clip that holds `property` of `path` at `value` for `length` seconds.
std::shared_ptr<AnimationClip> Hold(const char* name, const char* path, Property property,
                                    float value, float length = 1.0f,
                                    WrapMode wrap = WrapMode::Loop) {
    // Two equal keys keep the value constant, so a blended pose depends on the weights and not on
    // the time. The second key gives the clip its length.
    auto clip = std::make_shared<AnimationClip>(name, wrap);
    clip->Curve(path, property, {{0, value}, {length, value}});
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    // Step(n) advances n tenths of a second. The harness is declared before the character so that
    // it exists when the objects are created.
    engine::HeadlessHarness harness{0.1f};
    Character c;
};

TEST_F(AnimationTest, CrossFadeMovesWeightsFromZeroToOneOverItsFade) {
    // With the two clips holding 0 and 1, the head's x is the weight of "right" itself.
    c.anim->AddClip(Hold("left", "head", Property::LocalPositionX, 0.0f));
    c.anim->AddClip(Hold("right", "head", Property::LocalPositionX, 1.0f));
    c.anim->Play("left");
    harness.Step(1);
    c.anim->CrossFade("right", 0.5f);
    EXPECT_EQ(c.anim->GetState("right")->weight, 0.0f);
    for (int frame = 1; frame <= 5; ++frame) {
        harness.Step(1);
        // A 0.5 s fade takes five frames of 0.2 each. At frame 3 "right" weighs 0.6 and "left"
        // 0.4, which puts the head at 0.4 * 0 + 0.6 * 1 = 0.6.
        const float expected = 0.2f * float(frame);
        EXPECT_NEAR(c.anim->GetState("right")->weight, expected, 1e-4f) << frame;
        EXPECT_NEAR(c.head->localPosition().x, expected, 1e-4f) << "the pose blends by weight";
        // The fifth frame ends the fade and stops "left", so its weight is compared only before
        // that.
        if (frame < 5) {
            EXPECT_NEAR(c.anim->GetState("left")->weight, 1.0f - expected, 1e-4f);
        }
    }
    EXPECT_FALSE(c.anim->IsPlaying("left")) << "faded out, then stopped";
    EXPECT_TRUE(c.anim->IsPlaying("right"));
}

TEST_F(AnimationTest, QueuedClipStartsWhenTheOthersOnItsLayerComplete) {
    c.anim->AddClip(
        Hold("razor_start", "head", Property::LocalPositionY, 1.0f, 0.3f, WrapMode::Once));
    c.anim->AddClip(Hold("razor", "head", Property::LocalPositionY, 2.0f));
    c.anim->AddClip(Hold("blink", "l_eyeball", Property::LocalScaleY, 0.1f));
    c.anim->GetState("blink")->layer = 5;
    c.anim->Play("blink");  // another layer does not hold the queue back
    c.anim->CrossFade("razor_start", 0.1f);
    c.anim->CrossFadeQueued("razor", 0.2f, QueueMode::CompleteOthers);
    // At 0.2 s razor_start still has a tenth of a second to run, so the queued clip has to wait.
    harness.Step(2);
    EXPECT_TRUE(c.anim->IsPlaying("razor_start"));
    EXPECT_FALSE(c.anim->IsPlaying("razor"));
    harness.Step(2);  // razor_start ends at 0.3 s
    EXPECT_FALSE(c.anim->IsPlaying("razor_start"));
    EXPECT_TRUE(c.anim->IsPlaying("razor"));
    // The queued clip starts once razor_start ends at 0.3 s, so at 0.4 s its 0.2 s fade is still
    // under way. The pose is the full 2 all the same, because no other clip drives this property
    // and a partial weight does not scale it down.
    EXPECT_NEAR(c.head->localPosition().y, 2.0f, 1e-4f) << "alone on its layer, full strength";

    c.anim->CrossFade("razor_start", 0.1f);
    c.anim->CrossFadeQueued("razor", 0.2f, QueueMode::PlayNow);
    EXPECT_TRUE(c.anim->IsPlaying("razor")) << "play-now cuts in at once";
    EXPECT_FALSE(c.anim->HasClip("nope"));
}

TEST_F(AnimationTest, BlinkOnLayerFiveRestrictedToTheEyesPlaysOverTheWholeBodyIdle) {
    auto idle = std::make_shared<AnimationClip>("idle", WrapMode::Loop);
    idle->Curve("head", Property::LocalPositionY, {{0, 0.0f}, {1, 1.0f}})
        .Curve("head/l_eyeball", Property::LocalScaleY, {{0, 1.0f}, {1, 1.0f}})
        .Curve("head/r_eyeball", Property::LocalScaleY, {{0, 1.0f}, {1, 1.0f}})
        .Curve("body", Property::LocalRotationZ, {{0, 10.0f}, {1, 10.0f}});
    auto blink = std::make_shared<AnimationClip>("blink", WrapMode::Loop);
    // The blink also carries a head curve; the restriction must keep it off the head.
    blink->Curve("head", Property::LocalPositionY, {{0, -5.0f}, {1, -5.0f}})
        .Curve("head/l_eyeball", Property::LocalScaleY, {{0, 0.2f}, {1, 0.2f}})
        .Curve("head/r_eyeball", Property::LocalScaleY, {{0, 0.2f}, {1, 0.2f}});
    c.anim->AddClip(idle);
    engine::AnimationState* b = c.anim->AddClip(blink);
    b->layer = 5;
    // Once a state has mixing transforms, its curves reach only those objects, whatever else the
    // clip animates.
    b->AddMixingTransform(c.leftEye);
    b->AddMixingTransform(c.rightEye);
    c.anim->Play("idle");
    c.anim->CrossFade("blink", 0.3f);
    // Half a second is past the 0.3 s fade, so the blink has full weight and hides the idle's eye
    // scale of 1.
    harness.Step(5);  // t = 0.5 s
    // The idle moves the head from 0 to 1 in one second, so its y equals the idle's time. A leak
    // from the blink would pull it towards -5.
    EXPECT_NEAR(c.head->localPosition().y, c.anim->GetState("idle")->time, 1e-4f)
        << "the head follows the idle only";
    EXPECT_NEAR(c.leftEye->localScale().y, 0.2f, 1e-4f);
    EXPECT_NEAR(c.rightEye->localScale().y, 0.2f, 1e-4f);
    // The blink has no curve for the body, so the lower layer keeps it even under a full-weight
    // layer.
    EXPECT_NEAR(c.body->localEulerAngles().z, 10.0f, 1e-3f);
    // At half weight the higher layer takes half and the idle gets the rest.
    c.anim->Blend("blink", 0.5f, 0.0f);
    harness.Step(1);
    // Half of the blink's 0.2 plus half of the idle's 1.0 gives 0.6.
    EXPECT_NEAR(c.leftEye->localScale().y, 0.6f, 1e-4f);
    // Restricting to a sub-tree is recursive: the head takes its eyes along.
    b->RemoveMixingTransform(c.leftEye);
    b->RemoveMixingTransform(c.rightEye);
    b->AddMixingTransform(c.head);
    c.anim->Blend("blink", 1.0f, 0.0f);
    harness.Step(1);
    EXPECT_NEAR(c.head->localPosition().y, -5.0f, 1e-4f);
    EXPECT_NEAR(c.leftEye->localScale().y, 0.2f, 1e-4f);
    EXPECT_NEAR(c.body->localEulerAngles().z, 10.0f, 1e-3f);
    // Not recursive: the head alone.
    b->RemoveMixingTransform(c.head);
    b->AddMixingTransform(c.head, false);
    harness.Step(1);
    EXPECT_NEAR(c.head->localPosition().y, -5.0f, 1e-4f);
    // The blink still has eye curves and full weight, but they no longer apply, so the eye returns
    // to the idle's 1.0.
    EXPECT_NEAR(c.leftEye->localScale().y, 1.0f, 1e-4f);
}

TEST_F(AnimationTest, AClipMaySwitchOffAnObjectWithItsOwnPlayer) {
    // The eyeball has a player of its own; the parent's clip hides it mid-update.
    auto* eyeAnim = c.leftEye->gameObject()->AddComponent<Animation>();
    eyeAnim->AddClip(Hold("roll", "", Property::LocalRotationZ, 30.0f));
    eyeAnim->Play("roll");
    auto hide = std::make_shared<AnimationClip>("hide", WrapMode::Loop);
    // Active keys switch instead of blending: the eye is off from 0.15 s to 0.35 s, so it is
    // hidden at 0.2 s and back at 0.4 s.
    hide->Active("head/l_eyeball", {{0, 1}, {0.15f, 0}, {0.35f, 1}, {0.5f, 1}});
    c.anim->AddClip(hide);
    c.anim->Play("hide");
    harness.Step(2);
    EXPECT_FALSE(c.leftEye->gameObject()->activeSelf());
    harness.Step(2);
    EXPECT_TRUE(c.leftEye->gameObject()->activeSelf());
    harness.Step(1);
    EXPECT_NEAR(c.leftEye->localEulerAngles().z, 30.0f, 1e-3f) << "its player runs again";
}

TEST_F(AnimationTest, SpeedTimeAndNormalizedTime) {
    auto ramp = std::make_shared<AnimationClip>("ramp", WrapMode::Once);
    // Linear from 0 to 2 over two seconds, so the body's x equals the clip's time. The steps below
    // share one state, and each starts from where the last one left it.
    ramp->Curve("body", Property::LocalPositionX,
                engine::AnimationCurve({{0, 0}, {2, 2}}, engine::CurveInterpolation::Linear));
    engine::AnimationState* s = c.anim->AddClip(ramp);
    EXPECT_FLOAT_EQ(s->length(), 2.0f);
    c.anim->Play("ramp");
    harness.Step(5);
    EXPECT_NEAR(s->time, 0.5f, 1e-4f);
    EXPECT_NEAR(s->normalizedTime(), 0.25f, 1e-4f);
    EXPECT_NEAR(c.body->localPosition().x, 0.5f, 1e-4f);

    // Speed 0 freezes the time but does not stop the clip, which still counts as playing.
    s->speed = 0.0f;  // holds the pose
    harness.Step(10);
    EXPECT_NEAR(s->time, 0.5f, 1e-4f);
    EXPECT_NEAR(c.body->localPosition().x, 0.5f, 1e-4f);
    EXPECT_TRUE(c.anim->IsPlaying("ramp"));

    s->speed = -1.0f;  // from the end back to 0
    // Playing backwards needs a start at the end. From 2 s, ten frames lead to 1 s and ten more to
    // 0, where a Once clip stops.
    s->time = s->length();
    harness.Step(10);
    EXPECT_NEAR(s->normalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(c.body->localPosition().x, 1.0f, 1e-4f);
    harness.Step(10);
    EXPECT_NEAR(c.body->localPosition().x, 0.0f, 1e-4f) << "ends exactly at the start";
    EXPECT_FALSE(c.anim->IsPlaying("ramp"));
    EXPECT_FALSE(c.anim->isPlaying());

    s->speed = 1.0f;
    s->wrapMode = WrapMode::Loop;
    c.anim->Play("ramp");
    harness.Step(25);
    // 25 frames are 2.5 s of a 2 s clip: 1.25 lengths in all, with the pose taken 0.5 s into the
    // second round.
    EXPECT_NEAR(s->normalizedTime(), 1.25f, 1e-4f) << "loops keep counting";
    EXPECT_NEAR(c.body->localPosition().x, 0.5f, 1e-4f);

    // All three rotation axes, applied in the engine's order (Z, X, Y).
    auto turn = std::make_shared<AnimationClip>("turn", WrapMode::Loop);
    turn->Rotation("head", {{0, {20, -35, 50}}, {1, {20, -35, 50}}});
    c.anim->AddClip(turn)->layer = 1;  // beside the ramp, not instead of it
    c.anim->Play("turn");
    harness.Step(1);
    // Compares the angle between the two rotations, since different Euler triples can describe the
    // same one.
    EXPECT_NEAR(
        engine::quaternion::Angle(c.head->localRotation(), engine::quaternion::Euler(20, -35, 50)),
        0.0f, 0.05f);

    s->wrapMode = WrapMode::ClampForever;
    // The ramp was already past its 2 s length, and this adds two seconds more. ClampForever keeps
    // it playing at the last key.
    harness.Step(20);
    EXPECT_TRUE(c.anim->IsPlaying("ramp"));
    EXPECT_NEAR(c.body->localPosition().x, 2.0f, 1e-4f) << "holds the last pose";
    c.anim->Stop();
    EXPECT_EQ(s->time, 0.0f);
    c.anim->Play("ramp");
    s->SetNormalizedTime(0.75f);
    // Sample writes the pose at once, without a frame: 0.75 of 2 s is 1.5 s, hence x = 1.5.
    c.anim->Sample();
    EXPECT_NEAR(c.body->localPosition().x, 1.5f, 1e-4f);
}

TEST_F(AnimationTest, ActiveFlagAndColourCurves) {
    engine::Color color = engine::Color::White();
    // The two lambdas hold references to the local colour, so no frame may run after the test body
    // ends.
    c.body->gameObject()->AddComponent<engine::AnimatedColor>(
        [&] { return color; }, [&](const engine::Color& v) { color = v; });
    auto flash = std::make_shared<AnimationClip>("flash", WrapMode::Once);
    flash->Active("head/l_eyeball", {{0, 1}, {0.25f, 0}})
        .Color("body", {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0.5f}}});
    c.anim->AddClip(flash);
    c.anim->Play("flash");
    harness.Step(2);
    EXPECT_TRUE(c.leftEye->gameObject()->activeSelf());
    // At 0.2 s green has gone a fifth of the way from 1 to 0, and alpha a fifth of the way from 1
    // to 0.5, giving 0.8 and 0.9.
    EXPECT_NEAR(color.g, 0.8f, 1e-4f);
    EXPECT_NEAR(color.a, 0.9f, 1e-4f);
    harness.Step(1);
    EXPECT_FALSE(c.leftEye->gameObject()->activeSelf());
    harness.Step(10);
    // After 1.3 s the one-second clip is over, and a Once clip leaves its last colour in place.
    EXPECT_EQ(color, engine::Color(1, 0, 0, 0.5f));
}

TEST_F(AnimationTest, UnknownClipsAndPathsAreLoggedNotFatal) {
    // The capture must exist before the first bad call, or that message would be missed.
    engine::LogCapture log;
    c.anim->Play("missing");
    c.anim->CrossFade("missing");
    EXPECT_EQ(log.Count("'missing' is not a clip of 'Pako'"), 1) << "logged once";
    c.anim->AddClip(Hold("lost", "head/nose", Property::LocalPositionX, 1.0f));
    // Play succeeds because the clip itself is known. The path that leads nowhere only costs a log
    // message.
    EXPECT_TRUE(c.anim->Play("lost"));
    harness.Step(1);
    EXPECT_TRUE(log.Contains("no object at 'head/nose'"));
}

TEST_F(AnimationTest, DefaultClipPlaysWhenThePlayerStarts) {
    GameObject* tool = GameObject::Create("comb");
    auto* anim = tool->AddComponent<Animation>();
    anim->AddClip(Hold("enter", "", Property::LocalScaleX, 2.0f, 1.0f, WrapMode::Once));
    // Set before the first frame, because the player picks it up when it starts. Nothing here
    // calls Play.
    anim->defaultClip = "enter";
    harness.Step(1);
    EXPECT_TRUE(anim->IsPlaying("enter"));
    EXPECT_NEAR(tool->transform()->localScale().x, 2.0f, 1e-5f);
}

}  // namespace
