/*
 * Holds the single game state in a function-local slot that is filled on the first request and
 * replaced by a test reset.
 */
#include "game/common/shared_game_state.h"

#include "engine/core/global_reset.h"

#include "game/common/analytics.h"

namespace game {

namespace {
std::unique_ptr<SharedGameState>& Slot() {
    static std::unique_ptr<SharedGameState> instance;
    return instance;
}
}  // namespace

SharedGameState& SharedGameState::Instance() {
    // Our renderer never multisamples, so there is no anti-aliasing to switch off here.
    auto& slot = Slot();
    static const bool reset = engine::GlobalReset::Register(&SharedGameState::ResetForTests);
    (void)reset;
    if (!slot) slot.reset(new SharedGameState());
    return *slot;
}

void SharedGameState::setActiveTool(ActiveTool tool) {
    ActiveTool previous = activeTool_;
    activeTool_ = tool;
    // Invoked after the write: on a change from kComb to kCut, subscribers receive kComb while
    // activeTool() already returns kCut.
    ChangedActiveTool.Invoke(previous);
}

void SharedGameState::setCharacterName(const std::string& characterName) {
    Analytics::LogInAppEvent("Character Selected", {{"name", characterName}});
    currentModel = characterName;
    currentCharacterName = characterName;
}

void SharedGameState::ResetForTests() {
    // Deletes the old object, so references taken from Instance() earlier must not be used
    // afterwards.
    Slot().reset(new SharedGameState());
}

}  // namespace game
