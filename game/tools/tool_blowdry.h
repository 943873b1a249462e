#pragma once
// ToolBlowdry: the blow-dryer: blows the strands away from the finger and dries them fast.
#include "game/salon/tool_implementation.h"

namespace game {

class ToolBlowdry : public ToolImplementation {};

}  // namespace game
