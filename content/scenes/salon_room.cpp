#include "content/scenes/salon_room.h"

#include "content/art/palette.h"
#include "content/art/shape_builder.h"
#include "content/photobooth/salon_framing.h"
#include "content/tools/tools_table_layout.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/common/shared_game_state.h"

namespace content {

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
namespace pal = palette;

constexpr float kFloorLine = kSalonFloorLine;

GameObject* Draw(const char* name, Transform* parent, ShapeBuilder& shape,
                 const std::shared_ptr<engine::Material>& material, Vector3 at = Vector3(0.0f)) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    g->AddComponent<engine::MeshFilter>()->mesh = shape.Finish(name);
    g->AddComponent<engine::MeshRenderer>()->material = material;
    return g;
}

// The room's still pieces behind everything else: while nothing moves the camera shows them
// from one cached picture instead of their thousands of triangles.
GameObject* DrawBackground(const char* name, Transform* parent, ShapeBuilder& shape,
                           const std::shared_ptr<engine::Material>& material) {
    GameObject* g = Draw(name, parent, shape, material);
    g->GetComponent<engine::Renderer>()->background = true;
    return g;
}

// Wallpaper, skirting and floor: the stripes scroll by as the rig slides to another page.
void BuildWall(const std::shared_ptr<engine::Material>& material) {
    ShapeBuilder wall;
    // As wide as the rig's travel (three pages to the left of the styling page, two to the right)
    // and a 21:9 view's half width beyond it.
    constexpr float kWide = 2.0f * (3.0f * kToolsPageSpacing + 6.5f);
    constexpr float kTop = 4.0f, kStripe = 0.8f, kLight = 0.26f;
    // The wallpaper: soft stripes barely lighter than the wall, texture rather than a pattern to
    // look at. The wall between them is the camera's clear colour: a full-screen layer drawn
    // again over the clear would cost a software rasteriser a fifth of its frame.
    const Fill light(pal::Lighten(pal::kSalonWall, 0.14f), pal::Lighten(pal::kSalonWall, 0.09f));
    const float midY = 0.5f * (kTop + kFloorLine), tall = kTop - kFloorLine;
    for (float x = -0.5f * kWide; x < 0.5f * kWide; x += kStripe)
        wall.RoundedRect({x + 0.5f * kLight, midY}, {kLight, tall}, 0.0f, light, -3.0f);
    // The floor: mint boards that run towards the back, so the room has a depth.
    const Color32 board = pal::kFloor, seam = pal::Darken(pal::kFloor, 0.12f);
    constexpr float kFloorBottom = -1.0f;  // just under the table's edge, no further
    wall.RoundedRect({0.0f, 0.5f * (kFloorLine + kFloorBottom)}, {kWide, kFloorLine - kFloorBottom},
                     0.0f, Fill(pal::Lighten(board, 0.08f), board), -2.98f);
    for (float x = -0.5f * kWide; x < 0.5f * kWide; x += 0.7f) {
        const Vector2 quad[] = {{x * 1.3f, kFloorBottom},
                                {x * 1.3f + 0.45f, kFloorBottom},
                                {x + 0.35f, kFloorLine},
                                {x, kFloorLine}};
        wall.Polygon(quad, pal::WithAlpha(seam, 110), -2.97f);
    }
    // Skirting and the trim it carries.
    wall.RoundedRect({0.0f, kFloorLine + 0.07f}, {kWide, 0.16f}, 0.0f, pal::kWallTrim, -2.96f);
    wall.RoundedRect({0.0f, kFloorLine + 0.17f}, {kWide, 0.04f}, 0.0f,
                     pal::Darken(pal::kWallTrim, 0.08f), -2.96f);
    DrawBackground("Wall", nullptr, wall, material);
}

