#include "content/scenes/scissors_objects.h"

#include <memory>

#include "content/art/palette.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/platform/installed_data.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "game/tools/tool_sounds.h"

namespace content {

namespace {

using engine::GameObject;

std::shared_ptr<engine::Material> SoftMaterial(const char* name) {
    auto m = std::make_shared<engine::Material>(name);
    m->blendMode = engine::BlendMode::Alpha;
    return m;
}

GameObject* BuildShaveParticle() {
    static auto material = SoftMaterial("ShaveParticle");
    GameObject* g = GameObject::Create("ShaveParticle");
    auto* puff = g->AddComponent<engine::ParticleSystem>();
    // A short scatter of snippets that drop away: one burst, no stream.
    puff->loop = false;
    puff->duration = 0.6f;
    puff->emissionRate = 0.0f;
    puff->bursts = {{0.0f, 12}};
    puff->startLifetime = {0.4f, 0.7f};
    puff->startSpeed = {0.4f, 1.0f};
    puff->startSize = {0.03f, 0.06f};
    puff->startColor = engine::Color(palette::kWhite);
    puff->endColorTint = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    puff->endSizeFactor = 0.6f;
    puff->gravity = {0.0f, -4.0f, 0.0f};
    puff->shape = engine::ParticleShape::Sphere;
    puff->radius = 0.05f;
    puff->simulationSpace = engine::SimulationSpace::World;
    puff->maxParticles = 24;
    g->AddComponent<engine::ParticleSystemRenderer>()->material = material;
    return g;
}

}  // namespace

void RegisterScissorsResources() {
    if (!engine::Resources::Exists("Particles/ShaveParticle"))
        engine::Resources::RegisterPrefab("Particles/ShaveParticle", BuildShaveParticle);
    static bool folderAdded = false;
    if (!folderAdded && !engine::InstalledData::Folder().empty())
        engine::Resources::AddSearchFolder(engine::InstalledData::Folder());
    folderAdded = true;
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

    if (GameObject* sounds = GameObject::Find("Sounds"))
        if (!sounds->GetComponent<game::ToolSounds>()) sounds->AddComponent<game::ToolSounds>();
}

}  // namespace content
