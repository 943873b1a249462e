#pragma once
// Accessories: the accessory box beside the character. This is the seam that the touch
// dispatcher and placed accessories talk to; the box itself (slots, dragging) fills it later.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

namespace game {

class Accessories : public engine::Component {
public:
    // Removes an accessory from spawnedAccessories if it is there.
    void RemoveSpawned(engine::GameObject* accessory);

    bool isDraggingAccessory = false;  // read by the touch dispatcher: it stays out of the way
    // Accessories taken out of the box and not yet gone, oldest first.
    std::vector<engine::Ref<engine::GameObject>> spawnedAccessories;
};

}  // namespace game
