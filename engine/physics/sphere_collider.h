#pragma once
// SphereCollider: a sphere of `radius` around `center`. Under non-uniform scale it stays a sphere
// whose radius grows with the largest scale axis, as in the engines this mirrors.
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;  // local units

    SphereCollider() = default;
    SphereCollider(const Vector3& center_, float radius_) : radius(radius_) { center = center_; }

    Vector3 worldCenter() const;
    float worldRadius() const;
    Bounds bounds() const override;

protected:
    float Intersect(const Ray& ray, Vector3& normal) const override;
};

}  // namespace engine
