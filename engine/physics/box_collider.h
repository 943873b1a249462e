#pragma once
// BoxCollider: a box of `size` around `center`, in the object's local space; rotated and scaled
// with its transform.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size{1.0f};  // local units

    BoxCollider() = default;
    BoxCollider(const Vector3& center_, const Vector3& size_) : size(size_) { center = center_; }

    // World-space box around the (possibly rotated) box.
    Bounds bounds() const override;

protected:
    float Intersect(const Ray& ray, Vector3& normal) const override;
};

}  // namespace engine
