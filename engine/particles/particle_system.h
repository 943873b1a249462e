#pragma once
// ParticleSystem: emits, moves and retires particles on game time (FramePhase::Simulation, after
// LateUpdate). Emission by rate and bursts, from a cone (around local +z) or a sphere, in world
// or local space, with gravity; particles keep their start colour and size, tinted and resized
// towards the end of their life. A ParticleSystemRenderer on the same object draws them as
// camera-facing quads. Particle prefabs (registered with Resources::RegisterPrefab) build an
// object with both.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class ParticleShape : std::uint8_t { Cone, Sphere };
enum class SimulationSpace : std::uint8_t { Local, World };

// A value drawn uniformly from [min, max] for each new particle.
struct FloatRange {
    float min = 1.0f;
    float max = 1.0f;
    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Draw() const;
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle of `duration`
    int count = 10;
};

struct Particle {
    Vector3 position{0.0f};  // in the system's simulation space
    Vector3 velocity{0.0f};
    float age = 0.0f;  // seconds
    float lifetime = 1.0f;
    float size = 0.1f;  // world units, the quad's side
    Color32 color;
};

class ParticleSystem : public Component {
public:
    // --- main
    float duration = 5.0f;  // seconds of one cycle; a system that does not loop emits that long
    bool loop = true;
    bool playOnAwake = true;         // plays when the object starts
    FloatRange startLifetime{1.0f};  // seconds
    FloatRange startSpeed{1.0f};     // units per second
    FloatRange startSize{0.1f};      // units
    Color startColor = Color::White();
    Color endColorTint = Color::White();  // multiplies the colour by the end of a life
    float endSizeFactor = 1.0f;           // size at the end of a life, relative to the start
    Vector3 gravity{0.0f};                // world units per second squared
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    // --- emission
    float emissionRate = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    // --- shape
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25.0f;  // cone half-angle, degrees
    float radius = 0.1f;  // cone base or sphere radius, local units

    // Starts (or restarts) emitting from the beginning of a cycle.
    void Play();
    // Stops emitting; the particles in the air live out their lives.
    void Stop();
    void Clear();  // removes every particle
    // Emits count particles now (playing or not).
    void Emit(int count);
    // Makes room for maxParticles now, so that playing later allocates nothing (pooled effects).
    void ReserveParticles() { Reserve(); }
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && (loop || time_ < duration); }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return time_; }  // seconds since Play

    // One step of deltaTime seconds. The engine calls it for every enabled system; tests may
    // call it to advance one system alone.
    void Simulate(float deltaTime);
    static void SimulateAll(float deltaTime);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reserve();
    void EmitBursts(float from, float to);
    void Spawn();

    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;  // fractional particles owed by the rate
    bool playing_ = false;
};

}  // namespace engine
