/*
 * Replays the frame's finger events in order against one stored record per finger and raises the
 * global events from there. Update first drops fingers the input no longer knows, then opens a
 * record on a down, batches moves and closes the record on an up. A down that makes exactly two
 * touches starts a swipe candidate, judged when either finger lifts. All state is static: touches_
 * points into fingers_, and swipeA_ and swipeB_ are either both set or both -1.
 */
#include "engine/input/finger_gestures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace engine {

namespace {
// Record indexes without a check, so event indices must pass here first.
bool ValidIndex(int index) {
    return index >= 0 && index < FingerGestures::kMaxFingers;
}
}  // namespace

float Finger::timeHeldDown() const {
    return (isDown ? Time::time() : upTime_) - startTime;
}

const Finger& FingerGestures::GetFinger(int index) {
    static const Finger kNone{};
    return ValidIndex(index) ? fingers_[std::size_t(index)] : kNone;
}

void FingerGestures::Update() {
    DropLostFingers();
    for (const InputEvent& e : Input::frameEvents()) {
        switch (e.kind) {
            case InputEvent::Kind::FingerDown:
                if (!ValidIndex(e.finger)) break;
                // A repeated down first closes the old press where it last was; otherwise touches_
                // would hold the same finger twice.
                if (Record(e.finger).isDown) HandleUp(e.finger, Record(e.finger).position);
                HandleDown(e.finger, e.position);
                break;
            case InputEvent::Kind::FingerMove: {
                if (!ValidIndex(e.finger)) break;
                Finger& f = Record(e.finger);
                if (!f.isDown || f.position == e.position) break;
                // Only the first move of a batch sets this: x going 10, 14, 20 in one frame leaves
                // it at 10, adds 10 to the path and raises one event at 20.
                if (!f.movePending_) f.previousPosition = f.position;
                f.pathLength_ += glm::length(e.position - f.position);
                f.position = e.position;
                f.movePending_ = true;
                break;
            }
            case InputEvent::Kind::FingerUp:
                if (!ValidIndex(e.finger) || !Record(e.finger).isDown) break;
                // Sends the pending move before the up; HandleUp would discard it.
                FlushMoves(e.finger);
                HandleUp(e.finger, e.position);
                break;
            default:
                break;
        }
    }
    FlushMoves();
}

void FingerGestures::Reset() {
    for (int i = 0; i < kMaxFingers; ++i) {
        fingers_[std::size_t(i)] = Finger{};
        // Finger{} zeroes the index, which FlushMoves and DropLostFingers rely on.
        fingers_[std::size_t(i)].index = i;
    }
    touches_.clear();
    swipeA_ = swipeB_ = -1;
}

float FingerGestures::SwipeMinDistancePixels() {
    const float dpi = screenDpi > 0.0f ? screenDpi : 160.0f;
    // 2.5 cm at 160 dpi gives about 157 pixels.
    return swipeMinDistanceCm * dpi / 2.54f;
}

SwipeDirection FingerGestures::Classify(Vector2 travel) {
    const float len = glm::length(travel);
    if (len < SwipeMinDistancePixels() || len <= 0.0f) return SwipeDirection::None;
    const float ax = std::abs(travel.x), ay = std::abs(travel.y);
    // Folds every direction into 0 to 45 degrees off the nearer axis: (200, 60) gives about 16.7
    // and passes a tolerance of 20, (200, 80) gives about 21.8 and fails.
    const float offAxis = Degrees(std::atan2(std::min(ax, ay), std::max(ax, ay)));
    if (offAxis > swipeAngleTolerance) return SwipeDirection::None;
    if (ax >= ay) return travel.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return travel.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

void FingerGestures::HandleDown(int index, Vector2 position) {
    Finger& f = Record(index);
    f = Finger{};
    f.index = index;
    f.isDown = true;
    f.position = f.previousPosition = f.startPosition = position;
    f.startTime = Time::time();
    touches_.push_back(&f);
    // Only a down can form a pair, so two fingers left over from three do not become a candidate.
    if (touches_.size() == 2) {
        swipeA_ = touches_[0]->index;
        swipeB_ = index;
        swipeStartTime_ = f.startTime;
        // The first finger's travel counts from here, not from where it went down.
        swipeStartA_ = Record(swipeA_).position;
        swipeStartB_ = position;
        Record(swipeA_).pathLength_ = 0.0f;
    } else {
        swipeA_ = swipeB_ = -1;
    }
    OnFingerDown.Invoke(index, position);
}

void FingerGestures::HandleUp(int index, Vector2 position) {
    Finger& f = Record(index);
    // The last leg must count before the swipe is judged, since the straightness test compares
    // path with net travel.
    f.pathLength_ += glm::length(position - f.position);
    f.position = position;
    if (index == swipeA_ || index == swipeB_) {
        TryRaiseTwoFingerSwipe();
        swipeA_ = swipeB_ = -1;
    }
    f.isDown = false;
    f.movePending_ = false;
    f.upTime_ = Time::time();
    std::erase(touches_, &f);
    OnFingerUp.Invoke(index, position, f.timeHeldDown());
}

void FingerGestures::FlushMoves(int onlyIndex) {
    for (Finger& f : fingers_) {
        if (!f.movePending_ || (onlyIndex >= 0 && f.index != onlyIndex)) continue;
        f.movePending_ = false;
        OnFingerMove.Invoke(f.index, f.position);
    }
}

void FingerGestures::DropLostFingers() {
    // After Input::Reset a finger can vanish without an up; forget it quietly.
    for (Finger& f : fingers_) {
        if (!f.isDown) continue;
        const auto& touches = Input::touches();
        const bool known = std::any_of(touches.begin(), touches.end(),
                                       [&](const Touch& t) { return t.fingerId == f.index; });
        if (known) continue;
        f.isDown = false;
        f.movePending_ = false;
        std::erase(touches_, &f);
        // Losing either finger ends the candidate without judging it.
        if (f.index == swipeA_ || f.index == swipeB_) swipeA_ = swipeB_ = -1;
    }
}

void FingerGestures::TryRaiseTwoFingerSwipe() {
    const Finger& a = Record(swipeA_);
    const Finger& b = Record(swipeB_);
    const Vector2 travelA = a.position - swipeStartA_, travelB = b.position - swipeStartB_;
    const SwipeDirection dirA = Classify(travelA);
    const SwipeDirection dirB = Classify(travelB);
    if (dirA == SwipeDirection::None || dirA != dirB) return;
    // A scribble that happens to end the right way is no swipe: both paths nearly straight,
    // and the fingers moved together.
    const float lengthA = glm::length(travelA), lengthB = glm::length(travelB);
    // At 0.9, a 200 pixel path needs at least 180 pixels of net travel.
    if (lengthA < swipeStraightness * a.pathLength_ || lengthB < swipeStraightness * b.pathLength_)
        return;
    if (std::min(lengthA, lengthB) < swipeTogetherness * std::max(lengthA, lengthB)) return;
    const Vector2 start = (swipeStartA_ + swipeStartB_) * 0.5f;
    const Vector2 travel = (a.position - swipeStartA_ + b.position - swipeStartB_) * 0.5f;
    // The floor avoids dividing by zero when game time has not advanced since the second down.
    const float seconds = std::max(Time::time() - swipeStartTime_, 1e-3f);
    OnTwoFingerSwipe.Invoke(start, dirA, glm::length(travel) / seconds);
}

}  // namespace engine
