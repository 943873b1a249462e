#pragma once
// Where a scripted finger goes for a scene object named in an input script: the on-screen
// centre of the object as the camera that draws it shows it (its collider's, else its
// renderer's, else its position), or the middle of its canvas element's rect. Resolved anew
// each time, so a target that moves is followed.
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class GameObject;

struct ScriptTarget {
    enum class Status { Ok, Missing, Hidden };
    Status status = Status::Missing;
    Vector2 screenPoint{0.0f};  // pixels, bottom-left origin; set when Ok
    std::string problem;        // what is wrong, for the error line; empty when Ok
};

class ScriptTargets {
public:
    // A name ("PlayButton") or a '/'-separated path from a root object ("Canvas/HomeButton").
    static ScriptTarget Resolve(std::string_view path);
    // The name a script would use for what a finger at this screen point (pixels, bottom-left
    // origin) lands on — an interface element, else the nearest collider the topmost camera sees
    // there — when a tap by that name lands on the same thing again; else empty.
    static std::string NameAt(Vector2 screenPoint);
    // The object the path names, active or not; null when there is none.
    static GameObject* FindIncludingInactive(std::string_view path);
};

}  // namespace engine
