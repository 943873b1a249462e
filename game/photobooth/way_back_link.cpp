/*
 * Passes its own enabling and disabling on to the linked object, skipping an empty reference.
 */
#include "game/photobooth/way_back_link.h"

#include "engine/scene/game_object.h"

namespace game {

void WayBackLink::OnEnable() {
    if (engine::GameObject* g = wayBack.Get()) g->SetActive(true);
}

void WayBackLink::OnDisable() {
    if (engine::GameObject* g = wayBack.Get()) g->SetActive(false);
}

}  // namespace game
