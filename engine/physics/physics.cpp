/*
 * Finds the nearest hit by casting against each active collider whose layer is in the mask.
 */
#include "engine/physics/physics.h"

#include "engine/scene/game_object.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    bool found = false;
    float nearest = maxDistance;
    RaycastHit candidate;
    for (const Collider* c : Collider::ActiveColliders()) {
        const int layer = c->gameObject()->layer();
        if (layer < 0 || layer > 31 || (layerMask & LayerBit(layer)) == 0) continue;
        if (c->Raycast(ray, candidate, nearest)) {
            // Shrinking the limit makes later colliders miss unless they are at least as near; on
            // a tie, the one enabled later wins.
            nearest = candidate.distance;
            hit = candidate;
            found = true;
        }
    }
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

}  // namespace engine
