/*
 * Gives a sphere's world-space centre, radius and box, and tests rays against it using the first
 * two.
 */
#include "engine/physics/sphere_collider.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

Vector3 SphereCollider::worldCenter() const {
    return transform()->TransformPoint(center);
}

float SphereCollider::worldRadius() const {
    const Vector3 s = glm::abs(transform()->lossyScale());
    return radius * std::max(s.x, std::max(s.y, s.z));
}

Bounds SphereCollider::bounds() const {
    return Bounds(worldCenter(), Vector3(2.0f * worldRadius()));
}

float SphereCollider::Intersect(const Ray& ray, Vector3& normal) const {
    const Vector3 c = worldCenter();
    const float r = worldRadius();
    const Vector3 toCenter = c - ray.origin;
    const float c2 = glm::dot(toCenter, toCenter);
    if (c2 <= r * r) return -1.0f;  // starts inside
    const float b = glm::dot(toCenter, ray.direction);
    // Solves for the near hit along a unit-length direction: radius 1 at distance 5 straight ahead
    // gives b 5, disc 25 - 24 = 1 and t 4. A negative b means the centre lies behind.
    const float disc = b * b - (c2 - r * r);
    if (b < 0.0f || disc < 0.0f) return -1.0f;
    const float t = b - std::sqrt(disc);
    normal = Normalized(ray.GetPoint(t) - c);
    return t;
}

}  // namespace engine
