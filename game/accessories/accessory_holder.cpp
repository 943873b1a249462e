/*
 * Puts the tray shadow's colour, place and size back, using the holder's own local position and
 * shadowScale.
 */
#include "game/accessories/accessory_holder.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace game {

void AccessoryHolder::resetShadow() {
    engine::GameObject* shadow = accessoryShadow.Get();
    if (!shadow) return;
    // The colour is written into the material itself, so another renderer sharing it turns white
    // too.
    if (auto* r = shadow->GetComponent<engine::Renderer>(); r && r->material)
        r->material->color = engine::Color::White();
    const engine::Vector3 mine = transform()->localPosition();
    shadow->transform()->SetLocalPosition({mine.x, 0.001f, mine.z});
    shadow->transform()->SetLocalScale({shadowScale, 1.0f, 0.2f * shadowScale});
}

}  // namespace game
