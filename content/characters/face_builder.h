#pragma once
// The face of a character under its head: "face" (moves as one with the features) holding
// "face_skin" (the face shape; its x scale puffs the cheeks), "l_cheek"/"r_cheek" (blush, and
// freckles where the look has them), "nose", the mouth, the eyes and brows, and "glasses".
// Ears sit on the head behind the face.
#include "content/characters/character_look.h"
#include "engine/scene/game_object.h"

namespace content {

// The face shape's outline in head space.
std::vector<engine::Vector2> FaceOutline(const CharacterLook& look);
// Builds the face and the ears under head; returns "face".
engine::GameObject* BuildFace(engine::Transform* head, const CharacterLook& look);

}  // namespace content
