#pragma once
// Collider: the base of the shapes that ray casts hit. An enabled collider on an active object
// takes part in Physics::Raycast; it follows its transform's world matrix (position, rotation and
// scale) at the moment of the cast, so nothing has to be synchronised per frame.
#include <limits>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/ray.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// What a cast hit. The pointers are valid for the frame of the cast only; keep a Ref to hold on.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector3 point{0.0f};    // world space
    Vector3 normal{0.0f};   // world space, unit
    float distance = 0.0f;  // world units from the ray's origin
};

class Collider : public Component {
public:
    // The shape's centre in the object's local space.
    Vector3 center{0.0f};

    // World-space axis-aligned box around the shape.
    virtual Bounds bounds() const = 0;
    // Casts against this collider alone. A ray that starts inside the shape does not hit it (as
    // with every cast). False while the collider is disabled or its object inactive.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity) const;

    // Every collider that casts can hit, in the order they were enabled (Physics reads this).
    static const std::vector<Collider*>& ActiveColliders();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Hit distance along the ray (origin + t * direction), or a negative value for a miss.
    // The normal comes back in world space.
    virtual float Intersect(const Ray& ray, Vector3& normal) const = 0;
};

}  // namespace engine
