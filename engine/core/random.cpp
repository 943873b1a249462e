/*
 * Draws advance four shared words of state, so a result depends on the seed and on how many draws
 * came before it, whoever made them.
 */
#include "engine/core/random.h"

namespace engine {

namespace {
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
std::uint32_t SplitMix(std::uint32_t& x) {
    std::uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
}  // namespace

void Random::Seed(std::uint32_t seed) {
    for (auto& s : s_)
        s = SplitMix(seed);
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float Random::value() {
    return float(NextUInt() >> 8) / float((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    // An empty range returns before drawing, so it leaves the sequence where it was.
    if (max <= min) return min;
    std::uint64_t span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
    // The top half of the 64-bit product scales the draw to 0..span - 1: a draw of 0x80000000 with
    // a span of 10 gives 5.
    return int(std::int64_t(min) + std::int64_t((std::uint64_t(NextUInt()) * span) >> 32));
}

}  // namespace engine
