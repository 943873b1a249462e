#pragma once
// ToolOperationTable: the one place that knows which operation each ActiveTool entry runs. The
// character holder builds its table from it at start (Initialize, then `c`); nothing else makes
// tool operations. A tool without an operation of its own gets the quiet base.
#include <memory>

#include "game/salon/shared_game_state.h"
#include "game/salon/tool_implementation.h"

namespace game {

class ToolOperationTable {
public:
    // A new operation for tool; empty for kNoTool and anything outside the table.
    static std::unique_ptr<ToolImplementation> Make(ActiveTool tool);
};

}  // namespace game
