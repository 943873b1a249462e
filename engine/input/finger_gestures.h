#pragma once
// FingerGestures: turns the frame's raw input into global finger events — down, move, up (with
// the time the finger was held) and the two-finger swipe — and keeps a record per finger.
// Runs once per frame at FramePhase::Input, before Update; handlers may subscribe and
// unsubscribe while an event is being raised.
//
// Moves are reported once per frame per finger (the platform may deliver several); a finger's
// previousPosition is where it was at its last reported move (or where it went down). A finger
// is in touches() from the moment its down is raised until just before its up is raised, so a
// handler of the last finger's up sees no touches left.
//
// Two-finger swipe: a deliberate stroke, not a scribble. Two fingers down together that both
// travel at least swipeMinDistanceCm the same way, within swipeAngleTolerance of an axis, along
// a nearly straight path (the distance covered is at least swipeStraightness of the way the
// finger went) and about as far as each other; raised when the first of them lifts, before its
// up. A third finger cancels it. Only real fingers swipe: a mouse wheel and a touchpad's scroll
// arrive as the same events, so scrolling never counts.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {

// Flags, as the gate compares them: Right 1, Left 2, Up 4, Down 8.
enum class SwipeDirection : std::uint8_t { None = 0, Right = 1, Left = 2, Up = 4, Down = 8 };

struct Finger {
    int index = 0;
    bool isDown = false;
    Vector2 position{0.0f};          // screen pixels, origin bottom left
    Vector2 previousPosition{0.0f};  // at the last reported move, or where it went down
    Vector2 startPosition{0.0f};     // where it went down
    float startTime = 0.0f;          // game time when it went down
    // Seconds since it went down (while down), or how long it was held (once up).
    float timeHeldDown() const;

private:
    friend class FingerGestures;
    float upTime_ = 0.0f;
    float pathLength_ = 0.0f;  // pixels moved since the swipe candidate began
    bool movePending_ = false;
};

class FingerGestures {
public:
    static constexpr int kMaxFingers = Input::kMaxFingers;

    // --- global events
    static inline Event<int, Vector2> OnFingerDown;       // finger index, screen position
    static inline Event<int, Vector2> OnFingerMove;       // finger index, screen position
    static inline Event<int, Vector2, float> OnFingerUp;  // index, position, seconds held
    static inline Event<Vector2, SwipeDirection, float> OnTwoFingerSwipe;  // start, dir, px/s

    // --- fingers
    // The record of finger `index` (0..kMaxFingers-1); the mouse is finger 0.
    static const Finger& GetFinger(int index);
    // Fingers down now, in the order they went down. Allocation-free to read.
    static const std::vector<const Finger*>& touches() { return touches_; }
    static int touchCount() { return int(touches_.size()); }

    // --- settings
    static inline float swipeMinDistanceCm = 2.5f;    // on the glass, whatever the screen
    static inline float swipeAngleTolerance = 20.0f;  // degrees off the axis still accepted
    static inline float swipeStraightness = 0.9f;     // start-to-end distance / path length
    static inline float swipeTogetherness = 0.5f;     // shorter finger travel / longer one
    static inline float screenDpi = 0.0f;  // the platform keeps it current; 0 counts as 160
    static float SwipeMinDistancePixels();

    // The frame's work (the engine's Input phase).
    static void Update();
    // Forgets every finger and pending gesture, without raising events (tests, world reset).
    static void Reset();

    // Classifies a travel vector as a swipe direction; None when too short or diagonal.
    static SwipeDirection Classify(Vector2 travel);

private:
    static Finger& Record(int index) { return fingers_[std::size_t(index)]; }
    static void HandleDown(int index, Vector2 position);
    static void HandleUp(int index, Vector2 position);
    static void FlushMoves(int onlyIndex = -1);
    static void DropLostFingers();
    static void TryRaiseTwoFingerSwipe();

    static inline std::array<Finger, kMaxFingers> fingers_ = [] {
        std::array<Finger, kMaxFingers> a{};
        for (int i = 0; i < kMaxFingers; ++i)
            a[std::size_t(i)].index = i;
        return a;
    }();
    static inline std::vector<const Finger*> touches_ = [] {
        std::vector<const Finger*> v;
        v.reserve(kMaxFingers);
        return v;
    }();
    // Two-finger swipe candidate.
    static inline int swipeA_ = -1, swipeB_ = -1;
    static inline Vector2 swipeStartA_{0.0f}, swipeStartB_{0.0f};
    static inline float swipeStartTime_ = 0.0f;
};

}  // namespace engine
