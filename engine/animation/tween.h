#pragma once
// Tween: moves and turns objects over time — along a path of points, by an offset, by an angle —
// with a delay, an easing curve, a name and a completion callback. Tweens run on game time at
// FramePhase::Animation, after the clip players, and pause while their object is inactive; a
// destroyed object's tweens vanish without calling back.
//
//   Tween::MoveAlongPath(piece, {a, b}, {.duration = 1.4f, .ease = Ease::QuadOut,
//                                        .name = "MoveHair", .onComplete = [=] { ... }});
//   Tween::RotateBy(piece, {0, 0, 90}, {.duration = 1.0f, .ease = Ease::QuadIn});
//   Tween::Stop(head, "Peek");
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {

class GameObject;

enum class Ease { Linear, QuadIn, QuadOut, ExpoOut };
enum class Space { Self, World };

// The eased share of the way at share t of the time (both 0..1); exactly 0 and 1 at the ends.
float EaseValue(Ease ease, float t);

struct TweenOptions {
    float duration = 1.0f;  // seconds
    float delay = 0.0f;     // seconds before it starts
    Ease ease = Ease::Linear;
    std::string name;                  // for Stop; may be empty
    std::function<void()> onComplete;  // called once, when it ends (not when stopped)
    Space space = Space::Self;         // MoveBy / RotateBy: the object's own axes, or the world's
    bool moveToPath = true;            // MoveAlongPath: start from where the object is
};

class Tween {
public:
    // Paths are short (a fall, a hop): they are kept inside the tween so that starting one
    // allocates nothing. Points past the limit are dropped with a warning.
    static constexpr std::size_t kMaxPathPoints = 8;

    // Moves through `path` (world points) on a smooth curve, ending exactly on the last point.
    static void MoveAlongPath(GameObject* target, std::initializer_list<Vector3> path,
                              TweenOptions options = {});
    static void MoveAlongPath(GameObject* target, std::span<const Vector3> path,
                              TweenOptions options = {});
    // Moves by `offset`: along the object's own axes in its parent's units (Self), or in world
    // units (World).
    static void MoveBy(GameObject* target, const Vector3& offset, TweenOptions options = {});
    // Turns by Euler degrees (applied Z, X, Y), about its own axes (Self) or the world's.
    static void RotateBy(GameObject* target, const Vector3& degrees, TweenOptions options = {});

    // Stops the object's tweens of that name (no callbacks); returns how many.
    static int Stop(GameObject* target, std::string_view name);
    static int StopAll(GameObject* target);
    // Running or waiting tweens of the object (of that name, when one is given).
    static int Count(GameObject* target, std::string_view name = {});

    // Advances every tween (the engine's Animation phase).
    static void UpdateAll(float deltaTime);
    static void Clear();  // tests

private:
    enum class Kind { Path, MoveBy, RotateBy };
    // The start point (when the tween starts from where the object is) and the given points.
    struct Path {
        std::array<Vector3, kMaxPathPoints + 1> points{};
        std::size_t count = 0;  // given points, from slot 1 on
    };
    struct Entry {
        Kind kind = Kind::MoveBy;
        Ref<GameObject> target;
        TweenOptions options;
        Path path;
        Vector3 amount{0.0f};
        float delayLeft = 0.0f;
        float elapsed = 0.0f;
        bool started = false;
        bool dead = false;
        Vector3 startPosition{0.0f};  // local for MoveBy Self, else world
        Quaternion startRotation = quaternion::Identity();
    };
    static void Add(Kind kind, GameObject* target, std::span<const Vector3> path, Vector3 amount,
                    TweenOptions options);
    static void Begin(Entry& e, GameObject* go);
    static void Apply(Entry& e, GameObject* go, float eased);
    static std::span<const Vector3> PathOf(const Entry& e);
    static Vector3 PointOnPath(std::span<const Vector3> path, float u);
    static std::vector<Entry>& Entries();
};

}  // namespace engine
