#pragma once
// ToolPaint: the colour spray. Each frame of a stroke paints the colour slots (root, two middle
// colours, tip) of the strands near the finger with the colours of the chosen can, tints the
// foam bubbles near it, sprays a mist in the can's colour and makes the character pull its
// spray face.
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "game/salon/tool_implementation.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Hair;

class ToolPaint : public ToolImplementation {
public:
    static constexpr float kReach = 0.14f;  // finger to a control point
    // Finger to any control point the mist cloud covers (strand space: the cloud's 0.35 world
    // units on the customer drawn at 1.6 times).
    static constexpr float kMistReach = 0.22f;
    static constexpr float kTipPreference = 0.01f;  // per index: near ties go to the tip side
    static constexpr float kBubbleReach = 0.2f;     // finger to a foam bubble, in strand space
    static constexpr float kShortLength = 0.3f;     // shorter strands take all four colours
    static constexpr float kSprayZ = 0.2f;          // the mist hangs in front of the hair

    // Finds the mist on the scene object "SprayColorParticle".
    void Initialize() override;
    // false: the mist stops and the character goes back to idle.
    void SetActive(bool active) override;
    void Action(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
                float dt) override;
    // One strand (and its bubbles).
    void Paint(const engine::Vector3& mousePosition, Hair& hair, float dt);
    // Sets one colour slot of the strand from the chosen colours: 0 root, 1 and 2 the middle
    // colours, 3 (or anything else) the tip.
    static void PaintIndex(int index, Hair& hair);
    // Moves the mist to the finger; a mist that was not playing starts in the can's colour.
    void PositionParticleSystems(const engine::Vector3& mousePosition);

    engine::Ref<engine::ParticleSystem> sprayParticleSystem;
};

}  // namespace game
