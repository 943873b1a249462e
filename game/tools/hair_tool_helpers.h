#pragma once
// Lookups the hair-amount and paint operations share: the holder's tool sounds (found on
// "Sounds" and cached on the holder when the salon has not wired them) and its animation
// controller.
namespace game {

class CharacterAnimation;
class CharacterHolder;
class ToolSounds;

ToolSounds* SoundsOf(CharacterHolder* holder);
CharacterAnimation* AnimationOf(CharacterHolder* holder);

}  // namespace game