void BuildMirror(Transform* rig, const std::shared_ptr<engine::Material>& material) {
    ShapeBuilder mirror;
    // The frame is a band round the glass, not a board behind it: the glass is most of the
    // mirror, and every pixel of it drawn twice is a cost the software rasteriser pays.
    const auto glass = ShapeBuilder::RoundedRectOutline({0.0f, 0.0f}, {3.38f, 4.08f}, 0.9f);
    const auto frame = ShapeBuilder::RoundedRectOutline({0.0f, 0.0f}, {3.9f, 4.6f}, 1.1f);
    const float rim = 0.07f;
    mirror.Band(frame,
                ShapeBuilder::RoundedRectOutline({0.0f, 0.0f}, Vector2(3.9f, 4.6f) + 2.0f * rim,
                                                 1.1f + rim),
                pal::Darken(pal::kMirrorFrame, 0.2f), -2.0f - ShapeBuilder::kRimDepth);
    mirror.Band(glass, frame, Fill(pal::kMirrorFrame, pal::Darken(pal::kMirrorFrame, 0.08f)),
                -2.0f);
    mirror.Polygon(glass, Fill(pal::Lighten(pal::kTableRim, 0.4f), pal::kTableRim), -1.95f);
    // Two soft glints on the glass, up on the left where the hair does not cover them.
    mirror.Capsule({-1.35f, 0.95f}, {-0.95f, 1.35f}, 0.07f, pal::WithAlpha(pal::kWhite, 190),
                   -1.9f);
    mirror.Capsule({-1.45f, 0.45f}, {-1.3f, 0.6f}, 0.06f, pal::WithAlpha(pal::kWhite, 190), -1.9f);
    GameObject* drawn = DrawBackground("Mirror", rig, mirror, material);
    // The frame and glass fill the rounded rectangle: the wall behind goes undrawn within it.
    // This box keeps its corners inside the rim's round corners (radius 1.17 about (±0.85, ±1.2))
    // and still reaches above the view's top edge at every screen shape (1.8 over the mirror's
    // centre, the parallax adding 0.07), so it takes a whole column out of the wall.
    drawn->GetComponent<engine::Renderer>()->cover = engine::Rect(-1.76f, -1.88f, 3.52f, 3.76f);
}

// A window with its sash bars, a sunny street behind it and curtains tied back at its sides.
// The street outside wears the light the shop-front clock last gave it (the time of day); until
// the clock has run, a sunny day.
Color32 Outdoors(Color32 c) {
    const engine::Color light = game::SharedGameState::Instance().outdoorColor;
    if (!(light.a > 0.0f)) return c;
    return Color32(engine::Color(c) * engine::Color(light.r, light.g, light.b, 1.0f));
}

void Window(ShapeBuilder& s, Vector2 at) {
    const Color32 frame = pal::kWhite, frameRim = pal::Darken(pal::kWallTrim, 0.1f);
    s.RimmedRoundedRect(at, {1.7f, 1.45f}, 0.22f, frame, Rim{0.04f, frameRim}, -2.6f);
    const Vector2 glass{1.46f, 1.2f};
    const float top = at.y + 0.5f * glass.y, bottom = at.y - 0.5f * glass.y;
    s.RoundedRect(at, glass, 0.14f,
                  Fill(Outdoors(pal::Lighten(pal::kAccentBlue, 0.45f)),
                       Outdoors(pal::Lighten(pal::kAccentBlue, 0.7f))),
                  -2.58f);
    // Across the street: houses in soft colours with their windows, a tree, the pavement.
    const Color32 houses[] = {pal::Lighten(pal::kAccentPink, 0.45f),
                              pal::Lighten(pal::kMirrorFrame, 0.45f),
                              pal::Lighten(pal::kAccentGreen, 0.45f)};
    const float widths[] = {0.5f, 0.42f, 0.5f}, heights[] = {0.62f, 0.8f, 0.55f};
    float x = at.x - 0.68f;
    for (int i = 0; i < 3; ++i) {
        const Vector2 c{x + 0.5f * widths[i], bottom + 0.16f + 0.5f * heights[i]};
        s.RoundedRect(c, {widths[i], heights[i]}, 0.06f, Outdoors(houses[i]), -2.56f);
        const Vector2 roof[] = {{c.x - 0.5f * widths[i] - 0.03f, c.y + 0.5f * heights[i]},
                                {c.x + 0.5f * widths[i] + 0.03f, c.y + 0.5f * heights[i]},
                                {c.x, c.y + 0.5f * heights[i] + 0.16f}};
        s.Polygon(roof, Outdoors(pal::Lighten(pal::kWallTrim, 0.1f)), -2.555f);
        for (float dx : {-0.1f, 0.1f})
            s.RoundedRect({c.x + dx, c.y + 0.08f}, {0.1f, 0.12f}, 0.03f,
                          Outdoors(pal::Lighten(pal::kAccentBlue, 0.55f)), -2.55f);
        x += widths[i];
    }
    s.Circle({at.x + 0.45f, bottom + 0.52f}, 0.2f, Outdoors(pal::Lighten(pal::kAccentGreen, 0.2f)),
             -2.54f);
    s.Capsule({at.x + 0.45f, bottom + 0.16f}, {at.x + 0.45f, bottom + 0.4f}, 0.03f,
              Outdoors(pal::Mix(pal::kChestnut, pal::kWhite, 0.3f)), -2.545f);
    s.RoundedRect({at.x, bottom + 0.08f}, {glass.x, 0.16f}, 0.06f,
                  Outdoors(pal::Lighten(pal::kGrey, 0.3f)), -2.53f);
    s.Circle({at.x - 0.45f, top - 0.2f}, 0.1f, Outdoors(pal::Lighten(pal::kMirrorFrame, 0.3f)),
             -2.56f);
    // Sash bars, then the curtains over the frame's sides.
    s.RoundedRect(at, {0.06f, glass.y}, 0.03f, frame, -2.5f);
    s.RoundedRect(at, {glass.x, 0.06f}, 0.03f, frame, -2.5f);
    const Color32 curtain = pal::Lighten(pal::kAccentPink, 0.25f);
    for (float side : {-1.0f, 1.0f}) {
        const float cx = at.x + side * 0.82f;
        // Gathered at a tie-back towards the outside, falling wider to the sill.
        const float tie = cx + 0.05f * side, mid = at.y - 0.1f;
        const Vector2 drape[] = {{cx - 0.16f, top + 0.12f}, {tie - 0.06f, mid},
                                 {cx - 0.15f, bottom},      {cx + 0.15f, bottom},
                                 {tie + 0.06f, mid},        {cx + 0.16f, top + 0.12f}};
        s.RimmedPolygon(drape, Fill(curtain, pal::kAccentPink),
                        Rim{0.03f, pal::Darken(pal::kAccentPink, 0.2f)}, -2.45f);
        s.Circle({tie, mid}, 0.05f, pal::kMirrorFrame, -2.44f);
    }
    s.RoundedRect({at.x, top + 0.15f}, {1.95f, 0.07f}, 0.035f, pal::Darken(pal::kMirrorFrame, 0.1f),
                  -2.43f);  // the curtain rail
}

