#pragma once
// The accessory catalogue: every accessory the box hands out, registered as a prefab under
// "Accessories/<name>" with its AccessoryHolder, its box collider on the accessory layer (9),
// the tag "Accessory" (the touch dispatcher leaves such fingers to the box) and a soft shadow;
// and the box's slots, each a group of names handed out in turn.
#include <span>
#include <string_view>
#include <vector>

namespace content {

inline constexpr int kAccessoryLayer = 9;

struct AccessorySlotNames {
    std::vector<std::string_view> names;
};

// Registers every "Accessories/<name>" prefab. Safe to call again.
void RegisterAccessories();
// The box's slots, left to right.
std::span<const AccessorySlotNames> AccessoryBoxSlots();
// Every accessory name, in catalogue order.
std::vector<std::string_view> AccessoryNames();

}  // namespace content
