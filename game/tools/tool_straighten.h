#pragma once
// ToolStraighten: the straightener. Under the finger it takes frizz out first, then curl, both
// gently; a straight strand bounces.
#include "game/tools/tool_curl_straighten_frizz.h"

namespace game {

class ToolStraighten : public ToolCurlStraightenFrizz {
public:
    static constexpr float kRadius = 0.2f;      // a strand not held
    static constexpr float kHeldRadius = 0.4f;  // a strand touched last frame
    static constexpr float kUndoRate = 0.6f;    // per second

    // One strand under the finger: see the class comment.
    void Straighten(const engine::Vector3& mousePosition, Hair& hair, float dt);

protected:
    void StyleStrand(const engine::Vector3& mousePosition, Hair& hair, float dt) override {
        Straighten(mousePosition, hair, dt);
    }
    void PlayToolSound(ToolSounds& sounds) override;
};

}  // namespace game
