/*
 * Switches parts of the salon off for a shot and on again afterwards, finding the objects by name
 * at each call so that no pointers are kept.
 */
#include "game/photobooth/photo_booth_objects.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace game::photo_booth {

void SetBackdropButtonsEnabled(bool enabled) {
    for (const char* name : kBackdropButtons)
        if (engine::GameObject* g = engine::GameObject::Find(name))
            if (auto* collider = g->GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

void ShowSelectCharacterButtons(bool shown) {
    engine::GameObject* holder = engine::GameObject::Find(kSelectCharacterHolder);
    if (!holder) return;
    engine::Transform* t = holder->transform();
    // Only direct children are switched; the holder's own active state is untouched.
    for (int i = 0; i < t->childCount(); ++i)
        t->GetChild(i)->gameObject()->SetActive(shown);
}

}  // namespace game::photo_booth
