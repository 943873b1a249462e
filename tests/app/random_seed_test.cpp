/*
 * Checks how the random seed is read from a script's text and how a launch picks one: an explicit
 * seed first, then the replayed script's own, then 1 for a replay that has none, and otherwise a
 * fresh value.
 */
#include "app/random_seed.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomSeedTest, AScriptCarriesItsSeedOnACommentLine) {
    struct Case {
        const char* text;
        std::optional<unsigned> seed;
    } cases[] = {
        {"# seed 12345\n10 tap GrownUpButton\n", 12345u},
        {"10 tap GrownUpButton\r\n# seed 7\r\n", 7u},
        {"10 tap GrownUpButton\n", std::nullopt},
        {"# seed\n# seed -3\n# seed 12x\n# seed 99999999999\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::SeedInScript(c.text), c.seed) << c.text;
    // 4000000000 is above 2147483647, so the round trip fails if either side goes through a signed
    // 32-bit int.
    EXPECT_EQ(app::SeedInScript(app::SeedLine(4000000000u)), 4000000000u);
}

TEST(RandomSeedTest, ALaunchSeedsAnewAReplayKeepsItsSeed) {
    EXPECT_EQ(app::ChooseSeed(5u, true, "# seed 9\n"), 5u) << "--seed wins";
    EXPECT_EQ(app::ChooseSeed(std::nullopt, true, "# seed 9\n"), 9u);
    EXPECT_EQ(app::ChooseSeed(std::nullopt, true, "1 tap X\n"), 1u) << "older replays";
    // Launches without --seed: four in a row are not all the same.
    const unsigned first = app::ChooseSeed(std::nullopt, false, "");
    // A fresh seed may repeat by chance, so the test fails only when all three further draws equal
    // the first.
    bool differs = false;
    for (int i = 0; i < 3; ++i)
        differs |= app::ChooseSeed(std::nullopt, false, "") != first;
    EXPECT_TRUE(differs);
}

}  // namespace
