/*
 * Selecting a page without tools clears the shared active tool.
 */
#include "game/tools/tool_group.h"

#include "game/common/shared_game_state.h"

namespace game {

void ToolGroup::DidSelectGroup() {
    SharedGameState::Instance().setActiveTool(kNoTool);
}

}  // namespace game
