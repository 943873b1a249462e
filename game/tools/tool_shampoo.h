#pragma once
// ToolShampoo: the shampoo bottle. A control point of a strand near the finger gets a foam bubble
// on the matching ribbon point; touching a bubble again makes it bounce and swell instead of
// stacking a new one, and a strand carries at most four. A squelch plays in frames that made a new
// bubble.
#include <string>
#include <vector>

#include "game/salon/tool_implementation.h"

namespace game {

class Hair;

class ToolShampoo : public ToolImplementation {
public:
    static constexpr float kReach = 0.15f;         // strand space, from a control point
    static constexpr int kMaxBubbles = 4;          // per strand
    static constexpr float kFoamedFactor = 60.0f;  // shampooFactor of a foamed strand

    // Fills soundNames with the three shampoo clips.
    void Initialize() override;
    // Foams every strand near the finger; a squelch when a new bubble was made.
    void Action(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
                float dt) override;
    // One strand; true when it got a new bubble.
    bool Shampoo(const engine::Vector3& mousePosition, Hair& hair);

    std::vector<std::string> soundNames;  // clip names under "Sounds/"
};

}  // namespace game
