#pragma once
// ToolFrizz: the frizz tool. Under the finger it first takes curl out (fast), then frizzes the
// strand up to full frizz; a fully frizzed strand bounces. It does not hold on to strands.
#include "game/tools/tool_curl_straighten_frizz.h"

namespace game {

class ToolFrizz : public ToolCurlStraightenFrizz {
public:
    static constexpr float kRadius = 0.2f;      // a strand not held
    static constexpr float kHeldRadius = 0.2f;  // a strand touched last frame
    // Per second: as fast as the curl comes out, so that one pass leaves the strand fuzzy.
    static constexpr float kBuildRate = 1.8f;
    static constexpr float kUndoRate = 1.8f;  // per second

    // One strand under the finger: see the class comment.
    void Frizz(const engine::Vector3& mousePosition, Hair& hair, float dt);

protected:
    void StyleStrand(const engine::Vector3& mousePosition, Hair& hair, float dt) override {
        Frizz(mousePosition, hair, dt);
    }
    void PlayToolSound(ToolSounds& sounds) override;
};

}  // namespace game
