#pragma once
// AccessoryGroup: one slot of the accessory box — a cyclic list of accessory names and the anchor
// on the table where the next of them waits.
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/object.h"

namespace game {

class AccessoryGroup {
public:
    // The name at accessoryIndex, moving the index on (back to the first after the last). Empty
    // for a group without names; an index set out of range starts over from a valid one.
    std::string currentAccessoryName();

    std::vector<std::string> accessories;           // resource names under "Accessories/"
    engine::Ref<engine::GameObject> spawnObject;    // the slot's anchor
    engine::Ref<engine::GameObject> currentObject;  // the accessory waiting in the slot
    int accessoryIndex = 0;                         // index of the next name
};

}  // namespace game
