#pragma once
// Neck, shoulders and the salon cape with its white collar, at the bottom of the frame:
// "body" (breathes as one) holding "neck" and "cape".
#include "content/characters/character_look.h"
#include "engine/scene/game_object.h"

namespace content {

// Builds "body" under rig, behind the head.
engine::GameObject* BuildBody(engine::Transform* rig, const CharacterLook& look);

}  // namespace content
