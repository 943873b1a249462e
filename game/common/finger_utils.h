#pragma once
// FingerUtils: the screen-to-world and picking operations the salon's touch code shares. Both go
// through the main camera; without one, GetWorldPos gives the origin and nothing is picked.
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace game {

class FingerUtils {
public:
    // Where the main camera's ray through the screen point meets the plane z = 0.
    static engine::Vector3 GetWorldPos(engine::Vector2 screenPos);
    // Whether the main camera's ray through the screen point hits object's own collider within
    // 10 units.
    static bool tryPickObject(engine::GameObject* object, engine::Vector2 screenPos);
};

}  // namespace game
