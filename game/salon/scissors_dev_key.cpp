/*
 * Each press of S toggles the shared active tool: kCut becomes kNoTool, and whatever else was
 * active becomes kCut.
 */
#include "game/salon/scissors_dev_key.h"

#include "engine/input/input.h"
#include "game/salon/shared_game_state.h"

namespace game {

void ScissorsDevKey::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::S)) return;
    SharedGameState& state = SharedGameState::Instance();
    state.setActiveTool(state.activeTool() == kCut ? kNoTool : kCut);
}

}  // namespace game
