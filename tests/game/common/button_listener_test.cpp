/*
 * Exercises buttons in the 3D scene that are picked through their colliders by a finger on the
 * screen. A small world places a camera and a button, turns world points into screen points and
 * sends one finger event per frame. The listener takes fingers only after a short wait from being
 * enabled, so the world normally steps past that wait before a test begins. The button then
 * reports highlight, normal and select calls, which are recorded in order or turned into animation
 * clips.
 */
#include "game/common/button_listener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/gui/canvas.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/common/button_listener_with_animation.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

// Keeps the calls in order, so that a missing, extra or doubled call shows up in one comparison.
struct RecordingButton : game::ButtonListener {
    void ButtonHighlighted() override { calls.push_back("highlighted"); }
    void ButtonNormal() override { calls.push_back("normal"); }
    void DidSelectButton() override { calls.push_back("selected"); }
    std::vector<std::string> calls;
};

// A button two units wide at the origin, seen from z 10 by a perspective camera.
template <typename Button = RecordingButton>
struct ButtonWorld {
    engine::HeadlessHarness harness;
    engine::GameObject* object = nullptr;
    Button* button = nullptr;
    Vector2 centre{0.0f};
    Vector2 outside{0.0f};

    explicit ButtonWorld(bool waitForSubscription = true) {
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
        cam->AddComponent<engine::Camera>();
        object = engine::GameObject::Create("Button");
        object->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(2.0f, 2.0f, 0.2f));
        button = object->AddComponent<Button>();
        // Needs the camera made above, with its tag, since the main camera does the projection.
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(Vector3(0.0f));
        centre = {s.x, s.y};
        // The box reaches from -1 to 1 in x, so a point at x = 2 is clearly off the button.
        const Vector3 o = engine::Camera::main()->WorldToScreenPoint(Vector3(2.0f, 0.0f, 0.0f));
        outside = {o.x, o.y};
        // The extra 0.05 s makes sure the subscription has happened; tests of the wait itself pass
        // false.
        if (waitForSubscription) harness.StepSeconds(game::ButtonListener::kSubscribeDelay + 0.05f);
    }
    void Finger(char kind, Vector2 p) {
        if (kind == 'd') Input::QueueFingerDown(0, p);
        if (kind == 'm') Input::QueueFingerMove(0, p);
        if (kind == 'u') Input::QueueFingerUp(0, p);
        // One frame per event keeps a down and an up from arriving together.
        harness.Step();
    }
};

TEST(ButtonListenerTest, DownMoveAndUpGiveHighlightNormalAndSelect) {
    using Calls = std::vector<std::string>;
    struct Case {
        const char* name;
        const char* kinds;  // d(own) m(ove) u(p), one finger
        const char* where;  // i(nside) o(utside), one per event
        Calls calls;
    };
    // What counts is where the finger went down. A press that began on the button may leave and
    // return, with a normal and a new highlight on the way, and selects if it is lifted inside. A
    // press that began outside gives no calls, even when it is lifted on the button.
    const Case cases[] = {
        {"tap", "du", "ii", {"highlighted", "selected"}},
        {"off and back on", "dmmu", "ioii", {"highlighted", "normal", "highlighted", "selected"}},
        {"dragged off and lifted", "dmu", "ioo", {"highlighted", "normal"}},
        {"pressed off, lifted on", "dmu", "oii", {}},
        {"never on it", "du", "oo", {}},
    };
    for (const Case& c : cases) {
        // A new world per case, so no calls or touch state carry over.
        ButtonWorld w;
        for (int i = 0; c.kinds[i]; ++i)
            w.Finger(c.kinds[i], c.where[i] == 'i' ? w.centre : w.outside);
        EXPECT_EQ(w.button->calls, c.calls) << c.name;
        EXPECT_FALSE(w.button->touchInside) << c.name;
    }
}

TEST(ButtonListenerTest, IgnoresFingersForATenthOfASecondAfterEnabling) {
    ButtonWorld w(false);
    // The whole tap takes two frames and falls inside the wait; it is dropped, not kept for later.
    w.Finger('d', w.centre);
    w.Finger('u', w.centre);
    EXPECT_TRUE(w.button->calls.empty());
    w.harness.StepSeconds(0.1f);
    w.Finger('d', w.centre);
    w.Finger('u', w.centre);
    EXPECT_EQ(w.button->calls, (std::vector<std::string>{"highlighted", "selected"}));
}

