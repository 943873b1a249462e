/*
 * Steps a particle system in 0.1 s frames and compares particle counts, positions and velocities
 * with values worked out by hand. It covers continuous emission, bursts, manual emission,
 * stopping, the two simulation spaces, emitter shapes and prefabs. Settings are changed directly
 * on the component, before the first step where they must shape how it starts playing. Long
 * lifetimes, zero speeds and zero rates switch off whatever a test is not measuring.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;

class ParticleSystemTest : public ::testing::Test {
protected:
    // Must stay the first member: members are built in order, and the emitter below is created
    // inside the running harness.
    engine::HeadlessHarness harness{0.1f};
    GameObject* emitter = GameObject::Create("emitter");
    ParticleSystem* ps = emitter->AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, EmitsAtTheSetRateAndParticlesDieAtTheirLifetime) {
    ps->emissionRate = 10.0f;
    ps->startLifetime = 1.0f;
    harness.Step(1);  // Start plays it (play on awake)
    ASSERT_TRUE(ps->isPlaying());
    for (int frame = 2; frame <= 10; ++frame) {
        harness.Step(1);
        EXPECT_EQ(ps->particleCount(), frame) << "one per 0.1 s";
    }
    harness.Step(10);
    EXPECT_EQ(ps->particleCount(), 10) << "as many die as are born";
    // Strictly less, because a particle whose age reaches its lifetime is already removed.
    for (const engine::Particle& p : ps->particles())
        EXPECT_LT(p.age, 1.0f);

    ps->emissionRate = 25.0f;  // 2.5 a frame: 2, 3, 2, 3 ...
    // Clear removes the particles but leaves the system playing. Four frames at 2.5 give 10 if the
    // fraction carries over; dropping it each frame would give 8.
    ps->Clear();
    harness.Step(4);
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleSystemTest, StopEndsEmissionButNotTheParticlesInTheAir) {
    ps->playOnAwake = false;
    // A range with equal ends, so every particle lives exactly 0.5 s.
    ps->startLifetime = {0.5f, 0.5f};
    harness.Step(1);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    // Manual emission works although the system is not playing, and IsAlive then depends on the
    // particles left in the air. After four frames they are 0.4 s old, and the fifth removes them.
    ps->Emit(5);
    harness.Step(4);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->IsAlive());
    harness.Step(1);
    EXPECT_EQ(ps->particleCount(), 0) << "dead at 0.5 s";

    ps->Play();
    harness.Step(3);
    const int inAir = ps->particleCount();
    EXPECT_GT(inAir, 0);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    harness.Step(1);
    EXPECT_LE(ps->particleCount(), inAir);
    EXPECT_GT(ps->particleCount(), 0);
    // Together with the step above this is 0.6 s since Stop, longer than the 0.5 s lifetime.
    harness.Step(5);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndAOneShotFinishes) {
    ps->emissionRate = 0.0f;
    // Nothing dies during the first part, so the count equals all that was emitted: 20 at 0 s, 5
    // more at 0.5 s, and 20 again when the second cycle starts at 1 s.
    ps->startLifetime = 10.0f;
    ps->duration = 1.0f;
    ps->bursts = {{0.0f, 20}, {0.5f, 5}};
    harness.Step(1);
    EXPECT_EQ(ps->particleCount(), 20);
    harness.Step(5);
    EXPECT_EQ(ps->particleCount(), 25);
    harness.Step(5);
    EXPECT_EQ(ps->particleCount(), 45) << "the next cycle bursts again";

    ps->loop = false;
    ps->startLifetime = 0.3f;
    ps->maxParticles = 30;
    ps->Clear();
    ps->Play();
    // Two seconds cover the 1 s duration and the 0.3 s lifetime; the last burst, at 0.5 s, is gone
    // by about 0.8 s.
    harness.Step(20);
    EXPECT_FALSE(ps->isPlaying()) << "a one-shot stops once its particles are gone";
    ps->Play();
    ps->Emit(100);
    EXPECT_EQ(ps->particleCount(), 30) << "never more than maxParticles";
}

TEST_F(ParticleSystemTest, GravityAndSimulationSpace) {
    ps->playOnAwake = false;
    ps->startSpeed = 0.0f;
    ps->startLifetime = 10.0f;
    // With no radius and no speed the particle is born exactly at the emitter and moves by gravity
    // alone.
    ps->radius = 0.0f;
    ps->gravity = {0, -10, 0};
    ps->simulationSpace = engine::SimulationSpace::World;
    emitter->transform()->SetPosition({3, 0, 0});
    harness.Step(1);
    ps->Emit(1);
    harness.Step(10);
    // Each step adds g*dt to the speed, then speed*dt to the position: 0.1 * (1 + ... + 10).
    EXPECT_NEAR(ps->particles()[0].position.y, -5.5f, 1e-3f);
    EXPECT_NEAR(ps->particles()[0].position.x, 3.0f, 1e-5f);
    emitter->transform()->SetPosition({-3, 0, 0});
    harness.Step(1);
    EXPECT_NEAR(ps->particles()[0].position.x, 3.0f, 1e-5f) << "world particles stay behind";

    // Without this, particles()[0] would still be the particle from the world-space half.
    ps->Clear();
    ps->simulationSpace = engine::SimulationSpace::Local;
    ps->gravity = Vector3(0.0f);
    ps->Emit(1);
    // With gravity and speed at zero a local position must not change, which allows an exact
    // comparison.
    const Vector3 local = ps->particles()[0].position;
    emitter->transform()->SetPosition({5, 5, 0});
    harness.Step(1);
    EXPECT_EQ(ps->particles()[0].position, local) << "local particles ride with the object";
}

TEST_F(ParticleSystemTest, ConeAndSphereShapes) {
    ps->playOnAwake = false;
    ps->startSpeed = 2.0f;
    ps->angle = 0.0f;
    ps->radius = 0.5f;
    harness.Step(1);
    ps->Emit(50);
    for (const engine::Particle& p : ps->particles()) {
        EXPECT_NEAR(p.velocity.z, 2.0f, 1e-4f) << "a zero-angle cone shoots along +z";
        // Births spread over a flat disc of the given radius at z = 0; the small margin allows for
        // float rounding.
        EXPECT_LE(glm::length(p.position), 0.5f + 1e-5f);
        EXPECT_EQ(p.position.z, 0.0f);
    }
    ps->Clear();
    ps->shape = engine::ParticleShape::Sphere;
    ps->Emit(200);
    int below = 0;
    for (const engine::Particle& p : ps->particles()) {
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
        EXPECT_LE(glm::length(p.position), 0.5f + 1e-5f);
        // Adds 1 for a downward velocity. An even spread would give about 100 of 200, so the
        // limits of 50 and 150 leave wide room for chance.
        below += p.velocity.z < 0.0f;
    }
    EXPECT_GT(below, 50) << "a sphere shoots every way";
    EXPECT_LT(below, 150);
}

TEST_F(ParticleSystemTest, ParticlePrefabsInstantiatePlayingSystems) {
    engine::Resources::RegisterPrefab("Particles/TestFoam", [] {
        GameObject* go = GameObject::Create("Foam");
        auto* foam = go->AddComponent<ParticleSystem>();
        // With continuous emission off, the count after one step comes from the burst alone.
        foam->emissionRate = 0.0f;
        foam->bursts = {{0.0f, 8}};
        foam->startColor = engine::Color(1, 1, 1, 0.8f);
        return go;
    });
    GameObject* a =
        engine::Instantiate(engine::Resources::Load<engine::Prefab>("Particles/TestFoam"));
    ASSERT_NE(a, nullptr);
    // The new instance starts playing on its first frame, so the burst needs this step.
    harness.Step(1);
    auto* foam = a->GetComponent<ParticleSystem>();
    EXPECT_TRUE(foam->isPlaying());
    EXPECT_EQ(foam->particleCount(), 8);
    EXPECT_EQ(foam->particles()[0].color, engine::Color32(engine::Color(1, 1, 1, 0.8f)));
    engine::Resources::Clear();
}

}  // namespace
