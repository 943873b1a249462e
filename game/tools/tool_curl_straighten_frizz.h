#pragma once
// ToolCurlStraightenFrizz: what the curler, the straightener and the frizz tool share. Each input
// frame every strand gets the tool's own step, the tool's steam loop plays, the one steam effect
// "CurlSteamParticle" follows the finger just in front of the hair and the character strikes its
// styling pose. Lifting the finger stops the steam and sends the character back to idle.
#include "engine/scene/object.h"
#include "game/salon/tool_implementation.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Hair;
class ToolSounds;

class ToolCurlStraightenFrizz : public ToolImplementation {
public:
    static constexpr float kSteamZ = 0.3f;  // in front of the strands, which lie on z = 0

    // Finds the steam effect on the scene object "CurlSteamParticle".
    void Initialize() override;
    // false: the steam stops and the character goes back to idle.
    void SetActive(bool active) override;
    // Styles every strand, plays the tool's loop, moves the steam and asks for the styling pose.
    void Action(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
                float dt) override;
    // Moves the steam to the finger at z = kSteamZ and starts it if it is not playing.
    void PositionParticleSystem(const engine::Vector3& mousePosition);

    // True when the strand is not shaved and p[0], p[1] or p[2] (never the tip), at z = 0, lies
    // within the radius of the finger in strand space (3D distance).
    static bool IsHit(const engine::Vector3& mousePosition, const Hair& hair, float radius);

    engine::Ref<engine::ParticleSystem> curlParticleSystem;

protected:
    // The tool's own per-strand step.
    virtual void StyleStrand(const engine::Vector3& mousePosition, Hair& hair, float dt) = 0;
    // The tool's looping sound (fades in unless it is playing).
    virtual void PlayToolSound(ToolSounds& sounds) = 0;
};

}  // namespace game
