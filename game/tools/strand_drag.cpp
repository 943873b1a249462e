/*
 * Moves the three points beyond the root by a weighted share of the finger's move, then restores
 * the strand's length.
 */
#include "game/tools/strand_drag.h"

#include "game/salon/hair.h"

namespace game {

void DragHeldStrand(Hair& hair, int grabbed, float reach, std::array<float, 4>& distances,
                    engine::Vector2 move, float stiffLength) {
    // These overwrite the measured distances: point 1 gets 0.9 of reach and point 2 gets 0.8, so
    // their pulls are 0.1 and 0.2 of reach.
    if (grabbed == 3 && hair.length > stiffLength)
        for (int j = 0; j < 3; ++j)
            distances[std::size_t(j)] = reach * (1.0f - 0.1f * float(j));
    hair.wasGrabbedLastFrame = true;
    for (int j = 0; j < 3; ++j)
        hair.p[std::size_t(j + 1)] += (3.0f * move) * (reach - distances[std::size_t(j + 1)]);
    hair.limitLength();
}

}  // namespace game
