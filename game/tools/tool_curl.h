#pragma once
// ToolCurl: the curler. Under the finger it first takes frizz out (fast), then curls the strand up
// to full curl; a fully curled strand only bounces.
#include "game/tools/tool_curl_straighten_frizz.h"

namespace game {

class ToolCurl : public ToolCurlStraightenFrizz {
public:
    static constexpr float kRadius = 0.2f;      // a strand not held
    static constexpr float kHeldRadius = 0.4f;  // a strand touched last frame
    static constexpr float kBuildRate = 0.6f;   // per second
    static constexpr float kUndoRate = 1.8f;    // per second

    // One strand under the finger: see the class comment.
    void Curl(const engine::Vector3& mousePosition, Hair& hair, float dt);

protected:
    void StyleStrand(const engine::Vector3& mousePosition, Hair& hair, float dt) override {
        Curl(mousePosition, hair, dt);
    }
    void PlayToolSound(ToolSounds& sounds) override;
};

}  // namespace game
