#include "game/accessories/accessory.h"

#include <cmath>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/accessories/accessories.h"
#include "game/accessories/accessory_holder.h"
#include "game/accessories/accessory_places.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"

namespace game {

using engine::Vector3;

namespace {

// Local position of drawn point i of a strand.
Vector3 PointOf(const Hair& h, int i) {
    return h.customLineRenderer->m_Points[std::size_t(i)].position;
}

}  // namespace

void Accessory::Start() {
    startPosition = transform()->position();
}

void Accessory::LateUpdate() {
    engine::Transform* t = transform();
    if (isInstalled) {
        Vector3 p = t->position();
        t->SetPosition(engine::Lerp(p, Vector3(p.x, p.y, zOffset),
                                    engine::Clamp01(10.0f * engine::Time::deltaTime())));
    } else if (didSnap) {
        Hair* h = hairObjectToFollow.Get();
        if (!h) {
            // The strand went away under it: it simply stays where it is.
            StopFollowingHair(false);
            return;
        }
        Vector3 p = h->transform()->TransformPoint(PointOf(*h, pointIndex) + positionOffset);
        if (!belongsToBackHair) t->SetPosition({p.x, p.y, zOffset});
        t->SetRotation(engine::quaternion::Euler({0.0f, 0.0f, hairRotation() - initialAngle}));
    }
}

void Accessory::InstallInHair(Hair* h) {
    if (!h) return;
    transform()->SetParent(h->transform(), true);
    auto& list = h->accessories;
    bool listed = false;
    for (const auto& a : list)
        listed = listed || a == this;
    if (!listed) list.push_back(this);

    Vector3 local = h->transform()->InverseTransformPoint(transform()->position());
    int nearest = -1;
    float best = 1.0f;
    for (int i = 0; i < h->lengthOfLineRenderer; ++i) {
        Vector3 d = PointOf(*h, i) - local;
        float dist = std::sqrt(d.x * d.x + d.y * d.y);
        if (dist < best) {
            best = dist;
            nearest = i;
        }
    }
    if (nearest < 0) nearest = 1;
    // The first two points sit at the root, where the strand has no direction of its own yet.
    pointIndex = std::max(nearest, 2);
    // It sits on the lock it follows: a drop just beside the hair would otherwise leave it
    // hanging in the air there.
    positionOffset = accessory_places::OnTheStrand(
        local - PointOf(*h, pointIndex), PointOf(*h, pointIndex) - PointOf(*h, pointIndex - 1));
    // A back strand's accessory keeps where it is put, so it is put on the strand now.
    const Vector3 on = h->transform()->TransformPoint(PointOf(*h, pointIndex) + positionOffset);
    transform()->SetPosition({on.x, on.y, transform()->position().z});

    hairObjectToFollow = h;
    initialAngle = hairRotation() - transform()->eulerAngles().z;
    didSnap = true;
    isInstalled = false;
    belongsToBackHair = h->isBackHair;
}

void Accessory::InstallInTarget(engine::GameObject* target) {
    engine::GameObject* parent = target;
    if (isGlasses) {
        if (engine::GameObject* face = engine::GameObject::Find("face")) parent = face;
    }
    if (parent) transform()->SetParent(parent->transform(), true);
    isInstalled = true;
    didSnap = false;
    if (target) accessory_places::Settle(*this, *target);
}

void Accessory::StopFollowingHair(bool removeFromArray) {
    if (Hair* h = hairObjectToFollow.Get(); h && removeFromArray) {
        auto& list = h->accessories;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == this) {
                list.erase(it);
                break;
            }
        }
    }
    didSnap = false;
    isInstalled = false;
    hairObjectToFollow = nullptr;
}

void Accessory::DestroyAccessory() {
    if (Accessories* box = parentGroup.Get()) box->RemoveSpawned(gameObject());

    // Children first: a bow clipped onto a hat falls with its own spin.
    std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children)
        ThrowAway(child->gameObject()->GetComponent<Accessory>());

    Vector3 p = transform()->position();
    float r1 = engine::Random::value();
    float r2 = engine::Random::value();
    float r3 = engine::Random::value();
    float x = p.x + 0.1f * r2 - 0.05f;
    Vector3 a{x, p.y + 0.01f * r1, std::min(p.z, 0.45f)};
    // Right off the bottom of the view, however tall the view is.
    float halfHeight = 0.0f;
    if (auto* box = GetComponent<engine::BoxCollider>())
        halfHeight = 0.5f * box->size.y * std::abs(transform()->lossyScale().y);
    Vector3 b{x, p.y - accessory_places::FallDepth(p, halfHeight), p.z};
    engine::Ref<Accessory> self = this;
    engine::Tween::Stop(gameObject(), "MoveHair");
    engine::Tween::MoveAlongPath(gameObject(), {a, b},
                                 {.duration = kFallSeconds,
                                  .ease = engine::Ease::QuadOut,
                                  .name = "MoveHair",
                                  .onComplete = [self] {
                                      if (Accessory* me = self.Get()) me->RemoveMe();
                                  }});
    engine::Tween::RotateBy(gameObject(), {0.0f, 0.0f, (r3 - 0.5f) * 360.0f},
                            {.duration = kFallTurnSeconds, .ease = engine::Ease::QuadIn});
    didSnap = false;
}

void Accessory::RemoveMe() {
    // Materials are shared handles: dropping the renderer lets go of them. Removal is carried
    // out at the end of this frame, which keeps the tween that called us intact.
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->material.reset();
    engine::Destroy(gameObject());
}

float Accessory::hairRotation() const {
    const Hair* h = hairObjectToFollow.Get();
    if (!h || pointIndex < 1 || pointIndex >= h->lengthOfLineRenderer) return 0.0f;
    Vector3 p1 = h->transform()->TransformPoint(PointOf(*h, pointIndex - 1));
    Vector3 p0 = h->transform()->TransformPoint(PointOf(*h, pointIndex));
    return std::atan2(p1.y - p0.y, p1.x - p0.x) * 180.0f / 3.1415f;
}

void Accessory::DrawOnTop(bool onTop) {
    if (!onTop) {
        for (HeldMaterial& held : heldMaterials_)
            if (engine::Renderer* r = held.renderer.Get()) r->material = held.own;
        heldMaterials_.clear();
        return;
    }
    if (!heldMaterials_.empty()) return;
    // Only the opaque body: its shapes were laid down back to front, so without the depth test
    // they still cover each other rightly. Its soft shadow keeps its own material and stays
    // under the body, which now draws after it.
    for (engine::Renderer* r : gameObject()->GetComponents<engine::Renderer>()) {
        if (!r->material || r->material->blendMode != engine::BlendMode::Opaque) continue;
        auto lifted = std::make_shared<engine::Material>(*r->material);
        // Blended (its colours are opaque), so that it draws after the hair and every shadow.
        lifted->blendMode = engine::BlendMode::Alpha;
        lifted->depthTest = false;
        lifted->renderQueue = kOnTopQueue;
        heldMaterials_.push_back({r, r->material});
        r->material = std::move(lifted);
    }
}

void Accessory::ThrowAway(Accessory* accessory) {
    if (!accessory) {
        engine::Log::Warning("[accessories] was NULL!");
        return;
    }
    accessory->DestroyAccessory();
}

}  // namespace game
