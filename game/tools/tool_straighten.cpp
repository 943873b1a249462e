/*
 * Irons one strand at a time: a strand in reach loses frizz or curl by frame time, and bounces
 * once neither is left.
 */
#include "game/tools/tool_straighten.h"

#include <algorithm>

#include "game/salon/hair.h"
#include "game/salon/tool_sounds.h"

namespace game {

void ToolStraighten::Straighten(const engine::Vector3& mousePosition, Hair& hair, float dt) {
    if (!IsHit(mousePosition, hair, hair.wasGrabbedLastFrame ? kHeldRadius : kRadius)) return;
    hair.wasGrabbedLastFrame = true;
    // Curl has to wait until frizz is gone. At 60 frames per second each frame removes 0.05, so
    // frizz of 0.5 takes about 10 frames before curl starts to fall.
    if (hair.frizzFactor > 0.0f)
        hair.frizzFactor = std::max(hair.frizzFactor - kUndoRate * dt, 0.0f);
    else if (hair.curlFactor > 0.0f)
        hair.curlFactor = std::max(hair.curlFactor - kUndoRate * dt, 0.0f);
    // Straight now, or straight already: the strand springs under the plates.
    if (hair.curlFactor <= 0.0f && hair.frizzFactor <= 0.0f) hair.BounceHair();
    hair.updateCurlFactor();
}

void ToolStraighten::PlayToolSound(ToolSounds& sounds) {
    sounds.PlayStraighten();
}

}  // namespace game
