#pragma once
// The character's mouths: one "mouth" object whose children are the expressions, one active at a
// time (clips switch them): "mouth_grin", "mouth_smile", "mouth_o", "mouth_wince", "mouth_puff",
// "mouth_tongue". The rest expression comes from the look.
#include "content/characters/character_look.h"
#include "engine/scene/transform.h"

namespace content {

// Expression names in the order clips index them.
inline constexpr const char* kMouthNames[] = {"mouth_grin",  "mouth_smile", "mouth_o",
                                              "mouth_wince", "mouth_puff",  "mouth_tongue"};
inline constexpr int kMouthCount = 6;

void BuildMouth(engine::Transform* face, const CharacterLook& look);
// The expression a character wears at rest.
const char* RestMouthName(const CharacterLook& look);

}  // namespace content
