/*
 * Turns raw input events into per-frame state, kept in static members that readers poll. Queued
 * events wait for BeginFrame, while a direct Apply changes the state at once. BeginFrame first
 * ages the previous frame's touches and clears its key edges and scrolling, then applies the
 * queue, so events applied directly have to come after it to be seen in that frame.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

// An ended touch stays in the list until the next BeginFrame but is skipped here. The pointer aims
// into touches_, so a later finger down, BeginFrame or Reset can invalidate it.
const Touch* Input::FindTouch(int fingerId) {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended) return &t;
    return nullptr;
}

void Input::Queue(const InputEvent& event) {
    queue_.push_back(event);
}

void Input::QueueFingerDown(int finger, Vector2 position) {
    Queue({InputEvent::Kind::FingerDown, finger, position, KeyCode::None});
}
void Input::QueueFingerMove(int finger, Vector2 position) {
    Queue({InputEvent::Kind::FingerMove, finger, position, KeyCode::None});
}
void Input::QueueFingerUp(int finger, Vector2 position) {
    Queue({InputEvent::Kind::FingerUp, finger, position, KeyCode::None});
}
void Input::QueueKey(KeyCode key, bool down) {
    Queue({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, 0, {}, key});
}

void Input::Apply(const InputEvent& e) {
    frameEvents_.push_back(e);
    switch (e.kind) {
        case InputEvent::Kind::FingerDown: {
            // The event is already in frameEvents_ by now, so an out-of-range finger is still
            // logged there but never becomes a touch.
            if (e.finger < 0 || e.finger >= kMaxFingers) return;
            // A down for a finger already down (a lost up) restarts it.
            std::erase_if(touches_, [&](const Touch& t) { return t.fingerId == e.finger; });
            Touch t;
            t.fingerId = e.finger;
            t.position = t.previousPosition = e.position;
            t.phase = TouchPhase::Began;
            t.downTime = Time::time();
            touches_.push_back(t);
            if (e.finger == 0) mousePosition_ = e.position;
            break;
        }
        case InputEvent::Kind::FingerMove:
        case InputEvent::Kind::FingerUp: {
            if (e.finger == 0) mousePosition_ = e.position;
            for (Touch& t : touches_) {
                if (t.fingerId != e.finger || t.phase == TouchPhase::Ended) continue;
                // Deltas add up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 =
                // 10.
                t.deltaPosition += e.position - t.position;
                t.position = e.position;
                // Began survives moves in the same frame so that readers still see the start, but
                // an up replaces it: a tap within one frame shows only as Ended.
                if (e.kind == InputEvent::Kind::FingerUp)
                    t.phase = TouchPhase::Ended;
                else if (t.phase != TouchPhase::Began)
                    t.phase = TouchPhase::Moved;
            }
            break;
        }
        case InputEvent::Kind::KeyDown:
            // Only a change of state makes an edge, so repeated downs of a held key do not set
            // keysDown_ again.
            if (!keys_[Index(e.key)]) keysDown_[Index(e.key)] = true;
            keys_[Index(e.key)] = true;
            break;
        case InputEvent::Kind::KeyUp:
            if (keys_[Index(e.key)]) keysUp_[Index(e.key)] = true;
            keys_[Index(e.key)] = false;
            break;
        case InputEvent::Kind::Scroll:
            scrollDelta_ += e.position;
            break;
        case InputEvent::Kind::RightButtonDown:
        case InputEvent::Kind::RightButtonUp:
            break;  // read from frameEvents()
    }
}

void Input::BeginFrame() {
    frameEvents_.clear();
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.previousPosition = t.position;
        t.deltaPosition = Vector2(0.0f);
        t.phase = TouchPhase::Stationary;
    }
    keysDown_.fill(false);
    keysUp_.fill(false);
    scrollDelta_ = Vector2(0.0f);
    for (const InputEvent& e : queue_)
        Apply(e);
    queue_.clear();
}

void Input::Reset() {
    touches_.clear();
    queue_.clear();
    frameEvents_.clear();
    keys_.fill(false);
    keysDown_.fill(false);
    keysUp_.fill(false);
    scrollDelta_ = mousePosition_ = Vector2(0.0f);
}

}  // namespace engine
