/*
 * Builds the visual effects of cutting, a fading trail and a puff of hair snippets, and attaches
 * the tool sounds. AddScissorsObjects registers the resources first, then puts the trail straight
 * into the world; the puff is only registered as a builder function under its path. Its snippet
 * picture is computed pixel by pixel, and the material that carries it is made with the first puff
 * and shared by later ones.
 */
#include "content/scenes/scissors_objects.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/art/palette.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/platform/installed_data.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "game/salon/tool_sounds.h"

namespace content {

namespace {

using engine::GameObject;

std::shared_ptr<engine::Material> SoftMaterial(const char* name) {
    auto m = std::make_shared<engine::Material>(name);
    // Both effects fade through alpha, so the material has to blend rather than draw opaque.
    m->blendMode = engine::BlendMode::Alpha;
    return m;
}

// Three short, slightly bent snippets of hair, white so the strand's colour tints them: each
// particle reads as a little clump of cut hair rather than a square.
std::shared_ptr<engine::Texture2D> MakeSnippetTexture() {
    constexpr int kSize = 32;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    // Every pixel starts white with zero alpha and only the alpha is written later, so soft edges
    // cannot pick up a dark fringe.
    std::vector<engine::Color32> pixels(std::size_t(kSize * kSize),
                                        engine::Color32(255, 255, 255, 0));
    struct Snippet {
        float x0, y0, x1, y1;
    };
    const Snippet snippets[] = {{6, 8, 24, 14}, {8, 20, 26, 16}, {12, 27, 20, 5}};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float best = 1e9f;
            for (const Snippet& sn : snippets) {
                const float dx = sn.x1 - sn.x0, dy = sn.y1 - sn.y0;
                const float px = float(x) + 0.5f - sn.x0, py = float(y) + 0.5f - sn.y0;
                // Projects the pixel centre onto the snippet's line; the clamp keeps the nearest
                // point between the two ends. For the first snippet, pixel (15, 10) gives t = 186
                // / 360, about 0.52, and a distance of about 0.63. The division needs each
                // snippet's ends to differ.
                const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
                best = std::min(best, std::hypot(px - t * dx, py - t * dy));
            }
            // Opaque up to 1.2 pixels from the line, then fading to nothing at 2.2.
            const float a = std::clamp(2.2f - best, 0.0f, 1.0f);  // about 3 pixels wide
            pixels[std::size_t(y * kSize + x)].a = std::uint8_t(std::lround(255.0f * a));
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

GameObject* BuildShaveParticle() {
    static auto material = [] {
        auto m = SoftMaterial("ShaveParticle");
        m->mainTexture = MakeSnippetTexture();
        return m;
    }();
    GameObject* g = GameObject::Create("ShaveParticle");
    auto* puff = g->AddComponent<engine::ParticleSystem>();
    // A short scatter of snippets that drop away: one burst, no stream.
    puff->loop = false;
    puff->duration = 0.6f;
    puff->emissionRate = 0.0f;
    // Twelve snippets at time zero; the cap of 24 below leaves room for two bursts.
    puff->bursts = {{0.0f, 12}};
    puff->startLifetime = {0.4f, 0.7f};
    puff->startSpeed = {0.4f, 1.0f};
    puff->startSize = {0.06f, 0.1f};
    puff->startColor = engine::Color(palette::kWhite);
    puff->endColorTint = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    puff->endSizeFactor = 0.6f;
    puff->gravity = {0.0f, -4.0f, 0.0f};
    puff->shape = engine::ParticleShape::Sphere;
    puff->radius = 0.05f;
    // Snippets already in the air keep falling where they were cut, even if the object moves on.
    puff->simulationSpace = engine::SimulationSpace::World;
    puff->maxParticles = 24;
    g->AddComponent<engine::ParticleSystemRenderer>()->material = material;
    return g;
}

}  // namespace

void RegisterScissorsResources() {
    // The check keeps a repeated call from registering the prefab again; the search folder is
    // added on every call.
    if (!engine::Resources::Exists("Particles/ShaveParticle"))
        engine::Resources::RegisterPrefab("Particles/ShaveParticle", BuildShaveParticle);
    engine::Resources::AddSearchFolder(engine::InstalledData::Folder());
}

void AddScissorsObjects() {
    RegisterScissorsResources();
    GameObject* trailObject = GameObject::Create("ScissorsTrailRenderer");
    auto* trail = trailObject->AddComponent<engine::TrailRenderer>();
    trail->time = 0.25f;
    trail->minVertexDistance = 0.03f;
    trail->startWidth = 0.07f;
    trail->endWidth = 0.0f;
    trail->startColor = engine::Color(palette::kWhite);
    trail->endColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    trail->material = SoftMaterial("ScissorsTrail");

    // Without a "Sounds" object in the world this step is silently skipped, so that object must be
    // built earlier. The inner check prevents a second ToolSounds; the trail above has no such
    // check, and another call adds another trail.
    if (GameObject* sounds = GameObject::Find("Sounds"))
        if (!sounds->GetComponent<game::ToolSounds>()) sounds->AddComponent<game::ToolSounds>();
}

}  // namespace content
