/*
 * Picks the number that random play starts from and passes it through scripts as text. SeedLine
 * writes the same prefix that SeedInScript looks for, so the two must change together. ChooseSeed
 * takes the given value first, then the replayed script's, and calls FreshSeed only when there is
 * neither.
 */
#include "app/random_seed.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <random>

namespace app {

std::optional<unsigned> SeedInScript(std::string_view text) {
    constexpr std::string_view kPrefix = "# seed ";
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.starts_with(kPrefix)) {
            line.remove_prefix(kPrefix.size());
            unsigned seed = 0;
            auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), seed);
            // The number must fill the rest of the line and fit in unsigned: "# seed 12x" is
            // passed over and the search goes on to later lines.
            if (ec == std::errc() && ptr == line.data() + line.size()) return seed;
        }
        start = end + 1;
    }
    return std::nullopt;
}

unsigned FreshSeed() {
    std::random_device entropy;
    const auto clock =
        std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return entropy() ^ unsigned(clock) ^ unsigned(clock >> 32);
}

unsigned ChooseSeed(std::optional<unsigned> given, bool replaying, std::string_view scriptText) {
    if (given) return *given;
    if (replaying) return SeedInScript(scriptText).value_or(1u);
    return FreshSeed();
}

std::string SeedLine(unsigned seed) {
    return "# seed " + std::to_string(seed) + "\n";
}

}  // namespace app
