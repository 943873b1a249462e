#pragma once
// The cast's voice sets, registered as prefabs "Characters/<Name>_Sounds": an object carrying a
// CharacterSounds whose table maps the character's animations to its own voice clips.
namespace content {

// Registers every character's voice set, and the voice clips they play (safe to call again).
void RegisterCharacterVoices();

}  // namespace content
