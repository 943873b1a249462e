#pragma once
// The gate's judgement, apart from drawing: what was asked, what the fingers, the mouse and the
// keys did, and when the gate should close. Pure logic on numbers, so a million random input
// sequences can be fed to it in a test in seconds.
//
// Two ways through, each needing a grown-up who reads the card:
//  - touch: a two-finger swipe in the asked direction (the recognizer only reports straight,
//    long, two-finger strokes); each later swipe overwrites the result;
//  - keyboard, for a computer without a touch screen: the four digits the card spells out in
//    words, typed in order, then Enter. Any other key (but modifiers) answers no at once.
// Nothing else counts by itself: a tap, a one-finger drag, the mouse wheel, the right button or a
// stray key only close the gate with no. The gate closes once every finger that went down while
// it was open has lifted (a finger already down when it opened — the one that tapped the button,
// even in the same frame — never closes it), or when a mouse press or a key has answered.
#include <array>

#include "engine/core/math.h"
#include "engine/input/finger_gestures.h"
#include "engine/input/input.h"

namespace game {

class ParentalLockDecision {
public:
    static constexpr int kCodeLength = 4;
    using Code = std::array<int, kCodeLength>;  // digits 0..9

    // A uniformly random one of the four directions, from the game's random generator.
    static engine::SwipeDirection RandomDirection();
    // Four uniformly random digits, from the game's random generator.
    static Code RandomCode();

    void Begin(engine::SwipeDirection asked, const Code& code, float startTime);

    void OnFingerDown();
    void OnTwoFingerSwipe(engine::SwipeDirection swiped);
    enum class FingerUp { Ignored, Counted, Close };
    // A finger lifted at time `now` after `heldSeconds` down, with `touchesLeft` still down.
    // Close means: every finger is up after a touch that began on the open gate.
    FingerUp OnFingerUp(float now, float heldSeconds, int touchesLeft);

    // The raw events the recognizer leaves alone (the right button, keys): true when the gate
    // should close. Wheel and scroll events count for nothing.
    bool OnInputEvent(const engine::InputEvent& event);

    void OnRightButtonDown();
    // True when the gate should close: a right-button press that began on the open gate ended.
    bool OnRightButtonUp();
    // True when the gate should close: the code was answered, or a key answered it wrongly.
    bool OnKeyDown(engine::KeyCode key);

    engine::SwipeDirection direction() const { return direction_; }
    const Code& code() const { return code_; }
    int digitsTyped() const { return typed_; }
    bool result() const { return result_; }
    int fingersDown() const { return fingersDown_; }
    bool closing() const { return closing_; }

private:
    bool Close(bool result);

    engine::SwipeDirection direction_ = engine::SwipeDirection::None;
    Code code_{};
    float startTime_ = 0.0f;
    int fingersDown_ = 0;
    int typed_ = 0;
    bool result_ = false;
    bool closing_ = false;
    bool rightDown_ = false;
};

}  // namespace game
