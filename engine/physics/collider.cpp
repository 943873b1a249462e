/*
 * Keeps the list of enabled colliders and wraps each shape's Intersect in a common ray cast.
 * Enabling and disabling edit that list directly, so neither may happen while a caller is
 * iterating over ActiveColliders.
 */
#include "engine/physics/collider.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Collider*>& Registry() {
    static std::vector<Collider*> colliders;
    return colliders;
}
}  // namespace

void Collider::OnEnable() {
    Registry().push_back(this);
}

void Collider::OnDisable() {
    std::erase(Registry(), this);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!isActiveAndEnabled()) return false;
    Vector3 normal{0.0f};
    const float t = Intersect(ray, normal);
    // A miss leaves hit untouched; a distance equal to maxDistance still counts.
    if (t < 0.0f || t > maxDistance) return false;
    hit.collider = const_cast<Collider*>(this);
    hit.gameObject = gameObject();
    hit.transform = transform();
    hit.point = ray.GetPoint(t);
    hit.normal = normal;
    hit.distance = t;
    return true;
}

const std::vector<Collider*>& Collider::ActiveColliders() {
    return Registry();
}

}  // namespace engine
