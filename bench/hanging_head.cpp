/*
 * Builds the head of hair that the cutting and hair tool benches work on. It registers the content
 * a character needs, instantiates one, clears its own hair and hangs an evenly spaced row of
 * strands from it. A holder is then pointed at that character and gathers the strands, so the row
 * must be complete before SetupHair runs.
 */
#include "hanging_head.h"

#include <string>

#include "content/characters/register_characters.h"
#include "content/characters/voices.h"
#include "content/hair/hair_material.h"
#include "content/sounds/register_sounds.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair_info.h"

namespace bench {

game::CharacterHolder* MakeHangingHead(int strands) {
    using engine::GameObject;
    // A real customer, so the holder's character animation finds the face it moves and the
    // voice it speaks with; its own strands make way for the bench's row.
    content::RegisterSounds();
    content::HairMaterial::Register();
    content::RegisterCharacters();
    content::RegisterCharacterVoices();
    GameObject* character =
        engine::Instantiate(engine::Resources::Load<engine::Prefab>("Characters/Pako"));
    // This must run before the row is made: the new strands carry the Hair1 tag too and would be
    // destroyed with the old ones.
    for (const char* tag : {"Hair1", "Beard1", "Mustache"})
        for (GameObject* own : GameObject::FindGameObjectsWithTag(tag))
            engine::DestroyImmediate(own);
    for (int i = 0; i < strands; ++i) {
        GameObject* g = GameObject::Create("Hair1_" + std::to_string(i), character->transform());
        g->SetTag("Hair1");
        // With 60 strands, x runs from -0.6 for the first to 0.58 for the last.
        g->transform()->SetLocalPosition({-0.6f + 0.02f * float(i), 0.6f, 0.0f});
        g->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});  // hanging down
        g->transform()->SetLocalScale({0.07f, 1.0f, 1.0f});
        g->AddComponent<game::HairInfo>();
        g->AddComponent<engine::MeshFilter>();
        g->AddComponent<engine::MeshRenderer>();
    }
    auto* holder = GameObject::Create("SetupScene")->AddComponent<game::CharacterHolder>();
    holder->character = character;
    holder->SetupHair();
    return holder;
}

}  // namespace bench
