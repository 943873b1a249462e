/*
 * Exercises the SharedGameState singleton: its tool-change event and its character fields. Both
 * tests reset it first, because the instance outlives a test and would carry its values into the
 * next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/common/analytics.h"
#include "game/common/shared_game_state.h"

namespace {

using game::SharedGameState;

TEST(SharedGameStateTest, EveryWriteNotifiesWithThePreviousTool) {
    SharedGameState::ResetForTests();
    auto& state = SharedGameState::Instance();
    std::vector<game::ActiveTool> previous;
    // The handler gets the tool being replaced. Starting at kComb, three writes record kComb,
    // kCut, kCut; the last value, kNoTool, is not reported.
    state.ChangedActiveTool.Subscribe([&](game::ActiveTool t) { previous.push_back(t); });
    EXPECT_EQ(state.activeTool(), game::kComb);
    state.setActiveTool(game::kCut);
    state.setActiveTool(game::kCut);  // same value still notifies
    state.setActiveTool(game::kNoTool);
    EXPECT_EQ(previous, (std::vector<game::ActiveTool>{game::kComb, game::kCut, game::kCut}));
    EXPECT_EQ(&state, &SharedGameState::Instance());
}

TEST(SharedGameStateTest, ChoosingACharacterSetsModelAndNameAndReportsIt) {
    SharedGameState::ResetForTests();
    auto& state = SharedGameState::Instance();
    EXPECT_EQ(state.currentModel, "Pako");
    EXPECT_EQ(state.currentHaircut, "pako1");
    EXPECT_EQ(state.numberOfPointsPerHair, 18);
    // The counter is static and may already hold events, so the test compares against a baseline.
    int before = game::Analytics::droppedEventCount();
    state.setCharacterName("Lumi");
    EXPECT_EQ(state.currentModel, "Lumi");
    EXPECT_EQ(state.currentCharacterName, "Lumi");
    EXPECT_EQ(game::Analytics::droppedEventCount(), before + 1);
}

}  // namespace
