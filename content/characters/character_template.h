#pragma once
// Builds one customer from its look and hair style: the object tree every character shares.
//   <Name>            root; carries the clip player
//     rig             what "enter", "select" and breathing move, so the root can be placed freely
//       body          neck, cape
//       head          ears, "face" (see face_builder.h), "HeadHairGroup", strand placeholders
#include "content/characters/character_look.h"
#include "engine/scene/game_object.h"

namespace content {

using HairStyleBuilder = void (*)(engine::Transform* head, const CharacterLook& look);

// A fresh character tree at the world origin (head centre at the root's origin).
engine::GameObject* BuildCharacter(const CharacterLook& look, HairStyleBuilder hair);

}  // namespace content
