#include "content/tools/wash_effects.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/art/palette.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace pal = palette;

constexpr float kPlaneSize = 0.2f;  // world units before the bubble's own random scale

// Eases from 0 at edge0 to 1 at edge1, level at both ends, so alpha built on it shows no hard
// ring. The clamp comes first because the cubic bends back beyond that range, and the edges must
// differ or the division is by zero. Smooth(0.6, 1.0, 0.7) has t = 0.25 and gives 0.0625 * 2.5,
// about 0.156.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A round foam bubble: a soft white body, a pale rim, a shine at the top left, and a smaller
// bubble leaning on it at the lower right. Alpha fades smoothly at every edge.
std::shared_ptr<engine::Texture2D> MakeFoamTexture() {
    constexpr int kSize = 64;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    std::vector<engine::Color32> pixels(std::size_t(kSize * kSize));
    const engine::Color32 rim = pal::Darken(pal::kTableRim, 0.08f);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples at pixel centres mapped to -1..1: column 0 lands on -0.984 and column 63 on
            // 0.984, so the grid is centred on 0. Positive y counts as up.
            const Vector2 p((float(x) + 0.5f) / kSize * 2.0f - 1.0f,
                            (float(y) + 0.5f) / kSize * 2.0f - 1.0f);
            // Each circle's distance in units of its own radius; the nearer one shapes the pixel.
            const float big = glm::length(p - Vector2(-0.1f, 0.08f)) / 0.78f;
            // Both circles fit inside the square: the big one reaches x = -0.88 and y = 0.86, the
            // small one x = 0.92 and y = -0.9. Alpha is therefore 0 before the texture's border; a
            // larger radius would leave a straight cut there.
            const float small = glm::length(p - Vector2(0.52f, -0.5f)) / 0.4f;
            const float d = std::min(big, small);
            const float inside = 1.0f - Smooth(0.93f, 1.0f, d);
            // The rim colour is at its full share by d = 0.9, just before alpha starts to fall at
            // 0.93, so the outline is seen before the bubble fades out.
            const float rimShare = Smooth(0.72f, 0.9f, d);
            Color c = Color::Lerp(Color(pal::kWhite), Color(rim), rimShare * 0.8f);
            // The shine: a bright spot up and to the left of the big bubble's centre.
            const float shine = 1.0f - Smooth(0.0f, 0.2f, glm::length(p - Vector2(-0.38f, 0.4f)));
            c = Color::Lerp(c, Color(pal::kWhite), shine);
            // Alpha is set after the colour blends because they change it too. The body gets 0.88;
            // the middle of the shine, at d of about 0.54 and so well inside, gets the full 1.0.
            c.a = inside * (0.88f + 0.12f * shine);
            pixels[std::size_t(y * kSize + x)] = engine::Color32(c);
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

// A soft round dot for drops, air and little bubbles.
std::shared_ptr<engine::Texture2D> MakeDotTexture() {
    constexpr int kSize = 32;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    std::vector<engine::Color32> pixels(std::size_t(kSize * kSize));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (float(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (float(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float a = 1.0f - Smooth(0.6f, 1.0f, std::sqrt(dx * dx + dy * dy));
            // Colour is white even where alpha is 0, so filtering brings no dark fringe and each
            // system's startColor alone decides the tint. Smooth keeps a within 0..1, so the
            // rounded product fits a byte.
            pixels[std::size_t(y * kSize + x)] =
                engine::Color32(255, 255, 255, std::uint8_t(std::lround(255.0f * a)));
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Material> SoftMaterial(const char* name,
                                               std::shared_ptr<engine::Texture2D> texture) {
    auto m = std::make_shared<engine::Material>(name);
    m->blendMode = engine::BlendMode::Alpha;
    // Without culling, the flat shapes show from behind as well.
    m->cullBack = false;
    m->mainTexture = std::move(texture);
    return m;
}

const std::shared_ptr<engine::Material>& DotMaterial() {
    // Built on the first call and then shared by every particle system made here, so changing this
    // material changes all of them; per-effect colour belongs in startColor.
    static const auto material = SoftMaterial("WashDots", MakeDotTexture());
    return material;
}

// Squash and stretch, back to round; and the shrink to nothing that ends a bubble.
struct BubbleClips {
    std::shared_ptr<engine::AnimationClip> bounce, destroy;
};
const BubbleClips& Clips() {
    // One pair of clips serves all bubbles. That works because time, weight and bindings live in
    // each player's own AnimationState, not in the clip.
    static const BubbleClips clips = [] {
        using engine::AnimationClip;
        BubbleClips c;
        c.bounce = std::make_shared<AnimationClip>("shampoo_bounce");
        // The empty path binds the curves to the object that holds the player, so its own
        // localScale is overwritten while the clip plays. Width and height move against each other
        // to keep the area nearly constant: 1.25 * 0.8 = 1.0, then 0.88 * 1.15 = 1.012. The last
        // key is 1 again, so the bounce leaves no lasting change.
        c.bounce->Scale("", {{0.0f, {1, 1, 1}},
                             {0.08f, {1.25f, 0.8f, 1}},
                             {0.18f, {0.88f, 1.15f, 1}},
                             {0.28f, {1.06f, 0.95f, 1}},
                             {0.36f, {1, 1, 1}}});
        c.destroy =
            std::make_shared<AnimationClip>("shampoo_destroy", engine::WrapMode::ClampForever);
        // Swells to 1.2 before shrinking to 0. Animation::Advance ends only Once states at their
        // last key, so with ClampForever this state stays enabled until something stops it, and
        // IsPlaying does not report the end.
        c.destroy->Scale("", {{0.0f, {1, 1, 1}}, {0.1f, {1.2f, 1.2f, 1}}, {0.3f, {0, 0, 1}}});
        return c;
    }();
    return clips;
}

GameObject* BuildShampooPlane() {
    static const auto material = SoftMaterial("ShampooPlane", MakeFoamTexture());
    GameObject* g = GameObject::Create("ShampooPlane");
    // Every bubble has a mesh of its own: the colour spray tints bubbles one by one.
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "ShampooPlane";
    const float h = 0.5f * kPlaneSize;
    // Corners run from bottom left anticlockwise, and uv, colors32 and normals must keep that
    // order. The quad is centred on the origin, so the scale clips squash it about its middle.
    mesh->vertices = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Pastel white, a touch of blue at the bottom: the four colours the spray tints.
    const engine::Color32 bottom = pal::Lighten(pal::kAccentBlue, 0.82f);
    mesh->colors32 = {bottom, bottom, pal::kWhite, pal::kWhite};
    mesh->normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateBounds();
    g->AddComponent<engine::MeshFilter>()->mesh = mesh;
    g->AddComponent<engine::MeshRenderer>()->material = material;
    auto* anim = g->AddComponent<engine::Animation>();
    anim->playAutomatically = false;
    // No name is passed, so each state takes its clip's name: callers play "shampoo_bounce" and
    // "shampoo_destroy".
    anim->AddClip(Clips().bounce);
    anim->AddClip(Clips().destroy);
    return g;
}

engine::ParticleSystem* Particles(GameObject* g) {
    auto* system = g->AddComponent<engine::ParticleSystem>();
    // In world space, particles already emitted stay on their own path when the emitter moves with
    // a tool or a strand.
    system->simulationSpace = engine::SimulationSpace::World;
    g->AddComponent<engine::ParticleSystemRenderer>()->material = DotMaterial();
    return system;
}

GameObject* BuildFoamBurst() {
    GameObject* g = GameObject::Create("ShampooParticle");
    auto* foam = Particles(g);
    foam->loop = false;
    foam->duration = 0.5f;
    // With no steady rate, the single burst of 10 is the whole effect, and maxParticles = 12
    // leaves room for it. This builder leaves playOnAwake at its default, while the other three
    // particle builders turn it off.
    foam->emissionRate = 0.0f;
    foam->bursts = {{0.0f, 10}};
    foam->startLifetime = {0.4f, 0.8f};
    foam->startSpeed = {0.15f, 0.45f};
    foam->startSize = {0.04f, 0.08f};
    foam->startColor = Color(1.0f, 1.0f, 1.0f, 0.95f);
    foam->endColorTint = Color(1.0f, 1.0f, 1.0f, 0.0f);
    foam->endSizeFactor = 1.6f;
    foam->gravity = {0.0f, -0.4f, 0.0f};
    foam->shape = engine::ParticleShape::Sphere;
    foam->radius = 0.04f;
    foam->maxParticles = 12;
    return g;
}

GameObject* BuildRisingBubbles() {
    GameObject* g = GameObject::Create("ShampooBubbleParticle");
    auto* bubbles = Particles(g);
    bubbles->playOnAwake = false;
    bubbles->loop = false;
    bubbles->duration = 0.3f;
    bubbles->emissionRate = 0.0f;
    // Both bursts must fall within the 0.3 s duration, as the system does not loop. They make 5
    // bubbles in all, under the cap of 8.
    bubbles->bursts = {{0.0f, 3}, {0.15f, 2}};
    bubbles->startLifetime = {1.0f, 1.6f};
    bubbles->startSpeed = {0.05f, 0.15f};
    bubbles->startSize = {0.03f, 0.06f};
    bubbles->startColor = Color(pal::Lighten(pal::kAccentBlue, 0.85f));
    bubbles->endColorTint = Color(1.0f, 1.0f, 1.0f, 0.0f);
    bubbles->gravity = {0.0f, 0.35f, 0.0f};  // they float up
    bubbles->shape = engine::ParticleShape::Sphere;
    bubbles->radius = 0.03f;
    bubbles->maxParticles = 8;
    return g;
}

GameObject* BuildDrip() {
    GameObject* g = GameObject::Create("DripDropFromHair");
    auto* drops = Particles(g);
    drops->playOnAwake = false;
    drops->loop = false;
    drops->duration = 0.3f;
    drops->emissionRate = 0.0f;
    drops->bursts = {{0.0f, 1}, {0.2f, 1}};
    drops->startLifetime = {0.5f, 0.7f};
    drops->startSpeed = {0.0f, 0.05f};
    drops->startSize = {0.035f, 0.05f};
    drops->startColor = Color(pal::Mix(pal::kAccentBlue, pal::kWhite, 0.35f));
    drops->endColorTint = Color(1.0f, 1.0f, 1.0f, 0.4f);
    // Strong enough to read as falling water: over a 0.7 s life a drop falls about 0.5 * 5 * 0.49
    // = 1.2 units.
    drops->gravity = {0.0f, -5.0f, 0.0f};
    drops->shape = engine::ParticleShape::Sphere;
    drops->radius = 0.01f;
    drops->maxParticles = 4;
    return g;
}

// A stream of soft air puffs along the system's +z; the tool aims it. Sized for the customer as
// drawn (1.6 times a unit head on a 16:10 screen): smaller puffs vanish into the hair.
constexpr float kAirScale = 1.6f;

GameObject* BuildBlowdryStream() {
    GameObject* g = GameObject::Create("BlowdryStream");
    auto* air = Particles(g);
    air->playOnAwake = false;
    air->loop = true;
    air->duration = 1.0f;
    air->emissionRate = 8.0f;
    air->startLifetime = {0.35f, 0.5f};
    air->startSpeed = {2.2f, 3.0f};
    air->startSize = {0.14f * kAirScale, 0.24f * kAirScale};
    // Nearly white, so the air reads over dark hair as well as over the wall.
    air->startColor = Color(pal::WithAlpha(pal::Lighten(pal::kAccentBlue, 0.88f), 215));
    air->endColorTint = Color(1.0f, 1.0f, 1.0f, 0.0f);
    air->endSizeFactor = 2.0f;
    air->shape = engine::ParticleShape::Cone;
    air->angle = 8.0f;
    air->radius = 0.04f * kAirScale;
    air->maxParticles = 40;
    return g;
}

void RegisterOnce(const char* path, GameObject* (*build)()) {
    // A path that is already taken keeps its first builder, so repeated calls neither replace nor
    // duplicate a prefab.
    if (!engine::Resources::Exists(path)) engine::Resources::RegisterPrefab(path, build);
}

}  // namespace

void RegisterWashEffects() {
    RegisterOnce(kShampooPlanePath, BuildShampooPlane);
    RegisterOnce(kShampooBurstPath, BuildFoamBurst);
    RegisterOnce(kShampooBubblesPath, BuildRisingBubbles);
    RegisterOnce(kDripPath, BuildDrip);
    RegisterOnce(kBlowdryStreamPath, BuildBlowdryStream);
}

void AddBlowdryParticles() {
    RegisterWashEffects();
    auto prefab = engine::Resources::Load<engine::Prefab>(kBlowdryStreamPath);
    GameObject* first = engine::Instantiate(prefab);
    GameObject* second = engine::Instantiate(prefab);
    if (!first || !second) return;
    first->SetName("BlowdryParticle");
    second->SetName("BlowdryParticle2");
    // The second stream: finer, faster wisps beside the puffs.
    auto* wisps = second->GetComponent<engine::ParticleSystem>();
    wisps->emissionRate = 60.0f;
    wisps->maxParticles = 60;
    wisps->startSize = {0.05f * kAirScale, 0.08f * kAirScale};
    wisps->startSpeed = {2.6f, 3.4f};
    wisps->angle = 10.0f;
    wisps->startColor = Color(pal::WithAlpha(pal::Lighten(pal::kAccentBlue, 0.7f), 240));
    wisps->endSizeFactor = 1.6f;
}

}  // namespace content
