/*
 * Turns a screen point into a ray of the main camera, then either meets it with the plane z = 0 or
 * tests it against one object's collider.
 */
#include "game/common/finger_utils.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace game {

engine::Vector3 FingerUtils::GetWorldPos(engine::Vector2 screenPos) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Vector3(0.0f);
    engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(screenPos, 0.0f));
    // A ray parallel to the plane never meets it; keep its origin rather than divide by zero.
    if (std::fabs(ray.direction.z) < 1e-6f) return {ray.origin.x, ray.origin.y, 0.0f};
    // Solves origin.z + t * direction.z = 0: from z = -10 with a direction z of 0.5, t is 20.
    float t = -ray.origin.z / ray.direction.z;
    engine::Vector3 p = ray.GetPoint(t);
    return {p.x, p.y, 0.0f};
}

bool FingerUtils::tryPickObject(engine::GameObject* object, engine::Vector2 screenPos) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !object) return false;
    // An object without a collider of its own is never picked.
    auto* collider = object->GetComponent<engine::Collider>();
    if (!collider) return false;
    engine::RaycastHit hit;
    return collider->Raycast(camera->ScreenPointToRay(engine::Vector3(screenPos, 0.0f)), hit,
                             10.0f);
}

}  // namespace game
