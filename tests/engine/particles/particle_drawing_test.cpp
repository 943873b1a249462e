// Particles drawn by real GLES frames offscreen: camera-facing quads, world and local space,
// colour and texture. Set TRESS_SCREENSHOT_DIR to keep a picture of the fountain.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/render_backend.h"
#include "tests/support/gl_fixture.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::ParticleSystem;
using engine::ParticleSystemRenderer;
using tress_test::Near;

class ParticleDrawingTest : public tress_test::GlFixture {
protected:
    // A system that emits only when told, particles standing still where they are born.
    ParticleSystem* Still(const char* name, engine::Color color, float size) {
        GameObject* go = GameObject::Create(name);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->startSpeed = 0.0f;
        ps->radius = 0.0f;
        ps->startLifetime = 100.0f;
        ps->startSize = size;
        ps->startColor = color;
        auto* r = go->AddComponent<ParticleSystemRenderer>();
        r->material = std::make_shared<engine::Material>();
        r->material->blendMode = engine::BlendMode::Alpha;
        return ps;
    }
};

TEST_F(ParticleDrawingTest, QuadsFaceTheCameraHoweverTheEmitterTurns) {
    MakeCamera();
    ParticleSystem* ps = Still("sideways", engine::Color(1, 0, 0, 1), 0.5f);
    // Turned a quarter about y, a quad in the emitter's own xy plane would be edge-on.
    ps->transform()->SetLocalEulerAngles({0, 90, 0});
    ps->transform()->SetLocalScale({3, 1, 1});  // and the object's scale must not stretch it
    ps->Emit(1);
    harness_->Step();
    EXPECT_TRUE(Near(Pixel(80, 60), Color32(255, 0, 0, 255))) << Pixel(80, 60);
    // 0.5 units wide is 30 pixels at this camera: 12 to the side is inside, 20 is background.
    EXPECT_TRUE(Near(Pixel(92, 60), Color32(255, 0, 0, 255))) << Pixel(92, 60);
    EXPECT_TRUE(Near(Pixel(100, 60), Color32(0, 0, 0, 255))) << Pixel(100, 60);
    EXPECT_TRUE(Near(Pixel(80, 80), Color32(0, 0, 0, 255))) << Pixel(80, 80);
}

TEST_F(ParticleDrawingTest, WorldSpaceParticlesStayWhereTheyWereBorn) {
    MakeCamera();
    ParticleSystem* ps = Still("trail", engine::Color(0, 1, 0, 1), 0.4f);
    ps->simulationSpace = engine::SimulationSpace::World;
    ps->transform()->SetPosition({-1, 0, 0});
    ps->Emit(1);
    ps->transform()->SetPosition({1, 0, 0});
    harness_->Step();
    EXPECT_TRUE(Near(Pixel(20, 60), Color32(0, 255, 0, 255))) << Pixel(20, 60);
    EXPECT_TRUE(Near(Pixel(140, 60), Color32(0, 0, 0, 255))) << Pixel(140, 60);
}

TEST_F(ParticleDrawingTest, FountainOfSoftTexturedBubbles) {
    MakeCamera(engine::Color(0.98f, 0.9f, 0.8f, 1.0f));
    // A soft round dot: white, alpha falling off to the rim.
    auto dot = std::make_shared<engine::Texture2D>(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float d = std::hypot(float(x) - 15.5f, float(y) - 15.5f) / 15.5f;
            const float a = engine::Clamp01((1.0f - d) * 3.0f);
            dot->SetPixel(x, y, Color32(255, 255, 255, std::uint8_t(a * 255.0f)));
        }
    }
    dot->Apply();
    GameObject* go = GameObject::Create("fountain");
    go->transform()->SetPosition({0, -0.9f, 0});
    go->transform()->SetLocalEulerAngles({-90, 0, 0});  // the cone's +z turned up
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->emissionRate = 60.0f;
    ps->startSpeed = {1.6f, 2.2f};
    ps->startSize = {0.08f, 0.2f};
    ps->startLifetime = {1.0f, 1.4f};
    ps->angle = 20.0f;
    ps->gravity = {0, -3, 0};
    ps->startColor = engine::Color(0.45f, 0.75f, 1.0f, 0.9f);
    ps->endColorTint = engine::Color(1, 1, 1, 0);
    ps->simulationSpace = engine::SimulationSpace::World;
    auto* r = go->AddComponent<ParticleSystemRenderer>();
    r->material = std::make_shared<engine::Material>();
    r->material->blendMode = engine::BlendMode::Alpha;
    r->material->mainTexture = dot;
    engine::Random::Seed(7);
    harness_->StepSeconds(1.5f);
    EXPECT_GT(ps->particleCount(), 50);
    EXPECT_EQ(r->mesh().vertexCount(), 4 * ps->particleCount());
    // Bubbles above the nozzle tint the warm background towards blue.
    int bluish = 0;
    for (int y = 20; y < 110; y += 5)
        for (int x = 40; x < 120; x += 5)
            bluish += Pixel(x, y).b > Pixel(x, y).r + 20;
    EXPECT_GT(bluish, 10);
    if (const char* dir = std::getenv("TRESS_SCREENSHOT_DIR")) {
        EXPECT_TRUE(engine::Graphics::SaveScreenPng(std::string(dir) + "/particles_fountain.png"));
    }
}

}  // namespace
