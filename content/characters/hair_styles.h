#pragma once
// The hair of each customer, built under the head: the "HeadHairGroup" placeholder shapes (seen
// until the real strands exist), the scalp the strands grow from, and the strand placeholders,
// made in drawing order (back hair first). The stored haircuts style them (haircut_catalogue).
#include "content/characters/character_look.h"
#include "engine/scene/transform.h"

namespace content {

void BuildMopHair(engine::Transform* head, const CharacterLook& look);      // Pako
void BuildLongHair(engine::Transform* head, const CharacterLook& look);     // Lumi
void BuildTuftHair(engine::Transform* head, const CharacterLook& look);     // Bo
void BuildCurlyHair(engine::Transform* head, const CharacterLook& look);    // Zara
void BuildGrandpaHair(engine::Transform* head, const CharacterLook& look);  // Otto, with beard

}  // namespace content
