#pragma once
// ToolTowel: the towel: rubs the strands it grabs dry and takes the foam off.
#include "game/salon/tool_implementation.h"

namespace game {

class ToolTowel : public ToolImplementation {};

}  // namespace game
