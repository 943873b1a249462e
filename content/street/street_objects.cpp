/*
 * Builds the moving street objects out of flat shapes and hands them to the resource system as
 * prefabs. A name from one of the two lists selects a set of numbers and a drawing routine; the
 * builder turns these into a root with the game component and a child with the mesh, material and
 * looping clip. Registration stores one builder per name, so nothing is drawn until a builder is
 * called. A new object needs its name in a list and its own branch in the lookup, or it takes the
 * last look there.
 */
#include "content/street/street_objects.h"

#include <functional>
#include <memory>
#include <vector>

#include "content/art/palette.h"
#include "content/art/shape_builder.h"
#include "content/sounds/sound_names.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/scenes/outdoor_object.h"
#include "game/scenes/outdoor_objects.h"

namespace content {

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Vector2;
namespace pal = palette;

// Both lists last as long as the program, which keeps the spans returned further down valid.
const std::string kCars[] = {"car_red", "van_blue", "car_yellow"};
const std::string kPedestrians[] = {"walker_hat", "walker_kid", "walker_granny"};

// LookOf fills this by position. Neighbouring fields are mostly floats, so swapping two of them
// here would still compile while quietly exchanging, say, a lane offset and a speed.
struct Look {
    float speed;
    float zLeft, zRight;
    float bodyY;  // where the body stands relative to the street line
    const char* sound;
    std::function<void(ShapeBuilder&)> draw;
    // Height is in units, time is the seconds for one bob, and tilt is the angle in degrees
    // reached to either side.
    float bobHeight, bobTime, tilt;
};

void Wheel(ShapeBuilder& b, Vector2 c) {
    // The tyre lies at layer 0.02 and the hub at 0.03, both in front of the car body at 0, so the
    // wheels cover its lower edge.
    b.RimmedEllipse(c, {0.15f, 0.15f}, pal::kInk, Rim{0.02f, pal::Darken(pal::kInk, 0.3f)}, 0.02f);
    b.Circle(c, 0.06f, pal::kGrey, 0.03f);
}

// Cars face -x (they drive toward smaller x unless mirrored).
void Car(ShapeBuilder& b, Color32 paint, bool van) {
    const Rim rim{0.03f, pal::Darken(paint, 0.3f)};
    if (van) {
        b.RimmedRoundedRect({0.05f, 0.42f}, {1.5f, 0.62f}, 0.16f,
                            Fill(pal::Lighten(paint, 0.1f), paint), rim, 0.0f);
        b.RoundedRect({-0.48f, 0.55f}, {0.36f, 0.26f}, 0.07f, pal::Lighten(pal::kAccentBlue, 0.55f),
                      0.01f);
    } else {
        b.RimmedRoundedRect({0.0f, 0.3f}, {1.45f, 0.36f}, 0.15f,
                            Fill(pal::Lighten(paint, 0.1f), paint), rim, 0.0f);
        // The cabin sits slightly behind the lower body, which hides the joint: the cabin starts
        // at y = 0.37 and the lower body reaches up to 0.48.
        b.RimmedRoundedRect({0.08f, 0.55f}, {0.82f, 0.36f}, 0.16f, paint, rim, -0.005f);
        b.RoundedRect({-0.12f, 0.56f}, {0.3f, 0.22f}, 0.06f, pal::Lighten(pal::kAccentBlue, 0.55f),
                      0.01f);
        b.RoundedRect({0.28f, 0.56f}, {0.3f, 0.22f}, 0.06f, pal::Lighten(pal::kAccentBlue, 0.55f),
                      0.01f);
    }
    b.Circle({-0.7f, 0.32f}, 0.05f, pal::Lighten(pal::kMirrorFrame, 0.4f), 0.01f);  // headlight
    Wheel(b, {-0.42f, 0.12f});
    Wheel(b, {0.45f, 0.12f});
}

// Pedestrians face -x too; feet at y = 0.
void Person(ShapeBuilder& b, Color32 skin, Color32 coat, Color32 hair, float height, bool hat,
            bool bun) {
    // Nearly all sizes scale with the height, but the lower ends of the legs stay at y = 0.05 so
    // that a short walker stands on the same ground as a tall one. The coat starts at 0.325 * s
    // and the legs end at 0.35 * s behind it, so no gap opens at the hem.
    const float s = height;
    const Rim skinRim{0.015f, pal::Darken(skin, 0.3f)};
    b.RimmedCapsule({-0.05f * s, 0.05f}, {-0.05f * s, 0.35f * s}, 0.045f * s, pal::kInk,
                    Rim{0.01f, pal::kInk}, -0.01f);
    b.RimmedCapsule({0.06f * s, 0.05f}, {0.06f * s, 0.35f * s}, 0.045f * s, pal::kInk,
                    Rim{0.01f, pal::kInk}, -0.01f);
    b.RimmedRoundedRect({0.0f, 0.55f * s}, {0.34f * s, 0.45f * s}, 0.12f * s,
                        Fill(pal::Lighten(coat, 0.1f), coat), Rim{0.02f, pal::Darken(coat, 0.3f)},
                        0.0f);
    b.RimmedEllipse({-0.01f, 0.9f * s}, {0.15f * s, 0.16f * s}, skin, skinRim, 0.01f);
    b.Ellipse({0.04f * s, 0.97f * s}, {0.15f * s, 0.1f * s}, hair, 0.015f);
    // The bun's layer lies between the head (0.01) and the hair (0.015), so the hair overlaps its
    // lower part.
    if (bun) b.Circle({0.1f * s, 1.06f * s}, 0.07f * s, hair, 0.012f);
    b.Circle({-0.08f * s, 0.91f * s}, 0.018f * s, pal::kInk, 0.02f);  // an eye, looking ahead
    b.Ellipse({-0.07f * s, 0.84f * s}, {0.03f * s, 0.015f * s}, pal::kBlush, 0.02f);
    // The hat goes in front of the hair and eye layers, so the same head can be used with or
    // without it.
    if (hat) {
        b.RoundedRect({0.0f, 1.03f * s}, {0.38f * s, 0.05f * s}, 0.02f, pal::kAccentGreen, 0.03f);
        b.RoundedRect({0.0f, 1.1f * s}, {0.22f * s, 0.13f * s}, 0.04f,
                      pal::Darken(pal::kAccentGreen, 0.15f), 0.03f);
    }
}

Look LookOf(const std::string& name) {
    if (name == "car_red")
        return {
            2.6f,
            0.55f,
            0.35f,
            -0.95f,
            sounds::kOutdoorCar,
            [](ShapeBuilder& b) { Car(b, pal::Mix(pal::kAccentPink, pal::kGinger, 0.5f), false); },
            0.015f,
            0.3f,
            0.0f};
    if (name == "van_blue")
        return {1.9f,
                0.6f,
                0.4f,
                -0.95f,
                sounds::kOutdoorCar,
                [](ShapeBuilder& b) { Car(b, pal::kAccentBlue, true); },
                0.02f,
                0.4f,
                0.0f};
    if (name == "car_yellow")
        return {3.0f,
                0.5f,
                0.3f,
                -0.95f,
                sounds::kOutdoorCar,
                [](ShapeBuilder& b) { Car(b, pal::kMirrorFrame, false); },
                0.012f,
                0.25f,
                0.0f};
    if (name == "walker_hat")
        return {0.8f,
                0.05f,
                0.12f,
                0.0f,
                sounds::kOutdoorFootsteps,
                [](ShapeBuilder& b) {
                    Person(b, pal::kSkin2, pal::kAccentBlue, pal::kChestnut, 0.95f, true, false);
                },
                0.03f,
                0.45f,
                3.0f};
    if (name == "walker_kid")
        return {1.0f,
                0.08f,
                0.15f,
                0.0f,
                sounds::kOutdoorFootsteps,
                [](ShapeBuilder& b) {
                    Person(b, pal::kSkin4, pal::kAccentGreen, pal::kBlack, 0.62f, false, true);
                },
                0.035f,
                0.35f,
                4.0f};
    // Reached by walker_granny, and by a name that matched no branch above.
    return {0.55f,
            0.03f,
            0.1f,
            0.0f,
            "",
            [](ShapeBuilder& b) {
                Person(b, pal::kSkin1, pal::kAccentPink, pal::kGrey, 0.85f, false, true);
            },
            0.02f,
            0.6f,
            2.0f};
}

// Each call makes a fresh mesh and material, so changing one built object's material leaves those
// from other calls alone.
GameObject* Build(const std::string& name) {
    const Look look = LookOf(name);
    GameObject* root = GameObject::Create(name);
    auto* o = root->AddComponent<game::OutdoorObject>();
    o->speed = look.speed;
    o->zOffsetLeft = look.zLeft;
    o->zOffsetRight = look.zRight;
    o->soundClip = look.sound;

    // The picture hangs on a child so that the bobbing clip can write its position and leave the
    // root's position free for travel.
    GameObject* body = GameObject::Create("Body", root->transform());
    body->transform()->SetLocalPosition({0.0f, look.bodyY, 0.0f});
    ShapeBuilder shape;
    look.draw(shape);
    body->AddComponent<engine::MeshFilter>()->mesh = shape.Finish(name);
    auto material = std::make_shared<engine::Material>(name);
    // Mirroring reverses the winding of the triangles, and with culling on the body would vanish.
    material->cullBack = false;  // mirrored when heading right
    body->AddComponent<engine::MeshRenderer>()->material = material;
    o->mesh = body;

    auto clip = std::make_shared<engine::AnimationClip>("idle", engine::WrapMode::Loop);
    // The clip sets the whole local position, so its keys must include the body's base height;
    // without y a car would jump up by 0.95. Two bobs fit into one sway from side to side and
    // back: walker_hat rises 0.03 twice in 0.9 seconds while leaning from -3 to 3 degrees and
    // back. First and last keys agree, so the loop has no jerk.
    const float t = look.bobTime, h = look.bobHeight, y = look.bodyY;
    clip->Position("", {{0.0f, {0, y, 0}},
                        {t * 0.5f, {0, y + h, 0}},
                        {t, {0, y, 0}},
                        {t * 1.5f, {0, y + h, 0}},
                        {t * 2.0f, {0, y, 0}}})
        .Rotation(
            "", {{0.0f, {0, 0, -look.tilt}}, {t, {0, 0, look.tilt}}, {2 * t, {0, 0, -look.tilt}}});
    auto* player = body->AddComponent<engine::Animation>();
    player->AddClip(clip);
    player->defaultClip = "idle";
    return root;
}

}  // namespace

std::span<const std::string> StreetCarNames() {
    return kCars;
}

std::span<const std::string> StreetPedestrianNames() {
    return kPedestrians;
}

// Each stored builder holds its own copy of the name, so it does not depend on the loop variable
// after this function returns.
void RegisterStreetObjects() {
    for (const auto& names : {StreetCarNames(), StreetPedestrianNames()})
        for (const std::string& name : names)
            engine::Resources::RegisterPrefab(std::string(game::OutdoorObjects::kFolder) + name,
                                              [name] { return Build(name); });
}

}  // namespace content
