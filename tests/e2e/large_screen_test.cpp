// The salon on a 19.5:9 phone with the scene drawn smaller and stretched: a tap on a tool, found
// by name through the input-script driver, still picks that tool.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_resolution.h"
#include "engine/runtime/input_script.h"
#include "game/common/shared_game_state.h"
#include "tests/e2e/salon_world.h"

namespace {

using engine::InputScript;
using engine::SceneResolution;

class LargeScreenTest : public ::testing::Test {
protected:
    void TearDown() override {
        InputScript::Reset();
        engine::Screen::SetSize(1280, 800);
    }
};

TEST_F(LargeScreenTest, ATapByNameOnACappedPhoneScreenPicksTheTool) {
    engine::Screen::SetSize(2340, 1080);
    SceneResolution::SetPixelBudget(SceneResolution::kCrispPixelBudget);
    engine::LogCapture quiet;
    salon_world::SalonWorld salon;
    ASSERT_EQ(game::SharedGameState::Instance().activeTool(), game::kComb);
    std::vector<std::string> problems;
    const auto script = InputScript::Parse("2 tap ToolsTable/StylingPage/Scissors\n", &problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    InputScript::Play(script);
    salon.harness.Step(20);
    EXPECT_EQ(InputScript::failures(), 0);
    EXPECT_EQ(game::SharedGameState::Instance().activeTool(), game::kCut);
    const engine::RenderTexture* scene = SceneResolution::Target();
    ASSERT_NE(scene, nullptr) << "the salon drew through the smaller target";
    EXPECT_EQ(scene->width(), 1578);
}

}  // namespace
