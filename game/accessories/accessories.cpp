#include "game/accessories/accessories.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace game {

void Accessories::RemoveSpawned(engine::GameObject* accessory) {
    auto it =
        std::find_if(spawnedAccessories.begin(), spawnedAccessories.end(),
                     [&](const engine::Ref<engine::GameObject>& r) { return r == accessory; });
    if (it != spawnedAccessories.end()) spawnedAccessories.erase(it);
}

}  // namespace game
