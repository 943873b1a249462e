#pragma once
// Input state for the frame: fingers (the mouse is finger 0), keys and scrolling. The platform
// backend, scripted sessions and tests feed it; game code and the gesture recognizer read it.
// Screen points are in pixels with the origin at the bottom left.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 previousPosition{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    float downTime = 0.0f;  // game time when it went down
};

enum class KeyCode : std::uint16_t {
    None = 0,
    Back,  // Escape on desktop, the back button on Android
    Return,
    Space,
    Tab,
    Backspace,
    F11,
    Left,
    Right,
    Up,
    Down,
    LeftAlt,
    RightAlt,
    LeftShift,
    LeftControl,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Count
};

// One raw input event, as the platform or a script delivers it.
struct InputEvent {
    // RightButtonDown/Up: the mouse's right button, apart from the fingers (a grown-up's drag on
    // a desktop without a touch screen; only the parental gate reads it).
    enum class Kind : std::uint8_t {
        FingerDown,
        FingerMove,
        FingerUp,
        KeyDown,
        KeyUp,
        Scroll,
        RightButtonDown,
        RightButtonUp
    };
    Kind kind = Kind::FingerDown;
    int finger = 0;
    // Fingers: screen pixels. Scroll: the delta in wheel steps, in the direction the fingers
    // moved on a touchpad (+x right, +y up); the gesture recognizer reads it as a swipe.
    Vector2 position{0.0f};
    KeyCode key = KeyCode::None;
};

class Input {
public:
    static constexpr int kMaxFingers = 10;

    // --- reading
    static int touchCount() { return int(touches_.size()); }
    static const Touch& GetTouch(int index) { return touches_[std::size_t(index)]; }
    static const std::vector<Touch>& touches() { return touches_; }
    static const Touch* FindTouch(int fingerId);
    static Vector2 mousePosition() { return mousePosition_; }  // where finger 0 last was
    static bool GetKey(KeyCode key) { return keys_[Index(key)]; }
    static bool GetKeyDown(KeyCode key) { return keysDown_[Index(key)]; }
    static bool GetKeyUp(KeyCode key) { return keysUp_[Index(key)]; }
    static Vector2 scrollDelta() { return scrollDelta_; }  // two-finger touchpad scroll this frame
    // Events applied this frame, in order (the gesture recognizer reads them).
    static const std::vector<InputEvent>& frameEvents() { return frameEvents_; }

    // --- feeding
    // Queued events are applied at the start of the next frame, in order.
    static void Queue(const InputEvent& event);
    static void QueueFingerDown(int finger, Vector2 position);
    static void QueueFingerMove(int finger, Vector2 position);
    static void QueueFingerUp(int finger, Vector2 position);
    static void QueueKey(KeyCode key, bool down);
    // Applies an event now (the platform's pump, during the platform phase).
    static void Apply(const InputEvent& event);
    // Frame start: ended touches leave, began/moved ones become stationary, key edges clear,
    // then queued events apply.
    static void BeginFrame();
    static void Reset();

private:
    static std::size_t Index(KeyCode k) { return std::size_t(k); }
    static inline std::vector<Touch> touches_;
    static inline std::vector<InputEvent> queue_;
    static inline std::vector<InputEvent> frameEvents_;
    static inline Vector2 mousePosition_{0.0f};
    static inline Vector2 scrollDelta_{0.0f};
    static inline std::array<bool, std::size_t(KeyCode::Count)> keys_{};
    static inline std::array<bool, std::size_t(KeyCode::Count)> keysDown_{};
    static inline std::array<bool, std::size_t(KeyCode::Count)> keysUp_{};
};

}  // namespace engine
