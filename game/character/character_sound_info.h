#pragma once
// CharacterSoundInfo: one row of a character's voice table.
#include <string>

namespace game {

struct CharacterSoundInfo {
    std::string animationName;  // "enter", "blink", "razor_start", ...
    std::string soundName;      // clip under "Sounds/character_sounds/"
    float delay = 0.0f;         // seconds between the request and the clip
};

}  // namespace game
