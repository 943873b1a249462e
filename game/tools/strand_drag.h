#pragma once
// DragHeldStrand: how the comb and the towel pull a strand they hold. The control points past
// the grabbed one follow the finger's move, the more the nearer they are to the finger
// (`distances`: each point's distance from it, at most `reach`); held by its tip, a strand
// follows whole, a little less towards the root, unless it is no longer than `stiffLength`. The
// strand is marked held and kept to its length; its colours, positions and sag are the caller's.
#include <array>

#include "engine/core/math.h"

namespace game {

class Hair;

void DragHeldStrand(Hair& hair, int grabbed, float reach, std::array<float, 4>& distances,
                    engine::Vector2 move, float stiffLength);

}  // namespace game
