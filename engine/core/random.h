#pragma once
// The one seedable random generator of the game (xoshiro128**: small, fast, same on every
// platform, so a seed replays a session exactly).
#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(std::uint32_t seed);
    static float value();                      // uniform in [0, 1], both ends included
    static float Range(float min, float max);  // uniform in [min, max]
    static int Range(int min, int max);        // uniform in [min, max); min when max <= min
    static std::uint32_t NextUInt();

private:
    static inline std::uint32_t s_[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6A09E667u};
};

}  // namespace engine
