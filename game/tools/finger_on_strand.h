#pragma once
// The finger in a strand's own frame, laid onto the strand's plane. The finger moves on the tool
// plane z = 0 while the cast's strands are layered a little in front of or behind it (about
// 0.1), so a distance that kept the depth would leave every root out of the shaver's 0.07 and the
// razor's 0.05: what counts is where the finger is over the strand on screen.
#include "engine/core/math.h"
#include "engine/scene/transform.h"
#include "game/salon/hair.h"

namespace game {

inline engine::Vector3 FingerOnStrand(const Hair& hair, const engine::Vector3& mousePosition) {
    engine::Vector3 q = hair.transform()->InverseTransformPoint(mousePosition);
    q.z = 0.0f;
    return q;
}

}  // namespace game
