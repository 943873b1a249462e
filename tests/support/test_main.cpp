// The suite's main: tests draw offscreen and play into OpenAL's null device unless the caller
// chose otherwise, whether run by CTest or by hand.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/global_reset.h"
#include "game/salon_setup/tool_operation_table.h"

namespace {

// What a test leaves in the process-wide state, the next one does not see, whatever the order.
class FreshStateAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::GlobalReset::RunAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // Character holders run the salon's tools, as in the game.
    game::ToolOperationTable::Install();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateAfterEachTest);
    return RUN_ALL_TESTS();
}
