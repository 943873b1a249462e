#pragma once
// ToolStraighten: the straightener. Under the finger it irons frizz and curl out together, quickly
// enough that one pass leaves a strand straight; a straight strand bounces.
#include "game/tools/tool_curl_straighten_frizz.h"

namespace game {

class ToolStraighten : public ToolCurlStraightenFrizz {
public:
    static constexpr float kRadius = 0.2f;      // a strand not held
    static constexpr float kHeldRadius = 0.4f;  // a strand touched last frame
    // Per second: a curl is ironed out in the third of a second one pass holds a strand.
    static constexpr float kUndoRate = 3.0f;

    // One strand under the finger: see the class comment.
    void Straighten(const engine::Vector3& mousePosition, Hair& hair, float dt);

protected:
    void StyleStrand(const engine::Vector3& mousePosition, Hair& hair, float dt) override {
        Straighten(mousePosition, hair, dt);
    }
    void PlayToolSound(ToolSounds& sounds) override;
};

}  // namespace game
