/*
 * Works a touched strand in two stages: frizz comes off first, and curl builds up only in frames
 * that start with no frizz left.
 */
#include "game/tools/tool_curl.h"

#include <algorithm>

#include "game/salon/hair.h"
#include "game/salon/tool_sounds.h"

namespace game {

void ToolCurl::Curl(const engine::Vector3& mousePosition, Hair& hair, float dt) {
    if (!IsHit(mousePosition, hair, hair.wasGrabbedLastFrame ? kHeldRadius : kRadius)) return;
    hair.wasGrabbedLastFrame = true;
    if (hair.frizzFactor > 0.0f) {
        hair.frizzFactor = std::max(hair.frizzFactor - kUndoRate * dt, 0.0f);
    } else {
        hair.curlFactor += kBuildRate * dt;
        // At exactly 1 the next step overshoots again, so a fully curled strand bounces on each
        // touched frame.
        if (hair.curlFactor > 1.0f) {
            hair.BounceHair();
            hair.curlFactor = 1.0f;
        }
    }
    hair.updateCurlFactor();
}

void ToolCurl::PlayToolSound(ToolSounds& sounds) {
    sounds.PlayCurl();
}

}  // namespace game
