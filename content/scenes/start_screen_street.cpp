/*
 * Draws the start screen's scenery from flat shapes and sets up its clock and traffic. Walls, Sign
 * and Objects each fill a shape builder, and DrawShapes turns each builder into one mesh object,
 * so depth inside a mesh comes from the z given to each shape: larger z is nearer to the camera.
 * The three mesh objects have separate materials and are handed to the clock together with a list
 * of colours. Most positions derive from the window centre and the street line, but the sign, the
 * door and the clock have fixed numbers that must be moved by hand.
 */
#include "content/scenes/start_screen_street.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/art/palette.h"
#include "content/art/shape_builder.h"
#include "content/street/street_objects.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/scenes/clock.h"
#include "game/scenes/outdoor_objects.h"

namespace content {

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace pal = palette;
using L = StartScreenLayout;

// A new material for each caller, so a colour set on the walls does not spread to the sign or the
// objects. Culling is off, so shapes draw whichever way their triangles wind.
std::shared_ptr<engine::Material> Tinted(const char* name) {
    auto m = std::make_shared<engine::Material>(name);
    m->cullBack = false;
    return m;
}

// This mesh is placed at the origin, so its z values are world depths, from the sky at -3 to the
// road dashes at -0.28. Keep the small steps between layers: shapes that overlap at one depth have
// no clear front.
void Walls(ShapeBuilder& b) {
    // Sky, with a soft band of light toward the horizon, and clouds.
    b.RoundedRect({0.0f, 1.2f}, {16.0f, 8.0f}, 0.0f,
                  Fill(pal::Lighten(pal::kAccentBlue, 0.35f), pal::Lighten(pal::kAccentBlue, 0.7f)),
                  -3.0f);
    // The three ellipses of a cloud share one depth and one colour, so their overlaps do not show.
    for (Vector2 c : {Vector2(-4.2f, 2.9f), Vector2(0.8f, 3.3f), Vector2(4.6f, 2.6f)}) {
        b.Ellipse(c, {0.75f, 0.28f}, pal::kWhite, -2.9f);
        b.Ellipse(c + Vector2(0.35f, 0.16f), {0.45f, 0.3f}, pal::kWhite, -2.9f);
        b.Ellipse(c + Vector2(-0.3f, 0.1f), {0.35f, 0.22f}, pal::kWhite, -2.9f);
    }
    // The neighbours: a mint house on the left, a butter-yellow one on the right.
    const Color32 mint = pal::Lighten(pal::kFloor, 0.25f);
    const Color32 butter = pal::Lighten(pal::kMirrorFrame, 0.45f);
    // Both neighbours and the salon end at y = -1.35, for instance 0.6 - 1.95 here. That is 0.05
    // below the street line, so the pavement in front hides their lower edges.
    b.RimmedRoundedRect({-5.2f, 0.6f}, {3.8f, 3.9f}, 0.15f, Fill(mint, pal::Darken(mint, 0.05f)),
                        Rim{0.05f, pal::Darken(mint, 0.25f)}, -1.2f);
    b.RimmedRoundedRect({5.2f, 0.3f}, {3.8f, 3.3f}, 0.15f, Fill(butter, pal::Darken(butter, 0.05f)),
                        Rim{0.05f, pal::Darken(butter, 0.25f)}, -1.2f);
    for (float x : {-5.9f, -4.5f})
        for (float y : {0.2f, 1.6f})
            b.RimmedRoundedRect({x, y}, {0.7f, 0.8f}, 0.12f, pal::Lighten(pal::kAccentBlue, 0.6f),
                                Rim{0.05f, pal::kWhite}, -1.15f);
    for (float x : {4.5f, 5.9f})
        b.RimmedRoundedRect({x, 0.6f}, {0.7f, 0.8f}, 0.12f, pal::Lighten(pal::kAccentBlue, 0.6f),
                            Rim{0.05f, pal::kWhite}, -1.15f);
    // The salon: a warm wall with its trim, the big window and the blue door.
    b.RimmedRoundedRect({0.0f, 0.45f}, {6.4f, 3.6f}, 0.2f,
                        Fill(pal::kSalonWall, pal::Darken(pal::kSalonWall, 0.06f)),
                        Rim{0.06f, pal::kWallTrim}, -0.62f);
    // The portraits and their blind use the same centre. The blind is 4.2 by 1.35 and the window
    // 4.3 by 1.45, so the blind fits inside with 0.05 to spare on each side.
    const Vector3 w = L::kWindowCenter;
    b.RimmedRoundedRect(
        {w.x, w.y}, {4.3f, 1.45f}, 0.22f,
        Fill(pal::Lighten(pal::kAccentBlue, 0.75f), pal::Lighten(pal::kTableRim, 0.3f)),
        Rim{0.09f, pal::kMirrorFrame}, -0.6f);
    b.Capsule({w.x - 1.9f, w.y + 0.45f}, {w.x - 1.6f, w.y + 0.6f}, 0.04f,
              pal::WithAlpha(pal::kWhite, 200), -0.59f);
    b.RimmedRoundedRect({w.x, w.y - 0.82f}, {4.5f, 0.14f}, 0.06f, pal::kWallTrim,
                        Rim{0.02f, pal::Darken(pal::kWallTrim, 0.2f)}, -0.58f);  // the sill
    // The door's lower edge is -0.4 - 0.9 = -1.3, exactly the street line. Its left edge at 1.975
    // clears the window, which ends at 1.7.
    b.RimmedRoundedRect({2.4f, -0.4f}, {0.85f, 1.8f}, 0.35f, pal::kAccentBlue,
                        Rim{0.05f, pal::Darken(pal::kAccentBlue, 0.25f)}, -0.6f);
    b.RoundedRect({2.4f, -0.15f}, {0.5f, 0.7f}, 0.2f, pal::Lighten(pal::kAccentBlue, 0.55f),
                  -0.59f);
    b.Circle({2.68f, -0.55f}, 0.06f, pal::kMirrorFrame, -0.59f);
    // Pavement, kerb and road, with its dashes.
    b.RoundedRect({0.0f, L::kStreetLine - 0.25f}, {16.0f, 0.5f}, 0.0f,
                  pal::Lighten(pal::kGrey, 0.35f), -0.3f);
    // The pavement ends at y = -1.8 and the road begins at -1.85; the kerb spans -1.785 to -1.855
    // in front of both and closes that gap.
    b.RoundedRect({0.0f, L::kStreetLine - 0.52f}, {16.0f, 0.07f}, 0.03f,
                  pal::Darken(pal::kGrey, 0.2f), -0.29f);
    b.RoundedRect({0.0f, L::kStreetLine - 1.5f}, {16.0f, 1.9f}, 0.0f,
                  pal::Darken(pal::kGrey, 0.25f), -0.31f);
    // Dashes 0.6 long repeat every 1.2, at y = -2.75, close to the middle of the road.
    for (int i = -7; i <= 7; ++i)
        b.Capsule({float(i) * 1.2f - 0.3f, L::kStreetLine - 1.45f},
                  {float(i) * 1.2f + 0.3f, L::kStreetLine - 1.45f}, 0.045f, pal::kWhite, -0.28f);
}

void Sign(ShapeBuilder& b) {
    // A pink board over the window with a comb and scissors, so the shop says what it is
    // without a word.
    const float y = 1.62f, x = -0.45f;
    // Depths here are local: the whole sign is later set at z = -0.55, in front of the salon wall
    // at -0.62. The x above repeats the window centre's value, so a moved window needs it changed
    // too.
    b.RimmedRoundedRect({x, y}, {3.0f, 0.5f}, 0.2f,
                        Fill(pal::Lighten(pal::kAccentPink, 0.1f), pal::kAccentPink),
                        Rim{0.05f, pal::Darken(pal::kAccentPink, 0.25f)}, 0.0f);
    // Scissors: two rings and two blades.
    b.RimmedEllipse({x - 0.55f, y - 0.08f}, {0.09f, 0.09f}, pal::kAccentPink,
                    Rim{0.035f, pal::kWhite}, 0.01f);
    b.RimmedEllipse({x - 0.55f, y + 0.1f}, {0.09f, 0.09f}, pal::kAccentPink,
                    Rim{0.035f, pal::kWhite}, 0.01f);
    // The blade from the lower ring rises and the one from the upper ring falls. They cross at
    // about x - 0.325, which makes the two bars read as open scissors.
    b.Capsule({x - 0.45f, y - 0.04f}, {x - 0.1f, y + 0.1f}, 0.035f, pal::kWhite, 0.01f);
    b.Capsule({x - 0.45f, y + 0.06f}, {x - 0.1f, y - 0.08f}, 0.035f, pal::kWhite, 0.01f);
    // A comb.
    b.RoundedRect({x + 0.45f, y + 0.08f}, {0.6f, 0.08f}, 0.04f, pal::kWhite, 0.01f);
    // The teeth start at y + 0.06, inside the comb's back, so no gap shows, and the last one at x
    // + 0.698 stays within the back's end at x + 0.75.
    for (int i = 0; i < 7; ++i)
        b.Capsule({x + 0.2f + 0.083f * float(i), y + 0.06f},
                  {x + 0.2f + 0.083f * float(i), y - 0.1f}, 0.018f, pal::kWhite, 0.01f);
    // Awning stripes over the door.
    for (int i = 0; i < 3; ++i) {
        // Stripes 0.3 wide at 2.1, 2.4 and 2.7 join without gaps from 1.95 to 2.85, just wider
        // than the door.
        const float sx = 2.1f + 0.3f * float(i);
        b.RoundedRect({sx, 0.75f}, {0.3f, 0.2f}, 0.05f, i % 2 ? pal::kWhite : pal::kAccentPink,
                      0.0f);
        // The circle sits on the stripe's lower edge, 0.75 - 0.1, and half of it hangs below as a
        // scallop that reaches y = 0.5, the top of the door.
        b.Circle({sx, 0.65f}, 0.15f, i % 2 ? pal::kWhite : pal::kAccentPink, 0.0f);
    }
}

// The post and the trunk start at the street line so that they stand on the pavement. The mesh is
// placed at z = -0.25, in front of the pavement and behind the traffic, which starts at z = 0.
void Objects(ShapeBuilder& b) {
    // A lamp post, a round tree and flower boxes under the window.
    b.RimmedCapsule({-3.55f, L::kStreetLine}, {-3.55f, 1.5f}, 0.05f,
                    pal::Darken(pal::kAccentBlue, 0.35f), Rim{0.015f, pal::kInk}, 0.0f);
    b.RimmedEllipse({-3.55f, 1.62f}, {0.16f, 0.2f}, pal::Lighten(pal::kMirrorFrame, 0.35f),
                    Rim{0.03f, pal::Darken(pal::kAccentBlue, 0.35f)}, 0.01f);
    b.RimmedCapsule({3.65f, L::kStreetLine}, {3.65f, 0.2f}, 0.09f, pal::kChestnut,
                    Rim{0.02f, pal::Darken(pal::kChestnut, 0.3f)}, 0.0f);
    for (Vector2 c : {Vector2(3.65f, 0.75f), Vector2(3.35f, 0.45f), Vector2(3.95f, 0.5f)})
        b.RimmedEllipse(c, {0.42f, 0.38f},
                        Fill(pal::Lighten(pal::kAccentGreen, 0.1f), pal::kAccentGreen),
                        Rim{0.03f, pal::Darken(pal::kAccentGreen, 0.3f)}, 0.01f);
    const Vector3 w = L::kWindowCenter;
    for (int i = 0; i < 2; ++i) {
        const float x = w.x + (i == 0 ? -1.3f : 1.3f);
        // Puts the box top at -0.46, just below the sill, whose lower edge is at -0.44.
        const float y = w.y - 1.02f;
        b.RimmedRoundedRect({x, y}, {1.1f, 0.22f}, 0.06f, pal::kChestnut,
                            Rim{0.02f, pal::Darken(pal::kChestnut, 0.3f)}, 0.0f);
        for (int f = 0; f < 5; ++f) {
            // Five flowers run from -0.42 to 0.42 about the box centre, inside its half width of
            // 0.55. They are centred 0.03 above its top edge and drawn in front, so they seem to
            // grow out of it.
            const Vector2 c(x - 0.42f + 0.21f * float(f), y + 0.14f);
            const Color32 petal = f % 2 ? pal::kAccentPink : pal::kMirrorFrame;
            b.Circle(c, 0.08f, petal, 0.02f);
            b.Circle(c, 0.035f, pal::kWhite, 0.025f);
        }
    }
}

GameObject* BuildClock() {
    GameObject* clockObject = GameObject::Create("Clock");
    // Shares x = 2.4 with the door, so the clock hangs centred above it.
    clockObject->transform()->SetLocalPosition({2.4f, 1.45f, -0.5f});
    auto material = std::make_shared<engine::Material>("Clock");
    ShapeBuilder face;
    face.RimmedEllipse({0.0f, 0.0f}, {0.3f, 0.3f}, Fill(pal::kWhite, pal::kTableRim),
                       Rim{0.05f, pal::kMirrorFrame}, 0.0f);
    for (int i = 0; i < 12; ++i) {
        // Sine for x and cosine for y start the dots at the top and go clockwise: i = 0 is twelve
        // o'clock and i = 3 lies at (0.23, 0), three o'clock. Every third dot is larger.
        const float a = float(i) / 12.0f * 6.2831853f;
        face.Circle({0.23f * std::sin(a), 0.23f * std::cos(a)}, i % 3 ? 0.012f : 0.022f, pal::kInk,
                    0.005f);
    }
    DrawShapes("Face", face, material)->transform()->SetParent(clockObject->transform(), false);
    auto hand = [&](const char* name, float length, float width, float z) {
        ShapeBuilder s;
        // A hand is drawn pointing straight up with its pivot at the origin and a short tail
        // below, so turning the object about z swings it round the centre of the face.
        s.Capsule({0.0f, -0.03f}, {0.0f, length}, width, pal::kInk, 0.0f);
        GameObject* g = DrawShapes(name, s, material, {0.0f, 0.0f, z});
        g->transform()->SetParent(clockObject->transform(), false);
        return g;
    };
    auto* clock = clockObject->AddComponent<game::Clock>();
    // The hands and the pin rise in steps of 0.01 above the face, so the minute hand passes over
    // the hour hand and the pin covers both pivots.
    clock->hoursArm = hand("HoursArm", 0.13f, 0.025f, 0.01f);
    clock->minutesArm = hand("MinutesArm", 0.21f, 0.016f, 0.02f);
    ShapeBuilder pin;
    pin.Circle({0.0f, 0.0f}, 0.03f, pal::kAccentPink, 0.0f);
    DrawShapes("Pin", pin, material, {0.0f, 0.0f, 0.03f})
        ->transform()
        ->SetParent(clockObject->transform(), false);
    // Night blue, dawn peach, morning, noon, afternoon, gold, dusk rose, evening violet.
    clock->colors = {Color(0.66f, 0.72f, 0.93f), Color(0.8f, 0.8f, 0.95f),
                     Color(1.0f, 0.86f, 0.78f),  Color(0.97f, 0.97f, 1.0f),
                     Color(1.0f, 1.0f, 1.0f),    Color(1.0f, 0.95f, 0.85f),
                     Color(1.0f, 0.8f, 0.76f),   Color(0.8f, 0.77f, 0.94f)};
    return clockObject;
}

}  // namespace

