#pragma once
// ToolComb: the comb. Strands whose control points lie near the finger are pulled along with it;
// a strand once grabbed is held from further away, long hair is easier to catch, and the root
// never moves. A stroke that moves hair quickly enough rustles with one of the comb clips.
#include <string>
#include <vector>

#include "game/salon/tool_implementation.h"

namespace game {

class Hair;

class ToolComb : public ToolImplementation {
public:
    static constexpr float kGrabRadius = 0.1f;         // a strand not yet held
    static constexpr float kHeldRadius = 0.5f;         // a strand grabbed last frame
    static constexpr float kTipPreference = 0.018f;    // per index: near ties go to the tip side
    static constexpr float kSoundSpeed = 0.002f;       // mouseDistance per second for the rustle
    static constexpr float kFallBackLength = 0.2f;     // longer strands sag back after release
    static constexpr float kMinTipPullLength = 0.15f;  // shorter strands held by the tip stay stiff

    // Fills soundNames with the three comb clips.
    void Initialize() override;
    // Combs every strand; rustles when hair moved fast enough; keeps the holder settling.
    void Action(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
                float dt) override;
    // One strand; true when it was moved.
    bool Comb(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
              float dt, Hair& hair);

    std::vector<std::string> soundNames;  // clip names under "Sounds/"
};

}  // namespace game
