/*
 * Resolves a holder's sounds and animation controller, giving null when there is none to be had.
 */
#include "game/tools/hair_tool_helpers.h"

#include "engine/scene/game_object.h"
#include "game/character/character_animation.h"
#include "game/salon/character_holder.h"
#include "game/tools/tool_sounds.h"

namespace game {

ToolSounds* SoundsOf(CharacterHolder* holder) {
    if (holder)
        if (ToolSounds* s = holder->toolSounds.Get()) return s;
    // Without a holder the scene object still serves, but nothing is cached and the search
    // repeats.
    engine::GameObject* g = engine::GameObject::Find("Sounds");
    ToolSounds* s = g ? g->GetComponent<ToolSounds>() : nullptr;
    if (holder && s) holder->toolSounds = s;
    return s;
}

CharacterAnimation* AnimationOf(CharacterHolder* holder) {
    return holder ? holder->characterAnimation.Get() : nullptr;
}

}  // namespace game
