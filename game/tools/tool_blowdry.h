#pragma once
// ToolBlowdry: the blow-dryer. Each input frame it blows every strand away from a point that
// wanders a little around the finger, dries them fast and takes all the foam off the head; two
// air streams ("BlowdryParticle", "BlowdryParticle2") run from the finger towards the head and
// the character leans away from the air. Lifting the finger stops the air and the motor at once.
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "game/salon/tool_implementation.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Hair;

class ToolBlowdry : public ToolImplementation {
public:
    static constexpr float kPush = 6.0f;              // units x units per second at distance 1
    static constexpr float kMinBlowDistance = 0.05f;  // closer points are pushed as if this far
    static constexpr float kDryingRate = 0.8f;        // wetFactor per second
    static constexpr float kNearHead = 0.2f;          // finger this close to the head centre
    static constexpr float kNearHeadRate = 20.0f;     // first stream's emission near the head
    static constexpr float kAwayRate = 8.0f;          // and elsewhere
    static constexpr float kStreamZ = 0.3f;           // the streams run in front of the hair

    // Finds the two air streams by name.
    void Initialize() override;
    // false: air and motor stop at once, the wander restarts, the character goes back to idle.
    void SetActive(bool active) override;
    // Blows every strand from the wandering point, aims the air, plays the motor and the pose.
    void Action(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
                float dt) override;
    // One strand: foam off, and unless shaved, points pushed away from position and dried.
    void Blowdry(const engine::Vector3& position, Hair& hair, float dt);
    // Both streams at the finger, aimed at the head (jittered and stronger right at the head).
    void PositionParticleSystems(const engine::Vector3& mousePosition);

    engine::Ref<engine::ParticleSystem> blowdryParticleSystem;
    engine::Ref<engine::ParticleSystem> blowdryParticleSystem2;
    engine::Vector3 positionOffset{0.0f};  // random wander of the blow point; x and y only
};

}  // namespace game
