#pragma once
// The clips every character carries, authored once against the shared rig:
//   "enter", "idle1".."idle3", "blink", "reaction1", "blowdry", "razor_start", "razor",
//   "face_spray_start", "face_spray", "shower_start", "shower", "style_start", "style",
//   "photo_faces", "select".
#include <span>
#include <string_view>
#include <vector>

#include <memory>
#include "content/characters/character_look.h"

#include "engine/animation/animation_clip.h"
#include "engine/scene/game_object.h"

namespace content {

std::span<const std::string_view> CharacterClipNames();
// Builds the clips for the character tree under root (read for rest poses and paths).
std::vector<std::shared_ptr<engine::AnimationClip>> BuildCharacterClips(engine::GameObject* root);
// Builds the clips and gives them to a clip player (engine::Animation) on root, which plays
// "enter" by itself when the character first runs.
void AddCharacterClips(engine::GameObject* root, const CharacterLook& look);

}  // namespace content
