#pragma once
// ToolShower: the shower head: water that wets, pulls down and rinses the strands under it.
#include "game/salon/tool_implementation.h"

namespace game {

class ToolShower : public ToolImplementation {};

}  // namespace game
