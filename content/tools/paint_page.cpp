/*
 * Builds the table page of spray-paint cans and, separately, the mist effect shown while painting.
 * AddPaintPage lays out one can per row of the colour table, and AddCan turns a row into a body, a
 * shoulder and an animated cap, then copies the same colours into the can's game component. Parts
 * are drawn with ShapeBuilder and share the material the caller passes in. The mist is a
 * parentless scene object with its own material, which is created once and reused by later calls.
 */
#include "content/tools/paint_page.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/art/palette.h"
#include "content/art/shape_builder.h"
#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/scene/game_object.h"
#include "game/tools/paint_bucket.h"
#include "game/tools/rainbow_paint_bucket.h"
#include "game/tools/tool_group_paint_buckets.h"

namespace content {

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
namespace pal = palette;

// On the table, as the other pages place their tools (see tools_table_layout.cpp).
constexpr float kCanY = -1.62f;
constexpr float kCanZ = 0.7f;
constexpr float kCanSpacing = 1.12f;  // six cans fit a 4:3 view
// Much wider than the drawn can, whose body is only 0.4 across.
constexpr Vector3 kCanTarget{1.0f, 1.1f, 0.2f};
constexpr float kCapY = 0.33f;  // the cap sits on the nozzle, above the shoulder

// One can's look and behaviour. The name becomes the end of the scene object's name, and rainbow
// picks both the striped band and the component type. In the single-hue rows can repeats the first
// middle colour; the rainbow row has a pink of its own. The table needs a full row for each can
// counted by kPaintCanCount, as a missing one would be zero-filled and leave a null name.
struct CanColors {
    const char* name;
    std::array<Color32, 4> gradient;  // root, middle 1, middle 2, tip
    Color32 can;
    bool rainbow;
};

// Bright, warm and clear; each can paints a gradient within its own hue so the head reads as
// painted from root to tip. The rainbow can runs through four hues.
const CanColors kCans[kPaintCanCount] = {
    {"Strawberry",
     {{{0xE8, 0x45, 0x7A}, {0xFF, 0x6F, 0x9C}, {0xFF, 0x9E, 0xBB}, {0xFF, 0xD0, 0xDF}}},
     {0xFF, 0x6F, 0x9C},
     false},
    {"Sky",
     {{{0x2F, 0x7F, 0xD1}, {0x4F, 0xA3, 0xF0}, {0x83, 0xC4, 0xFF}, {0xC2, 0xE3, 0xFF}}},
     {0x4F, 0xA3, 0xF0},
     false},
    {"Lime",
     {{{0x3F, 0xA3, 0x4D}, {0x6C, 0xC5, 0x6B}, {0x9E, 0xDC, 0x86}, {0xD3, 0xF2, 0xA9}}},
     {0x6C, 0xC5, 0x6B},
     false},
    {"Sunny",
     {{{0xF0, 0x8A, 0x24}, {0xF7, 0xB0, 0x32}, {0xFA, 0xD0, 0x50}, {0xFF, 0xF0, 0x8A}}},
     {0xF7, 0xB0, 0x32},
     false},
    {"Plum",
     {{{0x7B, 0x4F, 0xC9}, {0x9C, 0x6E, 0xE0}, {0xBE, 0x97, 0xF0}, {0xE0, 0xC8, 0xFF}}},
     {0x9C, 0x6E, 0xE0},
     false},
    {"Rainbow",
     {{{0xF2, 0x55, 0x5A}, {0xFF, 0xC8, 0x3D}, {0x4F, 0xC3, 0x6E}, {0x4F, 0x8F, 0xE8}}},
     {0xFF, 0x8F, 0xAB},
     true},
};

Rim SoftRim(Color32 c) {
    return Rim{0.025f, pal::Darken(c, 0.3f)};
}

// Turns a finished shape into a child object with its own mesh, placed relative to the parent. The
// material pointer is shared, not cloned, and the object is returned so the caller can animate it
// or link to it.
GameObject* Draw(const char* name, Transform* parent, Vector3 at, ShapeBuilder& shape,
                 const std::shared_ptr<engine::Material>& material) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    g->AddComponent<engine::MeshFilter>()->mesh = shape.Finish(name);
    g->AddComponent<engine::MeshRenderer>()->material = material;
    return g;
}

