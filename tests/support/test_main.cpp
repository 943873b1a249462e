// The suite's main: tests draw offscreen and play into OpenAL's null device unless the caller
// chose otherwise, whether run by CTest or by hand.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/salon_setup/tool_operation_table.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // Character holders run the salon's tools, as in the game.
    game::ToolOperationTable::Install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
