/*
 * Finds a resting place for a released accessory by measuring it against the character's strands
 * and against colliders on the head. DropAccessory picks the strand with the nearest drawn point
 * and attaches the accessory there, but asks DropHat first when that strand is a back one. DropHat
 * takes the first area the accessory overlaps. Both return false without installing anything when
 * no place fits.
 */
#include "game/accessories/drop_on_character.h"

#include <array>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/accessories/accessory.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

bool DropAccessory(CharacterHolder& holder, Accessory* accessory) {
    if (!accessory || holder.hairCount == 0) return false;
    const Vector3 world = accessory->transform()->position();
    float best = CharacterHolder::kDropDistance;
    Hair* bestHair = nullptr;
    // Distances are taken in each strand's own space, where its points are stored, and depth is
    // ignored.
    for (auto& ref : holder.hairs) {
        Hair* h = ref.Get();
        if (!h) continue;
        Vector3 local = h->transform()->InverseTransformPoint(world);
        const auto& points = h->customLineRenderer->m_Points;
        for (int i = 0; i < h->lengthOfLineRenderer; ++i) {
            Vector3 d = points[std::size_t(i)].position - local;
            float dist = std::sqrt(d.x * d.x + d.y * d.y);
            // The penalty makes a front strand win over a slightly nearer back one. It also
            // shortens a back strand's reach, as the sum must still be below kDropDistance.
            if (h->isBackHair) dist += CharacterHolder::kBackHairPenalty;
            if (dist < best) {
                best = dist;
                bestHair = h;
            }
        }
    }
    if (!bestHair) return false;
    // Behind the head an area (a hat brim, the neck) wins over the strand.
    if (bestHair->isBackHair && DropHat(accessory)) return true;
    accessory->InstallInHair(bestHair);
    return true;
}

bool DropHat(Accessory* hat) {
    if (!hat) return false;
    std::array<GameObject*, 3> candidates = {
        hat->isHat ? nullptr : GameObject::Find("FaceCollider"),
        GameObject::Find("HatsCollider"),
        GameObject::Find("NeckCollider"),
    };
    const std::array<Vector3, 4> corners = CharacterHolder::getCornersForObject(hat->gameObject());
    // Order decides, not distance: the first area that overlaps takes the accessory.
    for (GameObject* area : candidates) {
        if (!area) continue;
        auto* collider = area->GetComponent<engine::Collider>();
        if (!collider) continue;
        int inside = 0;
        const engine::Bounds box = collider->bounds();
        // Ordered pairs of the four corners cover edges and diagonals both ways, at most 12 rays
        // per area.
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                if (i == j) continue;
                float length = engine::Distance(corners[std::size_t(i)], corners[std::size_t(j)]);
                if (length <= 0.0f) continue;
                engine::Ray ray(corners[std::size_t(i)],
                                corners[std::size_t(j)] - corners[std::size_t(i)]);
                engine::RaycastHit hit;
                if (collider->Raycast(ray, hit, length)) {
                    hat->InstallInTarget(area);
                    return true;
                }
            }
            if (box.Contains(corners[std::size_t(i)])) ++inside;
        }
        // Two corners within the collider's bounds are enough even when no ray hit it.
        if (inside >= 2) {
            hat->InstallInTarget(area);
            return true;
        }
    }
    return false;
}

}  // namespace game
