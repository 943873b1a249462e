#pragma once
// ShowerHandle: the shower head on its hose, on the scene object "ShowerHandle" (which also
// carries the head's table Tool). Held, the head glides to the finger and then sticks to it while
// its five jets pour; let go, it swings back on the hose like a weight on a spring and the water
// in the air falls on. The spring is stepped at a fixed 60 Hz, so the swing looks the same on any
// screen, and the hose freezes 5 s after the last touch.
#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class ShowerHandle : public engine::Component {
public:
    static constexpr int kJets = 5;
    static constexpr int kHoseVertices = 20;
    static constexpr float kStep = 1.0f / 60.0f;  // seconds per spring step
    static constexpr int kMaxStepsPerFrame = 8;   // a long stall does not replay its whole backlog
    static constexpr float kGravity = 9.82f;
    static constexpr float kSnapDistance = 0.03f;
    static constexpr float kHeadToHose = 0.16f;  // the hose leaves the head this far above it
    static constexpr float kMaxTurn = 40.1f;     // degrees per angle update
    static constexpr float kFreezeSeconds = 5.0f;
    static constexpr float kRestingAcceleration = 0.1f;
    static constexpr const char* kSwingBackSound = "Sounds/shower_action3_2";

    // Held: the head shows as chosen.
    void SetActive();
    // Let go: the head shows as put down; a swing-back whoosh unless it hangs at rest.
    void SetInactive();
    // Water on: held, every jet at its scene rate.
    void Shower();
    // Water off: the jets stop emitting, what is in the air falls on.
    void StopShower();
    // One held frame: the head towards the finger (then with it), the hose after it. The head
    // keeps its own depth, in front of the table it goes back to.
    void MoveTo(const engine::Vector3& position);
    // One spring step of the released head and the hose.
    void UpdateWire();
    // Turns the head along the hose (at most 40.1 degrees a call).
    void UpdateAngle();
    // The hose curve through points at 0, 0.5 and 1.
    engine::Vector2 LagrangeStep(float t) const;

    engine::Ref<engine::LineRenderer> lineRenderer;  // found on lineRendererHolder
    std::array<engine::Ref<engine::ParticleSystem>, kJets> particleSystems;  // the jets
    engine::Ref<engine::GameObject> lineRendererHolder;
    engine::Ref<engine::GameObject> showerHandle;  // inner model, shifted with the swing angle
    std::array<engine::Vector2, 3> points{};       // hose: [0] at the head, [1] middle, [2] end
    bool isActive = false;                         // the finger holds the head, water runs
    bool isSnapped = false;                        // caught up with the finger, follows exactly
    bool isResting = false;                        // spring acceleration below 0.1
    engine::Vector3 springFixedPosition{0.0f, 5.0f, 0.0f};  // anchor; x becomes the head's x
    engine::Vector3 velocity{0.0f};  // units per second; a step adds a whole acceleration to it
    float mass = 0.32f;
    float k = 2.26f;                  // stiffness
    float b = 0.03f;                  // damping
    float R = 1.13f;                  // rest length
    float hoseRise = 1.5f;            // the hose's middle starts this far above the head
    float updateTimeLeft = 0.0f;      // seconds of swinging left after the last move
    bool shouldUpdate = false;        // spring and hose are being updated
    std::array<float, kJets> emit{};  // the jets' scene emission rates

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ApplySwingAngle(float angle);

    float stepTime_ = 0.0f;  // frame time not yet stepped, seconds
};

}  // namespace game
