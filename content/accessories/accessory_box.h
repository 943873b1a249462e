#pragma once
// The accessory box in the salon: its tray on the accessory page of the tools table, with one
// anchor per slot, and the "AccessoryBox" object whose Accessories component fills the slots.
#include <memory>

#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace content {

inline constexpr const char* kAccessoryBoxSpace = "AccessoryBoxSpace";

// Draws the tray on `page` and sets out the slot anchors ("AccessorySlot1", …) under an object
// named kAccessoryBoxSpace.
void AddAccessoryBoxSpace(engine::Transform* page,
                          const std::shared_ptr<engine::Material>& material);
// Makes "AccessoryBox" with one group per slot anchor found under the tools table; the table
// must exist. Registers the accessories it hands out.
void AddAccessoryBox();

}  // namespace content
