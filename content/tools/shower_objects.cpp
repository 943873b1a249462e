#include "content/tools/shower_objects.h"

#include "content/art/palette.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/tools/shower_handle.h"
#include "game/tools/tool.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace pal = palette;

constexpr float kRoseY = -0.17f;  // the rose's face below the head's centre, model units
constexpr float kNozzleSpacing = 0.11f;
constexpr float kHoseWidth = 0.07f;
constexpr float kJetRate = 30.0f;  // drops per second per jet
constexpr float kAnchorY = 3.0f;   // world: just above the top of the salon's view
constexpr float kHoseMiddleY = 2.4f;

std::shared_ptr<engine::Material> WaterMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<engine::Material>("ShowerWater");
        m->blendMode = engine::BlendMode::Alpha;
        m->cullBack = false;
        // A round drop, brightest in the middle.
        constexpr int kSize = 16;
        auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
        std::vector<engine::Color32> pixels(std::size_t(kSize * kSize));
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float dx = (float(x) + 0.5f) / kSize * 2.0f - 1.0f;
                const float dy = (float(y) + 0.5f) / kSize * 2.0f - 1.0f;
                const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
                pixels[std::size_t(y * kSize + x)] =
                    engine::Color32(255, 255, 255, std::uint8_t(255.0f * (1.0f - r * r)));
            }
        texture->SetPixels32(pixels);
        texture->Apply();
        m->mainTexture = texture;
        return m;
    }();
    return material;
}

// One jet: drops leave the nozzle downwards and fall; they stay where they are in the world when
// the head moves on.
engine::ParticleSystem* AddJet(GameObject* head, int index, float modelScale) {
    const float x = (float(index) - 2.0f) * kNozzleSpacing * modelScale;
    GameObject* g = GameObject::Create("WaterJet", head->transform());
    g->transform()->SetLocalPosition({x, kRoseY * modelScale, 0.05f});
    g->transform()->SetLocalRotation(engine::quaternion::Euler(90.0f, 0.0f, 0.0f));  // +z down
    auto* jet = g->AddComponent<engine::ParticleSystem>();
    jet->playOnAwake = false;
    jet->loop = true;
    jet->duration = 1.0f;
    jet->emissionRate = kJetRate;
    jet->startLifetime = {0.7f, 1.0f};
    jet->startSpeed = {1.2f, 1.8f};
    jet->startSize = {0.04f, 0.065f};
    jet->startColor = Color(pal::WithAlpha(pal::Darken(pal::kAccentBlue, 0.05f), 230));
    jet->endColorTint = Color(1.0f, 1.0f, 1.0f, 0.3f);
    jet->gravity = {0.0f, -6.0f, 0.0f};
    jet->shape = engine::ParticleShape::Cone;
    jet->angle = 6.0f + 2.0f * std::abs(float(index) - 2.0f);  // the outer jets fan out
    jet->radius = 0.01f;
    jet->simulationSpace = engine::SimulationSpace::World;
    jet->maxParticles = 40;
    g->AddComponent<engine::ParticleSystemRenderer>()->material = WaterMaterial();
    return jet;
}

}  // namespace

void AddShowerHandle(GameObject* head, GameObject* page,
                     const std::shared_ptr<engine::Material>& material) {
    auto* handle = head->AddComponent<game::ShowerHandle>();
    auto* tool = head->GetComponent<game::Tool>();
    GameObject* model = tool ? tool->mainModel.Get() : nullptr;
    const float modelScale = model ? model->transform()->localScale().x : 1.0f;
    handle->showerHandle = model;
    // The shower is taken in the hand at once: a touch on it is already the stroke.
    if (tool) tool->InstantUse = true;

    for (int i = 0; i < game::ShowerHandle::kJets; ++i)
        handle->particleSystems[std::size_t(i)] = AddJet(head, i, modelScale);

    // The hose is drawn in world space by the handle; its object only carries the line.
    GameObject* hose = GameObject::Create("Hose", page->transform());
    auto* line = hose->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = true;
    line->startWidth = kHoseWidth;
    line->endWidth = kHoseWidth;
    line->startColor = Color(pal::Mix(pal::kGrey, pal::kAccentBlue, 0.35f));
    line->endColor = Color(pal::Darken(pal::Mix(pal::kGrey, pal::kAccentBlue, 0.35f), 0.15f));
    line->material = material;
    handle->lineRendererHolder = hose;

    // The hose comes down from above the view; its anchor sits where the spring holds the head
    // at rest right over its place on the table, and its middle stays above the head wherever the
    // child carries it, so the head hangs upright.
    const Vector3 rest = head->transform()->localPosition();
    const float sag = handle->mass * game::ShowerHandle::kGravity / handle->k;
    handle->springFixedPosition = {0.0f, kAnchorY, rest.z};
    handle->R = kAnchorY - rest.y - sag;
    handle->hoseRise = kHoseMiddleY - rest.y;

    // The head is carried over the face: its glow stays dark (the selection clips still switch
    // the object, which draws nothing).
    if (engine::Transform* glow = head->transform()->Find("ModelHolder/Glow"))
        if (auto* renderer = glow->gameObject()->GetComponent<engine::MeshRenderer>())
            engine::DestroyImmediate(renderer);
}

}  // namespace content
