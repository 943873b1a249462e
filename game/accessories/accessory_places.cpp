#include "game/accessories/accessory_places.h"

#include <algorithm>
#include <string_view>

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/accessories/accessory.h"

namespace game::accessory_places {

using engine::Vector3;

namespace {

constexpr float kFallMargin = 0.2f;  // world units below the view's edge

const engine::Collider* ColliderOf(const engine::GameObject& g) {
    return g.GetComponent<engine::Collider>();
}

// Over the eyes, as wide as the face: the glasses were dropped somewhere on it.
void FitGlasses(Accessory& glasses) {
    engine::Transform* face = glasses.transform()->parent();
    engine::Transform* left = face ? face->FindDeep("l_eye") : nullptr;
    engine::Transform* right = face ? face->FindDeep("r_eye") : nullptr;
    auto* box = glasses.GetComponent<engine::BoxCollider>();
    if (!left || !right || !box) return;
    const Vector3 l = left->position(), r = right->position();
    const float wide = glm::length(glm::vec2(r - l)) * kGlassesPerEyeDistance;
    engine::Transform* t = glasses.transform();
    const float now = box->size.x * std::abs(t->lossyScale().x);
    if (now > 0.0f && wide > 0.0f) {
        const float k = wide / now;
        const Vector3 s = t->localScale();
        t->SetLocalScale({s.x * k, s.y * k, s.z});
    }
    const Vector3 mid = 0.5f * (l + r);
    t->SetPosition({mid.x, mid.y, t->position().z});
    t->SetRotation(face->rotation());
}

// Moves the accessory up or down by `dy` world units.
void Lift(Accessory& a, float dy) {
    const Vector3 p = a.transform()->position();
    a.transform()->SetPosition({p.x, p.y + dy, p.z});
}

}  // namespace

void Settle(Accessory& accessory, const engine::GameObject& area) {
    if (accessory.isGlasses) {
        FitGlasses(accessory);
        return;
    }
    const engine::Collider* place = ColliderOf(area);
    const engine::Collider* own = ColliderOf(*accessory.gameObject());
    if (!place) return;
    const engine::Bounds zone = place->bounds();
    const std::string_view name = area.name();
    if (name == "HatsCollider") {
        // A hat's brim on the crown, wherever over the head it was let go; a clip or a flower
        // let go there sits in the hair at the crown.
        const float crown = zone.min().y + kCrownShare * zone.size().y;
        const float bottom =
            accessory.isHat && own ? own->bounds().min().y : accessory.transform()->position().y;
        Lift(accessory, crown - bottom);
    } else if (name == "NeckCollider") {
        const float collar = zone.min().y + kCollarShare * zone.size().y;
        Lift(accessory, collar - accessory.transform()->position().y);
    }
}

Vector3 OnTheStrand(Vector3 offset, Vector3 along) {
    glm::vec2 d(along);
    const glm::vec2 o(offset);
    if (!(glm::length(d) > 0.0f)) return {o, 0.0f};
    d = glm::normalize(d);
    const glm::vec2 lengthwise = d * glm::dot(o, d);
    glm::vec2 across = o - lengthwise;
    const float beside = glm::length(across);
    if (beside > kMaxHairOffset) across *= kMaxHairOffset / beside;
    return {lengthwise + across, 0.0f};
}

float FallDepth(Vector3 from, float halfHeight) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !camera->orthographic) return kShortestFall;
    const float bottom = camera->transform()->position().y - camera->orthographicSize;
    return std::max(kShortestFall, from.y - bottom + halfHeight + kFallMargin);
}

}  // namespace game::accessory_places
