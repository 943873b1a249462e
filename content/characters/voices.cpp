/*
 * Registers one sound-set prefab per customer name, after the sounds themselves, with a builder
 * that copies the customer's voice rows into a CharacterSounds.
 */
#include "content/characters/voices.h"

#include <string>

#include "content/characters/register_characters.h"
#include "content/sounds/character_voices.h"
#include "content/sounds/register_sounds.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "game/character/character_sounds.h"

namespace content {

void RegisterCharacterVoices() {
    RegisterSounds();
    for (std::string_view name : CharacterNames()) {
        const std::string character(name);
        engine::Resources::RegisterPrefab("Characters/" + character + "_Sounds", [character] {
            auto* go = engine::GameObject::Create(character + "_Sounds");
            auto* sounds = go->AddComponent<game::CharacterSounds>();
            // The rows are fetched when the prefab is built; the closure owns its copy of the name
            // for that later lookup.
            for (const VoiceRow& row : VoiceRows(character))
                sounds->soundInformation.push_back({row.animationName, row.soundName, row.delay});
            return go;
        });
    }
}

}  // namespace content
