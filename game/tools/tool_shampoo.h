#pragma once
// ToolShampoo: the shampoo bottle: foam bubbles on the strands the finger touches.
#include "game/salon/tool_implementation.h"

namespace game {

class ToolShampoo : public ToolImplementation {};

}  // namespace game
