#include "game/services/parental_gate/parental_lock_decision.h"

#include "engine/core/random.h"

namespace game {

using engine::KeyCode;
using engine::SwipeDirection;

namespace {

// Keys that come with typing (or with the window) rather than answering.
bool IsIgnoredKey(KeyCode key) {
    switch (key) {
        case KeyCode::None:
        case KeyCode::LeftShift:
        case KeyCode::LeftControl:
        case KeyCode::LeftAlt:
        case KeyCode::RightAlt:
        case KeyCode::F11:
            return true;
        default:
            return false;
    }
}

int DigitOf(KeyCode key) {
    if (key < KeyCode::Alpha0 || key > KeyCode::Alpha9) return -1;
    return int(key) - int(KeyCode::Alpha0);
}

}  // namespace

SwipeDirection ParentalLockDecision::RandomDirection() {
    return SwipeDirection(1 << engine::Random::Range(0, 4));
}

ParentalLockDecision::Code ParentalLockDecision::RandomCode() {
    Code code{};
    for (int& digit : code)
        digit = engine::Random::Range(0, 10);
    return code;
}

void ParentalLockDecision::Begin(SwipeDirection asked, const Code& code, float startTime) {
    *this = {};
    direction_ = asked;
    code_ = code;
    startTime_ = startTime;
}

void ParentalLockDecision::OnFingerDown() {
    ++fingersDown_;
}

void ParentalLockDecision::OnTwoFingerSwipe(SwipeDirection swiped) {
    if (closing_) return;
    result_ = swiped == direction_ && direction_ != SwipeDirection::None;
}

ParentalLockDecision::FingerUp ParentalLockDecision::OnFingerUp(float now, float heldSeconds,
                                                                int touchesLeft) {
    if (fingersDown_ == 0) return FingerUp::Ignored;
    --fingersDown_;
    // A finger held as long as the gate has been open went down before it appeared, or in the
    // very frame that opened it (a quick click's press and release arrive together).
    const bool beganOnGate = now - startTime_ > heldSeconds;
    if (closing_ || !beganOnGate || touchesLeft > 0) return FingerUp::Counted;
    closing_ = true;
    return FingerUp::Close;
}

bool ParentalLockDecision::OnInputEvent(const engine::InputEvent& event) {
    using Kind = engine::InputEvent::Kind;
    switch (event.kind) {
        case Kind::RightButtonDown:
            OnRightButtonDown();
            return false;
        case Kind::RightButtonUp:
            return OnRightButtonUp();
        case Kind::KeyDown:
            return OnKeyDown(event.key);
        default:
            return false;
    }
}

void ParentalLockDecision::OnRightButtonDown() {
    rightDown_ = true;
}

bool ParentalLockDecision::OnRightButtonUp() {
    if (!rightDown_ || closing_) return false;
    rightDown_ = false;
    return Close(false);
}

bool ParentalLockDecision::OnKeyDown(KeyCode key) {
    if (closing_ || IsIgnoredKey(key)) return false;
    if (key == KeyCode::Return) return Close(typed_ == kCodeLength);
    const int digit = DigitOf(key);
    if (digit < 0 || typed_ >= kCodeLength || digit != code_[std::size_t(typed_)])
        return Close(false);
    ++typed_;
    return false;
}

bool ParentalLockDecision::Close(bool result) {
    result_ = result;
    closing_ = true;
    return true;
}

}  // namespace game
