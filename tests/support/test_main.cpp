// The suite's main: tests draw offscreen and play into OpenAL's null device unless the caller
// chose otherwise, whether run by CTest or by hand; whatever they write in the temporary folder
// goes when the run ends.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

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

    // One temporary folder for the run, the executables the tests start included (TMPDIR is
    // what std::filesystem::temp_directory_path and mkstemp read): nothing is left behind.
    std::error_code ec;
    std::string folder = (std::filesystem::temp_directory_path(ec) / "tress-tests-XXXXXX").string();
    const bool own = !ec && mkdtemp(folder.data()) != nullptr;
    if (own) setenv("TMPDIR", folder.c_str(), 1);
    const int status = RUN_ALL_TESTS();
    if (own) std::filesystem::remove_all(folder, ec);
    return status;
}
