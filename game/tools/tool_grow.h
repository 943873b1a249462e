#pragma once
// ToolGrow: the grow tonic. Strands near the finger grow towards their full length (a strand
// already there bounces instead), and stubble or a strand the razor took off starts growing
// back at once. The tonic bubbles for the whole stroke.
#include "game/salon/tool_implementation.h"

namespace game {

class Hair;

class ToolGrow : public ToolImplementation {
public:
    static constexpr float kRadius = 0.12f;          // finger to a control point
    static constexpr float kMustacheRadius = 0.03f;  // a moustache takes more aim
    static constexpr float kTipPreference = 0.02f;   // per index: near ties go to the tip side
    static constexpr float kGrowthPerSecond = 0.84f;
    static constexpr float kRegrowthStep = 0.08f;  // shaveFactor per regrowth from stubble
    static constexpr float kRegrowthLength = 0.007f;
    static constexpr int kRegrowthFrames = 10;

    void Action(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
                float dt) override;
    // One strand.
    void Grow(const engine::Vector3& mousePosition, Hair& hair, float dt);
};

}  // namespace game
