#pragma once
// The gate's judgement, apart from drawing: which direction was asked, what the fingers did, and
// when the gate should close. Pure logic on numbers, so a million random touch sequences can be
// fed to it in a test in seconds.
//
// Only a two-finger swipe in the asked direction makes the result true; each later swipe
// overwrites it. The gate closes once every finger that went down while it was open has lifted
// (a finger already down when it opened — the one that tapped the button — never closes it).
// Desktop without a touch screen: a drag with the right mouse button in the asked direction
// counts as the grown-up's swipe; a right-button click or a wrong drag fails and closes.
#include "engine/core/math.h"
#include "engine/input/finger_gestures.h"

namespace game {

class ParentalLockDecision {
public:
    // A uniformly random one of the four directions, from the game's random generator.
    static engine::SwipeDirection RandomDirection();

    void Begin(engine::SwipeDirection asked, float startTime);

    void OnFingerDown();
    // True when the gate should close now: a swipe with no finger on the screen is a touchpad's
    // two-finger scroll, which has no finger to lift afterwards.
    bool OnTwoFingerSwipe(engine::SwipeDirection swiped);
    enum class FingerUp { Ignored, Counted, Close };
    // A finger lifted at time `now` after `heldSeconds` down, with `touchesLeft` still down.
    // Close means: every finger is up after a touch that began on the open gate.
    FingerUp OnFingerUp(float now, float heldSeconds, int touchesLeft);

    void OnRightButtonDown(engine::Vector2 position);
    // True when the gate should close: a right-button press that began on the open gate ended.
    bool OnRightButtonUp(engine::Vector2 position);

    engine::SwipeDirection direction() const { return direction_; }
    bool result() const { return result_; }
    int fingersDown() const { return fingersDown_; }
    bool closing() const { return closing_; }

private:
    engine::SwipeDirection direction_ = engine::SwipeDirection::None;
    float startTime_ = 0.0f;
    int fingersDown_ = 0;
    bool result_ = false;
    bool closing_ = false;
    bool rightDown_ = false;
    engine::Vector2 rightStart_{0.0f};
};

}  // namespace game
