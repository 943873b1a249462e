#pragma once
// AccessoryHolder: the designed properties every accessory asset carries — its name, kind, the
// scale range while dragging and the tray shadow.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

namespace game {

class AccessoryHolder : public engine::Component {
public:
    // The shadow, if any, back to opaque white under the accessory, sized by shadowScale.
    void resetShadow();

    std::string accessoryName;  // resource name under "Accessories/"
    bool isHat = false;         // gets the Hat behaviour; never lands on the face area
    bool isGlasses = false;     // re-parented to the face when placed on an area
    float shadowScale = 1.0f;
    engine::Ref<engine::GameObject> accessoryShadow;  // tray variant only
    float maxAccessoryScale = 2.0f;                   // largest uniform scale while dragging
    float minAccessoryScale = 0.5f;  // smallest while dragging; also the size in the box
};

}  // namespace game
