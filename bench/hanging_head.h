#pragma once
// A bench head: strands hanging side by side from a character, built and merged by a character
// holder on "SetupScene", as the salon builds them.
namespace game {
class CharacterHolder;
}

namespace bench {

inline constexpr int kHeadStrands = 60;

// Call after whatever the holder's tools will look for (sounds, particles) exists.
game::CharacterHolder* MakeHangingHead(int strands = kHeadStrands);

}  // namespace bench
