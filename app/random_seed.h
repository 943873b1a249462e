#pragma once
// Where the game's random numbers start. A launch picks a new seed, so the parental gate asks
// something different every time; a replay keeps the seed its recording was made with, so it
// plays out exactly as before. Recordings carry it on a comment line: "# seed 12345".
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The seed named by a "# seed N" line of a script, if it has one.
std::optional<unsigned> SeedInScript(std::string_view scriptText);
// A seed from the system's entropy and the clock.
unsigned FreshSeed();
// --seed if given; else a script's own seed, or 1 for a script without one (older replays);
// else a fresh seed.
unsigned ChooseSeed(std::optional<unsigned> given, bool replaying, std::string_view scriptText);
// The line a recording starts with.
std::string SeedLine(unsigned seed);

}  // namespace app
