/*
 * Runs particle systems on a fixed cycle of ageing, moving and then emitting. Enabled systems sit
 * in one shared list that SimulateAll walks, calling Simulate on each. Simulate turns the elapsed
 * time into a count owed by the rate plus any bursts, and both go through Emit, which calls Spawn
 * until maxParticles is reached.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
std::vector<ParticleSystem*>& Systems() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}
int gSimulating = 0;
}  // namespace

// A constant range returns without drawing, so it does not advance the random sequence.
float FloatRange::Draw() const {
    return min == max ? min : Random::Range(min, max);
}

void ParticleSystem::Start() {
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::OnEnable() {
    Systems().push_back(this);
}

void ParticleSystem::OnDisable() {
    auto& systems = Systems();
    auto it = std::find(systems.begin(), systems.end(), this);
    if (it == systems.end()) return;
    // SimulateAll is walking the list by index, and erasing now would shift the next system into
    // this slot and skip it. The slot is emptied instead and swept up after the walk.
    if (gSimulating)
        *it = nullptr;
    else
        systems.erase(it);
}

// Rewinds the clock and the fractional carry but keeps the particles already in the air.
void ParticleSystem::Play() {
    Reserve();
    playing_ = true;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    Reserve();
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i)
        Spawn();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // Age and move what is in the air first, so a new particle starts its life at age 0.
    Vector3 g = gravity;
    if (simulationSpace == SimulationSpace::Local) g = transform()->InverseTransformDirection(g);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        // A hair of slack: ten steps of 0.1 s make a life of exactly 1 s.
        if (p.age >= p.lifetime - 1e-5f) {
            // The last particle fills the gap, which is cheap but does not keep order. The index
            // stays put because the particle moved in has not been aged yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing_) return;
    const float before = time_;
    time_ += dt;
    // This tests the time before the step, so the step that crosses the end still emits its share:
    // with a duration of 5, going from 4.95 to 5.05 emits for 0.05 s.
    if (!isEmitting() && !loop && before >= duration) {
        if (particles_.empty()) playing_ = false;  // a finished one-shot
        return;
    }
    const float emitUntil = loop ? time_ : std::min(time_, duration);
    emitCarry_ += emissionRate * (emitUntil - before);
    // The slack lets a carry of 0.99995 count as one particle; the small negative remainder is
    // then paid back by later steps. Particles that find no room under maxParticles are dropped,
    // not owed.
    const int due = int(std::floor(emitCarry_ + 1e-4f));
    emitCarry_ -= float(due);
    Emit(due);
    EmitBursts(before, emitUntil);
}

void ParticleSystem::SimulateAll(float dt) {
    auto& systems = Systems();
    ++gSimulating;
    // Indexing, with the size read again on each turn, stays valid if a system enabled during the
    // walk makes the vector grow.
    for (std::size_t i = 0; i < systems.size(); ++i)
        if (systems[i]) systems[i]->Simulate(dt);
    --gSimulating;
    if (!gSimulating) std::erase(systems, nullptr);
}

void ParticleSystem::Reserve() {
    // A negative limit would turn into a huge size when cast to size_t.
    maxParticles = std::max(maxParticles, 0);
    if (particles_.capacity() < std::size_t(maxParticles))
        particles_.reserve(std::size_t(maxParticles));
}

void ParticleSystem::EmitBursts(float from, float to) {
    // A zero duration would divide by zero below and keep the loop from advancing.
    if (bursts.empty() || duration <= 0.0f) return;
    // Bursts fire once per cycle, when the cycle's clock passes [from, to).
    const float cycleStart = loop ? std::floor(from / duration) * duration : 0.0f;
    for (float start = cycleStart; start < to; start += duration) {
        for (const ParticleBurst& b : bursts) {
            const float at = start + b.time;
            // The half-open window keeps a burst on a step boundary from firing twice. With a
            // looping duration of 5 and a step from 12 to 12.1, the cycle starts at 10 and a burst
            // at 2.05 fires at 12.05.
            if (at >= from && at < to) Emit(b.count);
        }
        if (!loop) break;
    }
}

void ParticleSystem::Spawn() {
    Vector3 dir, pos;
    const float phi = Random::Range(0.0f, 2.0f * kPi);
    if (shape == ParticleShape::Cone) {
        // Uniform over the cap of the cone, from a point of its base disc on the same side.
        const float cosTheta = LerpUnclamped(1.0f, std::cos(Radians(angle)), Random::value());
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        dir = Vector3(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        // The square root spreads points evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area.
        const float r = radius * std::sqrt(Random::value());
        pos = Vector3(r * std::cos(phi), r * std::sin(phi), 0.0f);
    } else {
        const float z = Random::Range(-1.0f, 1.0f);
        const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
        dir = Vector3(s * std::cos(phi), s * std::sin(phi), z);
        // The cube root does the same for a volume, as half the radius holds an eighth of the
        // ball. Position and velocity share dir, so positive speeds lead outwards.
        pos = dir * (radius * std::cbrt(Random::value()));
    }
    Particle p;
    p.position = pos;
    p.velocity = dir * startSpeed.Draw();
    if (simulationSpace == SimulationSpace::World) {
        p.position = transform()->TransformPoint(pos);
        p.velocity = transform()->TransformDirection(p.velocity);
    }
    p.lifetime = std::max(startLifetime.Draw(), 1e-3f);
    p.size = startSize.Draw();
    p.color = Color32(startColor);
    particles_.push_back(p);
}

}  // namespace engine
