#pragma once
// ToolTowel: the towel. It grabs a strand by the control point nearest the finger (within 0.1, or
// 0.4 once held), rubs it slowly dry, takes the foam off and drags it along like the comb. A
// shaved strand is dried but not moved. Rubbing fast enough swishes with a towel clip.
#include <array>
#include <string>
#include <vector>

#include "game/salon/tool_implementation.h"

namespace game {

class Hair;

class ToolTowel : public ToolImplementation {
public:
    static constexpr float kGrabRadius = 0.1f;         // a strand not yet held
    static constexpr float kHeldRadius = 0.4f;         // a strand grabbed last frame
    static constexpr float kDryingRate = 0.12f;        // wetFactor per second while grabbed
    static constexpr float kSoundSpeed = 0.002f;       // mouseDistance per second for the swish
    static constexpr float kMinTipPullLength = 0.15f;  // shorter strands held by the tip stay stiff
    static constexpr float kFallBackLength = 0.2f;     // longer strands sag back after release

    // Fills soundNames with the three towel clips.
    void Initialize() override;
    // Rubs every strand; swishes when rubbing fast; keeps the holder settling.
    void Action(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
                float dt) override;
    // One strand; true when the towel grabbed it.
    bool Comb(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
              float dt, Hair& hair);

    std::vector<std::string> soundNames;  // clip names under "Sounds/"
};

}  // namespace game
