#pragma once
// Front door of the physics module, and Physics: ray casts against every enabled collider.
// Layers are the objects' layers (0-31); a mask has bit n set for layer n. Default casts leave
// out layer 2 (kIgnoreRaycastLayer). Touch code casts the camera's ray through a finger.
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

// Bit mask of one layer, for layer masks: LayerBit(9) | LayerBit(11).
constexpr int LayerBit(int layer) {
    return int(1u << unsigned(layer));
}
inline constexpr int kAllLayers = ~0;
inline constexpr int kDefaultRaycastLayers = ~LayerBit(2);

class Physics {
public:
    // Nearest hit within maxDistance among colliders whose object's layer is in layerMask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    // Whether anything is hit, when the hit itself does not matter.
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
