#pragma once
// ToolOperationTable: the one place that knows which operation each ActiveTool entry runs. The
// character holder builds its table from it at start (Initialize, then `c`), through the maker
// Install hands it; nothing else makes tool operations. A tool without an operation of its own gets
// the quiet base.
#include <memory>

#include "game/common/shared_game_state.h"
#include "game/salon/tool_implementation.h"

namespace game {

class ToolOperationTable {
public:
    // A new operation for tool; empty for kNoTool and anything outside the table.
    static std::unique_ptr<ToolImplementation> Make(ActiveTool tool);
    // Hands Make to every character holder (CharacterHolder::makeToolOperation). Each program
    // that runs the salon calls it once at start-up.
    static void Install();
};

}  // namespace game