// The position is set while the object has no parent. A caller that then parents it with false
// turns the same numbers into an offset from the parent, as the clock does. The builder is
// finished here, so give each object its own.
GameObject* DrawShapes(const char* name, ShapeBuilder& shape,
                       const std::shared_ptr<engine::Material>& material, Vector3 at) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetLocalPosition(at);
    g->AddComponent<engine::MeshFilter>()->mesh = shape.Finish(name);
    g->AddComponent<engine::MeshRenderer>()->material = material;
    return g;
}

void BuildStartScreenStreet() {
    ShapeBuilder walls, sign, objects;
    Walls(walls);
    Sign(sign);
    Objects(objects);
    GameObject* wallsObject = DrawShapes("OutdoorWalls", walls, Tinted("OutdoorWalls"));
    GameObject* signObject = DrawShapes("OutsideSign", sign, Tinted("OutsideSign"), {0, 0, -0.55f});
    GameObject* objectsObject =
        DrawShapes("OutsideObjects", objects, Tinted("OutsideObjects"), {0, 0, -0.25f});

    GameObject* clockObject = BuildClock();
    // BuildClock adds this component, so the pointer can be used at once. The clock needs the
    // three objects made above, which is why it is linked after them.
    auto* clock = clockObject->GetComponent<game::Clock>();
    clock->outdoorWalls = wallsObject;
    clock->outsideSign = signObject;
    clock->outsideObjects = objectsObject;

    // Repeated here so that the names below are registered even when the street is built without
    // RegisterStartScreen.
    RegisterStreetObjects();
    GameObject* spawner = GameObject::Create("OutdoorObjects");
    auto* street = spawner->AddComponent<game::OutdoorObjects>();
    street->maxNumberOfObjects = 4;
    // Both ends lie on the street line, half a unit inside the edges of the pavement at x = 8 and
    // -8.
    street->spawnPosition1 = {7.5f, L::kStreetLine, 0.0f};
    street->spawnPosition2 = {-7.5f, L::kStreetLine, 0.0f};
    for (const std::string& n : StreetCarNames())
        street->cars.push_back(n);
    for (const std::string& n : StreetPedestrianNames())
        street->pedestrians.push_back(n);
}

}  // namespace content