// A brass arm from a round plate holding a pink shade, with a warm glow on the wall round it.
void WallLamp(ShapeBuilder& s, Vector2 at) {
    s.Circle(at + Vector2(0.0f, 0.05f), 0.42f,
             pal::WithAlpha(pal::Lighten(pal::kMirrorFrame, 0.6f), 70), -2.7f);
    s.Circle(at + Vector2(0.0f, 0.05f), 0.3f,
             pal::WithAlpha(pal::Lighten(pal::kMirrorFrame, 0.55f), 80), -2.69f);
    const Color32 brass = pal::Darken(pal::kMirrorFrame, 0.15f);
    const Rim brassRim{0.02f, pal::Darken(brass, 0.25f)};
    s.RimmedEllipse(at + Vector2(0.0f, -0.42f), {0.11f, 0.11f}, brass, brassRim, -2.66f);
    s.RimmedCapsule(at + Vector2(0.0f, -0.4f), at + Vector2(0.0f, -0.08f), 0.035f, brass, brassRim,
                    -2.65f);
    const Vector2 shade[] = {at + Vector2(-0.26f, -0.1f), at + Vector2(0.26f, -0.1f),
                             at + Vector2(0.14f, 0.2f), at + Vector2(-0.14f, 0.2f)};
    s.RimmedPolygon(shade, Fill(pal::Lighten(pal::kAccentPink, 0.3f), pal::kAccentPink),
                    Rim{0.03f, pal::Darken(pal::kAccentPink, 0.2f)}, -2.62f);
    s.Ellipse(at + Vector2(0.0f, -0.12f), {0.2f, 0.05f}, pal::Lighten(pal::kMirrorFrame, 0.5f),
              -2.61f);  // the bulb's light under the shade
}

// A round pot with a few leaves.
void Plant(ShapeBuilder& s, Vector2 at, float size) {
    const Color32 leaf = pal::kAccentGreen, leafRim = pal::Darken(pal::kAccentGreen, 0.25f);
    const Vector2 leaves[][2] = {{{-0.05f, 0.3f}, {-0.22f, 0.62f}},
                                 {{0.0f, 0.3f}, {0.02f, 0.78f}},
                                 {{0.05f, 0.3f}, {0.24f, 0.6f}},
                                 {{-0.02f, 0.25f}, {-0.3f, 0.4f}},
                                 {{0.02f, 0.25f}, {0.3f, 0.42f}}};
    for (const auto& l : leaves)
        s.RimmedCapsule(at + l[0] * size, at + l[1] * size, 0.07f * size, leaf, Rim{0.02f, leafRim},
                        -2.62f);
    const Color32 pot = pal::Mix(pal::kWallTrim, pal::kChestnut, 0.25f);
    s.RimmedRoundedRect(at + Vector2(0.0f, 0.12f) * size, Vector2(0.4f, 0.3f) * size, 0.08f * size,
                        Fill(pal::Lighten(pot, 0.1f), pot), Rim{0.025f, pal::Darken(pot, 0.25f)},
                        -2.6f);
}

