#pragma once
// A ray: origin and unit direction. Cameras make them from screen points; physics casts them.
#include "engine/core/math.h"

namespace engine {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Normalized(d)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
