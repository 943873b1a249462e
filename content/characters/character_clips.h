#pragma once
// The clips every character carries, authored once against the shared rig:
//   "enter", "idle1".."idle3", "blink", "reaction1", "blowdry", "razor_start", "razor",
//   "face_spray_start", "face_spray", "shower_start", "shower", "style_start", "style",
//   "photo_faces", "select".
#include <span>
#include <string_view>
#include <vector>

#include "content/characters/character_look.h"
#include "content/characters/clip_spec.h"

namespace content {

std::span<const std::string_view> CharacterClipNames();
// Builds the clips for the character tree under root (read for rest poses and paths).
std::vector<ClipSpec> BuildCharacterClips(engine::GameObject* root);
// Builds the clips and gives them to the character's clip player on root.
void AddCharacterClips(engine::GameObject* root, const CharacterLook& look);

}  // namespace content
