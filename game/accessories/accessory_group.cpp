/*
 * Hands out a slot's names in rotation; of three names, index -1 yields the third, then the first.
 */
#include "game/accessories/accessory_group.h"

namespace game {

std::string AccessoryGroup::currentAccessoryName() {
    const int count = int(accessories.size());
    if (count == 0) return {};
    const int index = ((accessoryIndex % count) + count) % count;
    accessoryIndex = (index + 1) % count;
    return accessories[std::size_t(index)];
}

}  // namespace game
