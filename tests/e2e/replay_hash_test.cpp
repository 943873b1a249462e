// A styling session played twice from the same script gives the same hair on every frame, not
// only in the last picture: each frame's hash of every strand's state is compared.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/input_script.h"
#include "tests/e2e/salon_world.h"

namespace {

using engine::InputScript;
using salon_world::SalonWorld;

// Pick a tool by name, then rub it back and forth over the hair.
std::string StylingScript() {
    std::ostringstream s;
    int frame = 0;
    const auto rub = [&](const char* tool, int x, int y, int frames) {
        if (tool) s << frame << " tap ToolsTable/StylingPage/" << tool << '\n';
        frame += 4;
        s << frame << " down 0 " << x << ' ' << y << '\n';
        for (int i = 1; i <= frames; ++i)
            s << frame + i << " move 0 " << x + ((i / 4) % 2 ? 40 : -40) << ' ' << y - i << '\n';
        frame += frames + 1;
        s << frame << " up 0 " << x << ' ' << y << '\n';
        frame += 3;
    };
    rub(nullptr, 640, 560, 40);  // the comb is in hand from the start
    rub("Curler", 600, 520, 50);
    rub("Straightener", 700, 540, 40);
    rub("FrizzTool", 560, 500, 40);
    rub("Scissors", 640, 450, 30);
    rub("Comb", 640, 560, 30);
    return s.str();
}

std::vector<std::uint64_t> Play(const std::vector<engine::ScriptedEvent>& script, int frames) {
    SalonWorld salon;
    InputScript::Reset();
    InputScript::Play(script);
    std::vector<std::uint64_t> hashes;
    for (int f = 0; f < frames; ++f) {
        salon.harness.Step();
        hashes.push_back(SalonWorld::StrandHash());
    }
    EXPECT_EQ(InputScript::failures(), 0) << "every tool was found by name";
    InputScript::Reset();
    return hashes;
}

TEST(ReplayHashE2ETest, AStylingScriptPlaysTheSameHairOnEveryFrame) {
    engine::LogCapture quiet;
    std::vector<std::string> problems;
    const auto script = InputScript::Parse(StylingScript(), &problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    const int frames = script.back().frame + 20;  // the script is in frame order
    const auto first = Play(script, frames);
    const auto second = Play(script, frames);
    ASSERT_EQ(first.size(), second.size());
    int changed = 0;
    for (std::size_t f = 0; f < first.size(); ++f) {
        ASSERT_EQ(first[f], second[f]) << "the hair differs on frame " << f;
        if (f > 0 && first[f] != first[f - 1]) ++changed;
    }
    EXPECT_GT(changed, 100) << "the tools moved the hair on most frames";
}

}  // namespace
