#include "game/tools/tool_frizz.h"

#include <algorithm>

#include "game/salon/hair.h"
#include "game/salon/tool_sounds.h"

namespace game {

void ToolFrizz::Frizz(const engine::Vector3& mousePosition, Hair& hair, float dt) {
    // Held or not, the frizz tool reaches the same distance and leaves the held flag alone.
    if (!IsHit(mousePosition, hair, hair.wasGrabbedLastFrame ? kHeldRadius : kRadius)) return;
    if (hair.curlFactor > 0.0f)
        hair.curlFactor = std::max(hair.curlFactor - kUndoRate * dt, 0.0f);
    else
        hair.frizzFactor += kBuildRate * dt;
    if (hair.frizzFactor >= 1.0f) {
        hair.BounceHair();
        hair.frizzFactor = 1.0f;
    }
    hair.updateCurlFactor();
}

void ToolFrizz::PlayToolSound(ToolSounds& sounds) {
    sounds.PlayFrizz();
}

}  // namespace game
