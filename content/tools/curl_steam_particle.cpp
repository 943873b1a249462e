/*
 * Provides the steam effect as a prefab and places a copy of it in the scene. Adding it registers
 * the prefab first, then loads and instantiates it; the builder sets up a stopped particle system
 * whose material and generated puff texture are made once and shared by later builds.
 */
#include "content/tools/curl_steam_particle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/art/palette.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"

namespace content {

namespace {

using engine::GameObject;

// A cartoon puff: a white cloud with a soft blue-grey edge, so the steam reads on the pale
// mirror as well as on dark hair.
std::shared_ptr<engine::Texture2D> MakePuffTexture() {
    constexpr int kSize = 32;
    const engine::Color32 edge = palette::Mix(palette::kAccentBlue, palette::kTableRim, 0.55f);
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    std::vector<engine::Color32> pixels(std::size_t(kSize * kSize));
    // Eases from 0 at e0 to 1 at e1 with no sharp start or end, and holds those values outside the
    // range.
    auto smooth = [](float e0, float e1, float x) {
        const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples the pixel's centre on a scale from -1 to 1, so the puff is symmetrical:
            // columns 0 and 31 give -0.96875 and 0.96875.
            const float dx = (float(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (float(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            engine::Color32 c =
                engine::Color32::Lerp(palette::kWhite, edge, smooth(0.45f, 0.8f, r));
            // The fade begins at 0.78, just before the edge colour is complete at 0.8, so the
            // tinted ring shows before the puff thins out. Halfway, at radius 0.89, alpha is about
            // 128, and from radius 1 outwards it is 0, which clears the corners.
            c.a = std::uint8_t(std::lround(255.0f * (1.0f - smooth(0.78f, 1.0f, r))));
            pixels[std::size_t(y * kSize + x)] = c;
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

GameObject* BuildCurlSteamParticle() {
    // Made on the first build and kept for the rest of the program; a change to it shows on each
    // steam object that uses it.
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
    steam->startSize = {0.16f, 0.26f};
    steam->startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.95f);
    steam->endColorTint = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    steam->endSizeFactor = 1.9f;
    steam->gravity = {0.0f, 0.5f, 0.0f};  // steam rises
    steam->shape = engine::ParticleShape::Sphere;
    steam->radius = 0.06f;
    // World space: puffs already out stay where they rose as the finger moves on.
    steam->simulationSpace = engine::SimulationSpace::World;
    // At 28 puffs a second living at most 0.9 seconds, about 25 are alive at once, so the limit
    // does not interrupt the stream.
    steam->maxParticles = 40;
    g->AddComponent<engine::ParticleSystemRenderer>()->material = material;
    return g;
}

}  // namespace

void RegisterCurlSteamParticle() {
    // The check keeps the first registration when this is called again.
    if (!engine::Resources::Exists(kCurlSteamParticlePath))
        engine::Resources::RegisterPrefab(kCurlSteamParticlePath, BuildCurlSteamParticle);
}

void AddCurlSteamParticle() {
    // Registering here lets the load below find the prefab without an earlier set-up call.
    RegisterCurlSteamParticle();
    if (GameObject* steam =
            engine::Instantiate(engine::Resources::Load<engine::Prefab>(kCurlSteamParticlePath)))
        steam->SetName("CurlSteamParticle");
}

}  // namespace content
