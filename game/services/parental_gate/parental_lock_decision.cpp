/*
 * Keeps the gate's state as a count of fingers, the last judged swipe and a closing flag. Begin
 * must run first, since it resets everything; swipes and drags set the result, and the first event
 * that closes the gate sets the flag, after which the result stays fixed until the next Begin.
 */
#include "game/services/parental_gate/parental_lock_decision.h"

#include "engine/core/random.h"

namespace game {

using engine::SwipeDirection;

SwipeDirection ParentalLockDecision::RandomDirection() {
    // Shifting 1 by 0 to 3 yields one of the single-bit values 1, 2, 4 and 8.
    return SwipeDirection(1 << engine::Random::Range(0, 4));
}

void ParentalLockDecision::Begin(SwipeDirection asked, float startTime) {
    *this = {};
    direction_ = asked;
    startTime_ = startTime;
}

void ParentalLockDecision::OnFingerDown() {
    ++fingersDown_;
}

bool ParentalLockDecision::OnTwoFingerSwipe(SwipeDirection swiped) {
    if (closing_) return false;
    result_ = swiped == direction_ && direction_ != SwipeDirection::None;
    if (fingersDown_ > 0) return false;
    closing_ = true;
    return true;
}

ParentalLockDecision::FingerUp ParentalLockDecision::OnFingerUp(float now, float heldSeconds,
                                                                int touchesLeft) {
    if (fingersDown_ == 0) return FingerUp::Ignored;
    --fingersDown_;
    // A finger held longer than the gate has been open went down before it appeared.
    const bool beganOnGate = now - startTime_ >= heldSeconds;
    // Opened at 10.0, a lift at 10.5 after 0.8 seconds held gives 0.5 < 0.8, so that finger is
    // counted but cannot close the gate.
    if (closing_ || !beganOnGate || touchesLeft > 0) return FingerUp::Counted;
    closing_ = true;
    return FingerUp::Close;
}

void ParentalLockDecision::OnRightButtonDown(engine::Vector2 position) {
    rightDown_ = true;
    rightStart_ = position;
}

bool ParentalLockDecision::OnRightButtonUp(engine::Vector2 position) {
    if (!rightDown_ || closing_) return false;
    rightDown_ = false;
    // A mouse drag is the grown-up's swipe only while no finger touches the screen.
    if (fingersDown_ > 0) return false;
    const SwipeDirection dragged = engine::FingerGestures::Classify(position - rightStart_);
    result_ = dragged == direction_ && direction_ != SwipeDirection::None;
    closing_ = true;
    return true;
}

}  // namespace game