TEST(ButtonListenerTest, DisablingDuringTheWaitCancelsItAndReenablingSubscribesOnce) {
    ButtonWorld w(false);
    w.harness.Step();
    w.button->SetEnabled(false);
    // 0.3 s is far longer than the wait, so a subscription still pending would have shown itself
    // by now.
    w.harness.StepSeconds(0.3f);
    EXPECT_FALSE(w.button->listening()) << "a disabled button must not subscribe";
    w.Finger('d', w.centre);
    w.Finger('u', w.centre);
    EXPECT_TRUE(w.button->calls.empty());

    // Off and on again inside the wait: one subscription, so one call per event.
    w.button->SetEnabled(true);
    w.harness.Step();
    // The first wait is one frame old here. If disabling did not cancel it, both waits would end
    // in a subscription and each event would be recorded twice.
    w.button->SetEnabled(false);
    w.button->SetEnabled(true);
    w.harness.StepSeconds(0.2f);
    EXPECT_TRUE(w.button->listening());
    w.Finger('d', w.centre);
    w.Finger('u', w.centre);
    EXPECT_EQ(w.button->calls, (std::vector<std::string>{"highlighted", "selected"}));
}

TEST(ButtonListenerTest, AButtonWithoutAColliderIsNeverPicked) {
    ButtonWorld w;
    // Removed at once, not at the end of the frame, so the very next tap already finds no
    // collider.
    engine::DestroyImmediate(w.object->GetComponent<engine::BoxCollider>());
    w.Finger('d', w.centre);
    w.Finger('u', w.centre);
    EXPECT_TRUE(w.button->calls.empty());
}

// Counts selections apart from the clips, since selecting must work with or without an animation.
struct AnimatedButton : game::ButtonListenerWithAnimation {
    void SelectAction() override { ++selected; }
    int selected = 0;
};

// The clip has no curves, so its length is set directly; at 0.5 s it is still playing when checked
// a frame later.
std::shared_ptr<engine::AnimationClip> Clip(const char* name) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetLength(0.5f);
    return clip;
}

TEST(ButtonListenerWithAnimationTest, PlaysTheStateClipsItHasAndAlwaysSelects) {
    ButtonWorld<AnimatedButton> w;
    // Without an animation at all: the tap still selects.
    w.Finger('d', w.centre);
    w.Finger('u', w.centre);
    EXPECT_EQ(w.button->selected, 1);

    // Added after the button was set up and already used, so the listener must not depend on an
    // animation that was there from the start.
    auto* animation = w.object->AddComponent<engine::Animation>();
    animation->AddClip(Clip(AnimatedButton::kHighlightedClip));
    animation->AddClip(Clip(AnimatedButton::kSelectClip));
    w.Finger('d', w.centre);
    EXPECT_TRUE(animation->IsPlaying(AnimatedButton::kHighlightedClip));
    w.Finger('m', w.outside);  // no "button_normal": nothing new plays, nothing breaks
    EXPECT_FALSE(animation->IsPlaying(AnimatedButton::kNormalClip));
    // Coming back plays the highlight again, so the select clip has to replace a running clip when
    // the finger lifts.
    w.Finger('m', w.centre);
    w.Finger('u', w.centre);
    EXPECT_TRUE(animation->IsPlaying(AnimatedButton::kSelectClip));
    EXPECT_FALSE(animation->IsPlaying(AnimatedButton::kHighlightedClip));
    EXPECT_EQ(w.button->selected, 2);
}

}  // namespace

namespace {

TEST(ButtonListenerTest, AButtonBehindAnInterfaceElementIsNotPressed) {
    ButtonWorld<> world;
    auto* cover = engine::GameObject::Create("Page");
    cover->AddComponent<engine::Canvas>();
    // Large enough to cover the button's point on the screen, so the interface takes the finger
    // before the scene is picked.
    cover->AddComponent<engine::CanvasElement>()->rect = {0, 0, 4000, 4000};
    world.Finger('d', world.centre);
    world.Finger('u', world.centre);
    EXPECT_TRUE(world.button->calls.empty());
    engine::Destroy(cover);
    // Destroy takes effect with the frame, so the cover is gone only after this step.
    world.harness.Step();
    world.Finger('d', world.centre);
    world.Finger('u', world.centre);
    EXPECT_EQ(world.button->calls.back(), "selected");
}

}  // namespace