// The body: a tall white can with a wide band of the can's colour, or the rainbow's four stripes.
void CanBody(ShapeBuilder& s, const CanColors& c) {
    const Color32 white = pal::kWhite;
    s.RimmedRoundedRect({0.0f, -0.1f}, {0.4f, 0.7f}, 0.1f,
                        Fill(white, pal::Lighten(pal::kTableRim, 0.2f)), SoftRim(pal::kTableRim),
                        0.0f);
    if (c.rainbow) {
        // Stripes are 0.1 tall and 0.1 apart, so they meet without gaps: centres at 0.09, -0.01,
        // -0.11 and -0.21 cover 0.14 down to -0.26. They run root colour first, from the top.
        for (int i = 0; i < 4; ++i)
            s.RoundedRect({0.0f, 0.09f - 0.1f * float(i)}, {0.4f, 0.1f}, 0.0f,
                          c.gradient[std::size_t(i)], 0.01f);
    } else {
        s.RoundedRect({0.0f, -0.06f}, {0.4f, 0.36f}, 0.0f, Fill(c.gradient[1], c.gradient[0]),
                      0.01f);
        // Two splashes of paint on the band, in the tip colour.
        s.Circle({0.0f, -0.09f}, 0.065f, c.gradient[3], 0.02f);
        s.Circle({0.09f, 0.02f}, 0.03f, c.gradient[3], 0.02f);
    }
    s.Capsule({-0.13f, 0.14f}, {-0.13f, 0.02f}, 0.02f, pal::WithAlpha(pal::kWhite, 170), 0.03f);
    // The spray button the cap covers, with its nozzle hole.
    s.RoundedRect({0.0f, kCapY - 0.04f}, {0.1f, 0.1f}, 0.03f, pal::kGrey, 0.005f);
    s.Circle({0.03f, kCapY - 0.02f}, 0.016f, pal::Darken(pal::kGrey, 0.4f), 0.008f);
}

// The shoulder, drawn light so the material's tint shows the can's colour.
void CanTop(ShapeBuilder& s) {
    // Fitted to the body: its centre is at the body's top edge (-0.1 + 0.35 = 0.25) and its 0.2
    // half-width matches the body's 0.4 width. Changing one means changing the other.
    s.Ellipse({0.0f, 0.25f}, {0.2f, 0.09f}, Fill(pal::kWhite, pal::Lighten(pal::kGrey, 0.5f)),
              0.0f);
}

// Drawn around its own origin instead of at its place on the can, because AddCapClips moves and
// turns the cap object, and the origin is the point it tilts about.
void CanCap(ShapeBuilder& s, Color32 color) {
    s.RimmedRoundedRect({0.0f, 0.0f}, {0.3f, 0.16f}, 0.07f,
                        Fill(pal::Lighten(color, 0.45f), pal::Lighten(color, 0.1f)), SoftRim(color),
                        0.0f);
    s.Capsule({-0.08f, 0.03f}, {0.02f, 0.03f}, 0.015f, pal::WithAlpha(pal::kWhite, 190), 0.005f);
}

void AddCapClips(GameObject* cap) {
    using engine::AnimationClip;
    using engine::WrapMode;
    // The clips write all three coordinates, so they carry the cap's own depth. The cap must
    // therefore be positioned before this is called, or opening it would change its layer.
    const float z = cap->transform()->localPosition().z;
    auto open =
        std::make_shared<AnimationClip>(game::PaintBucket::kOpenClip, WrapMode::ClampForever);
    open->Position("", {{0.0f, {0, kCapY, z}}, {0.15f, {0.1f, kCapY + 0.2f, z}}})
        .Rotation("", {{0.0f, {0, 0, 0}}, {0.15f, {0, 0, -30}}});
    // The reverse of the opening clip. Each one starts in the pose where the other ends, so
    // playing them in turn causes no jump; edit the two together.
    auto close =
        std::make_shared<AnimationClip>(game::PaintBucket::kCloseClip, WrapMode::ClampForever);
    close->Position("", {{0.0f, {0.1f, kCapY + 0.2f, z}}, {0.15f, {0, kCapY, z}}})
        .Rotation("", {{0.0f, {0, 0, -30}}, {0.15f, {0, 0, 0}}});
    auto* player = cap->AddComponent<engine::Animation>();
    player->AddClip(open);
    player->AddClip(close);
}

