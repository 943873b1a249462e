#pragma once
// DevDragHair: a development-only stand-in for the comb. Control points under the finger follow
// it, so the strand, its ribbon and the merged mesh can be seen working before the real tools
// exist. Switched on from the command line (--dev-drag-hair); the tools table replaces it.
#include "game/salon/tool_implementation.h"

namespace game {

class DevDragHair : public ToolImplementation {
public:
    static constexpr float kReach = 0.15f;  // world units around the finger
    static inline bool enabled = false;     // set by the command line before the salon starts

    void Action(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
                float dt) override;
};

}  // namespace game