void Picture(ShapeBuilder& s, Vector2 at, float k) {
    const Color32 frame = pal::Darken(pal::kMirrorFrame, 0.05f);
    s.RimmedRoundedRect(at, Vector2(0.95f, 0.75f) * k, 0.1f * k, frame,
                        Rim{0.03f, pal::Darken(frame, 0.25f)}, -2.6f);
    s.RoundedRect(at, Vector2(0.75f, 0.55f) * k, 0.05f * k,
                  Fill(pal::Lighten(pal::kAccentBlue, 0.6f), pal::kWhite), -2.58f);
    // A sun over two round hills.
    s.Circle(at + Vector2(0.18f, 0.1f) * k, 0.1f * k, pal::kMirrorFrame, -2.57f);
    s.Ellipse(at + Vector2(-0.15f, -0.17f) * k, Vector2(0.22f, 0.1f) * k,
              pal::Lighten(pal::kAccentGreen, 0.15f), -2.56f);
    s.Ellipse(at + Vector2(0.18f, -0.19f) * k, Vector2(0.19f, 0.08f) * k, pal::kAccentGreen,
              -2.555f);
}

// Bottles of shampoo and lotion on a shelf, with a small plant at the end.
void BottleShelf(ShapeBuilder& s, Vector2 at) {
    const Color32 wood = pal::Mix(pal::kChestnut, pal::kMirrorFrame, 0.45f);
    const Rim woodRim{0.03f, pal::Darken(wood, 0.25f)};
    s.RimmedRoundedRect(at, {1.6f, 0.12f}, 0.05f, wood, woodRim, -2.5f);
    const Color32 colours[] = {pal::kAccentPink, pal::kAccentBlue, pal::kAccentGreen,
                               pal::Lighten(pal::kAccentPink, 0.3f)};
    const float heights[] = {0.42f, 0.32f, 0.5f, 0.28f};
    for (int i = 0; i < 4; ++i) {
        const float x = at.x - 0.62f + 0.27f * float(i), h = heights[i];
        const Color32 c = colours[i];
        s.RimmedRoundedRect({x, at.y + 0.06f + 0.5f * h}, {0.2f, h}, 0.07f,
                            Fill(pal::Lighten(c, 0.15f), c), Rim{0.025f, pal::Darken(c, 0.25f)},
                            -2.55f);
        s.RoundedRect({x, at.y + 0.08f + h}, {0.09f, 0.08f}, 0.03f, pal::kWhite, -2.56f);
        s.RoundedRect({x, at.y + 0.06f + 0.45f * h}, {0.12f, 0.1f}, 0.03f,
                      pal::WithAlpha(pal::kWhite, 200), -2.54f);  // the label
    }
    Plant(s, {at.x + 0.55f, at.y + 0.06f}, 0.7f);
}

}  // namespace

Transform* AddSalonRoom(Transform* rig, const std::shared_ptr<engine::Material>& material) {
    BuildWall(material);
    BuildMirror(rig, material);

    // Each side in its own frame, about ±1 wide, standing on the floor line (y 0).
    ShapeBuilder left;
    Window(left, {0.05f, 1.55f});  // clear of the home button in the corner
    WallLamp(left, {0.6f, 0.35f});
    Plant(left, {-0.5f, -0.12f}, 1.25f);
    DrawBackground("RoomLeft", rig, left, material);

    ShapeBuilder right;
    Picture(right, {0.45f, 2.42f}, 0.8f);
    BottleShelf(right, {0.0f, 0.45f});
    DrawBackground("RoomRight", rig, right, material);

    GameObject* stage = GameObject::Create("CharacterStage", rig);
    ShapeBuilder chair;
    const Rim chairRim{0.05f, pal::Darken(pal::kAccentPink, 0.25f)};
    chair.RimmedRoundedRect({0.0f, -1.25f}, {2.3f, 1.5f}, 0.55f,
                            Fill(pal::Lighten(pal::kAccentPink, 0.1f), pal::kAccentPink), chairRim,
                            -1.0f);
    chair.RimmedCapsule({-1.15f, -1.0f}, {-1.15f, -1.7f}, 0.16f, pal::kAccentPink, chairRim, -0.9f);
    chair.RimmedCapsule({1.15f, -1.0f}, {1.15f, -1.7f}, 0.16f, pal::kAccentPink, chairRim, -0.9f);
    DrawBackground("ChairBack", stage->transform(), chair, material);

    rig->gameObject()->AddComponent<SalonFramer>();
    return stage->transform();
}

}  // namespace content
