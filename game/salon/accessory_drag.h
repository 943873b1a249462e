#pragma once
// AccessoryDrag: whether a child is carrying an accessory across the salon. The accessory box
// keeps it up to date; the salon's touch routing, which sits below the accessories, reads it to
// leave the character and the table alone while an accessory is on the move.
#include "engine/scene/component.h"

namespace game {

class AccessoryDrag : public engine::Component {
public:
    bool isDraggingAccessory = false;  // read by the touch dispatcher
};

}  // namespace game