void AddCan(const CanColors& c, Transform* page, float x,
            const std::shared_ptr<engine::Material>& material) {
    GameObject* can = GameObject::Create(std::string("PaintCan") + c.name, page);
    can->transform()->SetLocalPosition({x, kCanY, kCanZ});
    // The collider sits on the can's root, so it stays put while the cap swings away.
    can->AddComponent<engine::BoxCollider>(Vector3(0.0f, 0.05f, 0.0f), kCanTarget);

    // Three builders make three separate objects, because the cap is animated and the shoulder is
    // handed to the bucket on its own. Depths of 0, 0.02 and 0.04 layer body, shoulder and cap.
    ShapeBuilder body;
    CanBody(body, c);
    Draw(game::PaintBucket::kCanName, can->transform(), Vector3(0.0f), body, material);
    ShapeBuilder top;
    CanTop(top);
    GameObject* topObject =
        Draw("SprayCanTop", can->transform(), Vector3(0.0f, 0.0f, 0.02f), top, material);
    ShapeBuilder capShape;
    CanCap(capShape, c.can);
    GameObject* cap = Draw(game::PaintBucket::kCapName, can->transform(),
                           Vector3(0.0f, kCapY, 0.04f), capShape, material);
    AddCapClips(cap);

    // The rainbow component derives from PaintBucket, so both kinds are filled in through the same
    // base pointer below.
    game::PaintBucket* bucket = c.rainbow ? can->AddComponent<game::RainbowPaintBucket>()
                                          : can->AddComponent<game::PaintBucket>();
    // Gradient order is fixed as root, two middles, tip; reordering a table row changes how the
    // hair is painted as well as the can's band.
    bucket->hairColor = engine::Color(c.gradient[0]);
    bucket->centerColor1 = engine::Color(c.gradient[1]);
    bucket->centerColor2 = engine::Color(c.gradient[2]);
    bucket->tipColor = engine::Color(c.gradient[3]);
    bucket->canColor = engine::Color(c.can);
    bucket->sprayCanTop = topObject;
    bucket->toolId = game::kColor;
}

// A soft dot: the mist's droplets.
std::shared_ptr<engine::Texture2D> MakeDropletTexture() {
    constexpr int kSize = 16;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    std::vector<Color32> pixels(std::size_t(kSize * kSize));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres are mapped to -1..1, so the dot is symmetrical: column 0 gives -0.9375
            // and column 15 gives 0.9375.
            const float dx = (float(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (float(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Opacity falls with the square of the distance: the four middle pixels get 253 and
            // the corners 0. Without the cut at r = 1 the corners would go negative and not fit
            // the unsigned byte.
            const float a = r >= 1.0f ? 0.0f : 1.0f - r * r;
            pixels[std::size_t(y * kSize + x)] =
                Color32(255, 255, 255, std::uint8_t(std::lround(255.0f * a)));
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

}  // namespace

GameObject* AddPaintPage(Transform* table, float cameraPosition,
                         const std::shared_ptr<engine::Material>& material) {
    GameObject* page = GameObject::Create("PaintPage", table);
    page->SetActive(false);  // the table's set-up places and wakes every page
    // Centres the row on the page: with six cans the first is at -0.5 * 1.12 * 5 = -2.8 and the
    // last at 2.8.
    const float first = -0.5f * kCanSpacing * float(kPaintCanCount - 1);
    for (int i = 0; i < kPaintCanCount; ++i)
        AddCan(kCans[i], page->transform(), first + kCanSpacing * float(i), material);
    page->AddComponent<game::ToolGroupPaintBuckets>()->cameraPosition = cameraPosition;
    return page;
}

void AddSprayColorParticle() {
    // Built on the first call and kept for the rest of the program, so the droplet texture is
    // generated once. The scene object below is new on each call.
    static std::shared_ptr<engine::Material> mist = [] {
        auto m = std::make_shared<engine::Material>("SprayColorParticle");
        m->blendMode = engine::BlendMode::Alpha;
        m->mainTexture = MakeDropletTexture();
        return m;
    }();
    GameObject* g = GameObject::Create("SprayColorParticle");
    auto* spray = g->AddComponent<engine::ParticleSystem>();
    // A soft cloud of droplets at the finger that swell and thin out as they drift, as wide as
    // the hair it colours (the customer is drawn 1.6 times a unit head).
    spray->playOnAwake = false;
    spray->loop = true;
    spray->duration = 1.0f;
    spray->emissionRate = 130.0f;
    // At 130 droplets a second living at most 0.7 s, about 91 exist at once, so the limit of 140
    // leaves headroom. Raising the rate or lifetime may need a higher limit.
    spray->startLifetime = {0.35f, 0.7f};
    spray->startSpeed = {0.2f, 0.7f};
    spray->startSize = {0.09f, 0.18f};
    spray->endColorTint = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    // Droplets grow from 0.09-0.18 to 0.225-0.45 while the end tint takes their alpha to zero, so
    // they vanish by fading.
    spray->endSizeFactor = 2.5f;
    spray->gravity = {0.0f, -0.3f, 0.0f};
    spray->shape = engine::ParticleShape::Sphere;
    spray->radius = 0.14f;
    // In world space, droplets already released stay behind when the emitter follows the finger.
    spray->simulationSpace = engine::SimulationSpace::World;
    spray->maxParticles = 140;
    g->AddComponent<engine::ParticleSystemRenderer>()->material = mist;
}

}  // namespace content
