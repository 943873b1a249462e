#include "content/tools/curl_steam_particle.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"

namespace content {

namespace {

using engine::GameObject;

// A round puff: full in the middle, fading smoothly to nothing at the rim.
std::shared_ptr<engine::Texture2D> MakePuffTexture() {
    constexpr int kSize = 32;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    std::vector<engine::Color32> pixels(std::size_t(kSize * kSize));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (float(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (float(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = r >= 1.0f ? 0.0f : (1.0f - r) * (1.0f - r) * (3.0f - 2.0f * (1.0f - r));
            pixels[std::size_t(y * kSize + x)] =
                engine::Color32(255, 255, 255, std::uint8_t(std::lround(255.0f * a)));
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

GameObject* BuildCurlSteamParticle() {
    static std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>("CurlSteamParticle");
        m->blendMode = engine::BlendMode::Alpha;
        m->mainTexture = MakePuffTexture();
        return m;
    }();
    GameObject* g = GameObject::Create("CurlSteamParticle");
    auto* steam = g->AddComponent<engine::ParticleSystem>();
    // A gentle, steady stream while the tool works; puffs drift up, swell and thin out.
    steam->playOnAwake = false;
    steam->loop = true;
    steam->duration = 1.0f;
    steam->emissionRate = 28.0f;
    steam->startLifetime = {0.5f, 0.9f};
    steam->startSpeed = {0.15f, 0.35f};
    steam->startSize = {0.12f, 0.2f};
    steam->startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.75f);
    steam->endColorTint = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    steam->endSizeFactor = 2.2f;
    steam->gravity = {0.0f, 0.5f, 0.0f};  // steam rises
    steam->shape = engine::ParticleShape::Sphere;
    steam->radius = 0.06f;
    // World space: puffs already out stay where they rose as the finger moves on.
    steam->simulationSpace = engine::SimulationSpace::World;
    steam->maxParticles = 40;
    g->AddComponent<engine::ParticleSystemRenderer>()->material = material;
    return g;
}

}  // namespace

void RegisterCurlSteamParticle() {
    if (!engine::Resources::Exists(kCurlSteamParticlePath))
        engine::Resources::RegisterPrefab(kCurlSteamParticlePath, BuildCurlSteamParticle);
}

void AddCurlSteamParticle() {
    RegisterCurlSteamParticle();
    if (GameObject* steam =
            engine::Instantiate(engine::Resources::Load<engine::Prefab>(kCurlSteamParticlePath)))
        steam->SetName("CurlSteamParticle");
}

}  // namespace content
