#include "content/characters/hair_styles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/palette.h"
#include "content/art/shape_attach.h"
#include "content/characters/part_util.h"
#include "content/characters/strand_fan.h"
#include "content/hair/hair_material.h"

namespace content {

using engine::Color32;
using engine::Transform;
using engine::Vector2;
namespace pal = palette;

namespace {

constexpr float kBackZ = -0.12f;   // behind the face and ears
constexpr float kFrontZ = 0.085f;  // over the brows, under the front strands
constexpr float kScalpZ = 0.075f;  // over the brows and glasses
// Front strands start under the scalp: their flat root ends hide beneath it and the hair seems
// to grow out from the hairline. Their tips lean towards the viewer, over everything on the face.
constexpr float kUnderScalpZ = 0.07f;

Fill HairFill(Color32 hair) {
    return Fill(pal::Lighten(hair, 0.12f), pal::Darken(hair, 0.06f));
}
Rim HairRim(Color32 hair) {
    return Rim{0.024f, pal::Darken(hair, 0.3f)};
}

// "HeadHairGroup" with its back and front shapes; callers fill the two builders first.
void MakeHairGroup(Transform* head, ShapeBuilder& back, ShapeBuilder& front) {
    auto* group = MakePart("HeadHairGroup", head, {0, 0, 0});
    MakeShapePart("hair_back_shape", group->transform(), {0, 0, kBackZ}, back);
    MakeShapePart("hair_front_shape", group->transform(), {0, 0, kFrontZ}, front);
}

// Rimmed discs along an elliptic arc: curls, scallops, tufts.
void DiscRow(ShapeBuilder& b, Vector2 center, Vector2 radii, float fromDeg, float toDeg, int count,
             float discRadius, Color32 hair, float z) {
    for (int i = 0; i < count; ++i) {
        float t = count > 1 ? float(i) / float(count - 1) : 0.5f;
        float a = engine::Radians(fromDeg + (toDeg - fromDeg) * t);
        Vector2 c = center + Vector2(std::cos(a), std::sin(a)) * radii;
        // Each disc a hair above the previous, so every rim shows as a soft scallop line.
        b.RimmedEllipse(c, {discRadius, discRadius}, HairFill(hair), HairRim(hair),
                        z + 0.004f * float(i));
    }
}

// The skin under the hair where it grows thick: hair colour with a little of the skin's warmth.
// The strands' roots fade into it, so the row of roots along the crown melts into one mass.
Color32 ScalpColor(Color32 hair, const CharacterLook& look) {
    return pal::Mix(pal::Darken(hair, 0.22f), look.skin, 0.22f);
}

// "hair_scalp": the crown above the hairline, over the head's skin and under every strand. It
// is part of the hair: the salon colours it from the strands rooted under it, and these colours
// only shade it (a lighter sheen across the top, a little darker towards the hairline). Its edges
// fade out, at the hairline into the forehead and at the top into the hair behind, so no cap
// edge shows and the strands seem to grow out of it. The hairline arches from the temples
// (templeY) up to middleY at the centre; `parting` is where the sheen is brightest.
void AddScalp(Transform* head, const CharacterLook& look, Color32 hair, float templeY,
              float middleY, float parting) {
    // A little past the face's outline, so the skin's rim does not show as a band at the crown.
    const Vector2 r = look.faceRadii + Vector2(0.035f);
    const float templeX = r.x * std::sqrt(std::max(0.0f, 1.0f - (templeY / r.y) * (templeY / r.y)));
    constexpr int kColumns = 24;
    // Rows from the hairline up: a faded band below it, then the crown, then a faded rim.
    constexpr float kRows[] = {-0.035f, 0.04f, 0.35f, 0.65f, 0.97f, 1.0f};
    constexpr float kFeather = 0.012f;
    // The strands behind the head leave it upwards before they fall, and their roots fade out
    // over their first tenth: the crown reaches a little past the head so those faded roots lie
    // over it, not over the wall, where they showed as light notches in the top of the hair.
    constexpr float kCrownReach = 0.04f;
    const Color32 scalp = ScalpColor(hair, look);
    auto mesh = std::make_shared<engine::Mesh>();
    for (int c = 0; c <= kColumns; ++c) {
        const float t = float(c) / float(kColumns);
        const float x = -templeX + 2.0f * templeX * t;
        const float top =
            kCrownReach + r.y * std::sqrt(std::max(0.0f, 1.0f - (x / r.x) * (x / r.x)));
        const float hairline =
            templeY +
            (middleY - templeY) * std::sqrt(std::max(0.0f, 1.0f - (2 * t - 1) * (2 * t - 1)));
        for (std::size_t k = 0; k < std::size(kRows); ++k) {
            const float q = kRows[k];
            Vector2 p{x, q < 0 ? hairline + q : hairline + (top - hairline) * q};
            if (k + 1 == std::size(kRows)) p += glm::normalize(p) * kFeather;  // the soft rim
            const bool faded = k == 0 || k + 1 == std::size(kRows);
            // The sheen: lightest across the top near the parting.
            const float up = std::clamp(q, 0.0f, 1.0f);
            const float sheen = std::exp(-((up - 0.62f) / 0.25f) * ((up - 0.62f) / 0.25f)) *
                                std::exp(-(x - parting) * (x - parting) * 2.0f);
            Color32 col =
                pal::Mix(pal::Darken(scalp, 0.1f * (1.0f - up)), pal::Lighten(scalp, 0.1f), sheen);
            col.a = faded ? 0 : 255;
            mesh->vertices.push_back({p.x, p.y, 0.0f});
            mesh->colors32.push_back(col);
        }
    }
    const std::uint32_t rows = std::uint32_t(std::size(kRows));
    for (std::uint32_t c = 0; c < std::uint32_t(kColumns); ++c)
        for (std::uint32_t k = 0; k + 1 < rows; ++k) {
            const std::uint32_t a = c * rows + k, b = a + rows;
            mesh->triangles.insert(mesh->triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    mesh->name = "hair_scalp";
    mesh->MarkChanged();
    auto* crown = MakePart("hair_scalp", head, {0, 0, kScalpZ});
    AttachShape(crown, mesh, HairMaterial::MakeCrown());
}

StrandFan Fan(const char* prefix, Color32 hair, Vector2 center, Vector2 radii, float from, float to,
              int count, float z, bool back) {
    StrandFan f;
    f.prefix = prefix;
    f.center = center;
    f.radii = radii;
    f.fromDeg = from;
    f.toDeg = to;
    f.count = count;
    f.z = z;
    f.back = back;
    f.colors = HairColors(hair);
    return f;
}

}  // namespace

void BuildMopHair(Transform* head, const CharacterLook& look) {
    const Color32 hair = pal::kChestnut;
    ShapeBuilder back, front;
    back.RimmedEllipse({0, 0.14f}, {0.7f, 0.64f}, HairFill(hair), HairRim(hair), 0.0f);
    DiscRow(back, {0, 0.05f}, {0.64f, 0.5f}, 190.0f, 350.0f, 2, 0.22f, hair, 0.004f);
    front.RimmedEllipse({0, 0.55f}, {0.58f, 0.2f}, HairFill(hair), HairRim(hair), 0.0f);
    // A messy row of locks: uneven sizes, not quite on one line.
    const float lockRadius[] = {0.15f, 0.19f, 0.14f, 0.18f, 0.16f, 0.2f, 0.15f};
    const float lockLift[] = {0.0f, 0.03f, -0.02f, 0.02f, -0.01f, 0.04f, 0.0f};
    for (int i = 0; i < 7; ++i) {
        float a = engine::Radians(162.0f - 144.0f * float(i) / 6.0f);
        Vector2 c{std::cos(a) * 0.52f, 0.3f + std::sin(a) * 0.3f + lockLift[i]};
        front.RimmedEllipse(c, {lockRadius[i], lockRadius[i] * 0.92f}, HairFill(hair),
                            HairRim(hair), 0.004f + 0.004f * float((i * 3) % 7));
    }
    MakeHairGroup(head, back, front);
    // A mop with a fringe: the fringe grows from the crown, brushed back at rest; the haircut
    // combs it down over the forehead. Side locks at the temples, the mass behind the head.
    AddScalp(head, look, hair, 0.12f, 0.44f, 0.08f);
    const Color32 root = ScalpColor(hair, look);
    StrandFan b =
        Fan("hair_back", hair, {0, 0.04f}, {0.46f, 0.46f}, -25.0f, 205.0f, 18, -0.1f, true);
    b.towardsDirection = 0.0f;
    b.width = 0.2f;
    b.colors.root = root;
    AddStrandFan(head, b);
    StrandFan fringe = Fan("hair_fringe", hair, {0, -0.05f}, {0.42f, 0.55f}, 52.0f, 128.0f, 6,
                           kUnderScalpZ, false);
    fringe.curtain = true;
    fringe.parting = 0.08f;
    fringe.sweep = {1.0f, -0.6f};
    fringe.width = 0.14f;
    fringe.colors.root = root;
    AddStrandFan(head, fringe);
    for (float s : {-1.0f, 1.0f}) {
        StrandFan side =
            Fan(s < 0 ? "hair_left" : "hair_right", hair, {0, 0.02f}, {0.57f, 0.55f},
                s < 0 ? 170.0f : 10.0f, s < 0 ? 140.0f : 40.0f, 4, kUnderScalpZ, false);
        side.direction = {s * 0.35f, -1.0f};
        side.towardsDirection = 0.85f;
        side.width = 0.15f;
        side.colors.root = root;
        AddStrandFan(head, side);
    }
}

void BuildLongHair(Transform* head, const CharacterLook& look) {
    const Color32 hair = pal::kBlond;
    ShapeBuilder back, front;
    // Falls past the jaw to the shoulders, a little wider than the face.
    back.RimmedRoundedRect({0, -0.22f}, {1.46f, 1.4f}, 0.42f, HairFill(hair), HairRim(hair), 0.0f);
    back.RimmedEllipse({0, 0.16f}, {0.7f, 0.62f}, HairFill(hair), HairRim(hair), 0.004f);
    front.RimmedEllipse({0, 0.56f}, {0.58f, 0.2f}, HairFill(hair), HairRim(hair), 0.0f);
    // The fringe swept to one side: scallops shrinking from left to right.
    const Vector2 sweep[][2] = {{{-0.38f, 0.47f}, {0.2f, 0.14f}},
                                {{-0.15f, 0.5f}, {0.19f, 0.12f}},
                                {{0.09f, 0.52f}, {0.17f, 0.1f}},
                                {{0.3f, 0.52f}, {0.14f, 0.085f}}};
    float z = 0.004f;
    for (const auto& e : sweep) {
        front.RimmedEllipse(e[0], e[1], HairFill(hair), HairRim(hair), z);
        z += 0.004f;
    }
    // A lock down each cheek, ending in a soft curl.
    for (float s : {-1.0f, 1.0f}) {
        front.RimmedCapsule({s * 0.56f, 0.32f}, {s * 0.6f, -0.36f}, 0.07f, HairFill(hair),
                            HairRim(hair), 0.03f);
        front.RimmedEllipse({s * 0.56f, -0.42f}, {0.085f, 0.075f}, HairFill(hair), HairRim(hair),
                            0.034f);
    }
    MakeHairGroup(head, back, front);
    // Long hair from a side parting: a swept fringe, a long lock down each side of the face,
    // the rest falling behind the head to the shoulders.
    AddScalp(head, look, hair, 0.1f, 0.46f, -0.15f);
    const Color32 root = ScalpColor(hair, look);
    StrandFan b =
        Fan("hair_back", hair, {0, 0.04f}, {0.46f, 0.48f}, -30.0f, 210.0f, 22, -0.1f, true);
    b.towardsDirection = 0.0f;
    b.width = 0.2f;
    b.colors.root = root;
    AddStrandFan(head, b);
    StrandFan fringe = Fan("hair_fringe", hair, {0, -0.04f}, {0.42f, 0.56f}, 48.0f, 118.0f, 7,
                           kUnderScalpZ, false);
    // Right to left: each strand is drawn over the one below it, so no root end cuts across.
    fringe.curtain = true;
    fringe.parting = -0.15f;
    fringe.sweep = {1.0f, -0.4f};
    fringe.width = 0.14f;
    fringe.colors.root = root;
    AddStrandFan(head, fringe);
    for (float s : {-1.0f, 1.0f}) {
        StrandFan side =
            Fan(s < 0 ? "hair_left" : "hair_right", hair, {0, 0.02f}, {0.56f, 0.56f},
                s < 0 ? 185.0f : -5.0f, s < 0 ? 145.0f : 35.0f, 4, kUnderScalpZ, false);
        side.direction = {s * 0.3f, -1.0f};
        side.towardsDirection = 0.85f;
        side.width = 0.14f;
        side.colors.root = root;
        AddStrandFan(head, side);
    }
}

void BuildTuftHair(Transform* head, const CharacterLook& look) {
    const Color32 hair = pal::kBlack;
    ShapeBuilder back, front;
    back.RimmedEllipse({0, 0.22f}, {0.63f, 0.52f}, HairFill(hair), HairRim(hair), 0.0f);
    // Short tufts standing up along the top, then the cap over them.
    for (int i = 0; i < 7; ++i) {
        float a = engine::Radians(35.0f + 110.0f * float(i) / 6.0f);
        Vector2 root{std::cos(a) * 0.48f, 0.42f + std::sin(a) * 0.22f};
        Vector2 tip = root + Vector2(std::cos(a), std::sin(a)) * 0.12f;
        front.RimmedCapsule(root, tip, 0.07f, HairFill(hair), HairRim(hair), 0.0f);
    }
    front.RimmedEllipse({0, 0.56f}, {0.56f, 0.2f}, HairFill(hair), HairRim(hair), 0.006f);
    // The cowlick: one curl springing up from the crown.
    const Vector2 lick[] = {
        {0.04f, 0.7f}, {0.08f, 0.84f}, {0.17f, 0.9f}, {0.25f, 0.86f}, {0.26f, 0.79f}};
    front.RimmedStroke(lick, 0.055f, HairFill(hair), HairRim(hair), 0.01f);
    MakeHairGroup(head, back, front);
    // Short spikes standing up all along the hairline and over the crown, and the cowlick.
    AddScalp(head, look, hair, 0.15f, 0.36f, 0.0f);
    const Color32 root = ScalpColor(hair, look);
    StrandFan b = Fan("hair_back", hair, {0, 0.05f}, {0.54f, 0.5f}, 5.0f, 175.0f, 13, -0.1f, true);
    b.towardsDirection = 0.0f;
    b.width = 0.15f;
    b.colors.root = root;
    AddStrandFan(head, b);
    StrandFan f =
        Fan("hair_front", hair, {0, 0.1f}, {0.46f, 0.44f}, 30.0f, 150.0f, 11, 0.1f, false);
    f.direction = {0, 1};
    f.towardsDirection = 0.4f;
    f.width = 0.1f;
    f.colors.root = root;
    AddStrandFan(head, f);
    StrandFan cow =
        Fan("hair_cowlick", hair, {0.12f, 0.58f}, {0.05f, 0.02f}, 60.0f, 120.0f, 2, 0.11f, false);
    cow.direction = {0.3f, 1};
    cow.towardsDirection = 1.0f;
    cow.width = 0.11f;
    cow.colors.root = root;
    AddStrandFan(head, cow);
}

void BuildCurlyHair(Transform* head, const CharacterLook& look) {
    const Color32 hair = pal::kGinger;
    ShapeBuilder back, front;
    back.RimmedEllipse({0, 0.16f}, {0.8f, 0.72f}, HairFill(hair), HairRim(hair), 0.0f);
    DiscRow(back, {0, 0.14f}, {0.78f, 0.68f}, -50.0f, 230.0f, 13, 0.22f, hair, 0.004f);
    DiscRow(front, {0, 0.24f}, {0.54f, 0.38f}, 170.0f, 10.0f, 7, 0.14f, hair, 0.0f);
    // A little spiral in each front curl.
    for (int i = 0; i < 7; ++i) {
        float a = engine::Radians(170.0f - 160.0f * float(i) / 6.0f);
        Vector2 c = Vector2(0, 0.24f) + Vector2(std::cos(a) * 0.54f, std::sin(a) * 0.38f);
        front.Arc(c, {0.06f, 0.06f}, 0.0f, 270.0f, 0.02f, pal::Darken(hair, 0.2f),
                  0.03f + 0.004f * float(i));
    }
    MakeHairGroup(head, back, front);
    // Curls all round: a row of short ones along the hairline, the big puff behind them.
    AddScalp(head, look, hair, 0.1f, 0.4f, 0.0f);
    const Color32 root = ScalpColor(hair, look);
    StrandFan b = Fan("hair_back", hair, {0, 0.1f}, {0.5f, 0.5f}, -40.0f, 220.0f, 28, -0.1f, true);
    b.towardsDirection = 0.0f;
    b.width = 0.22f;
    b.colors.root = root;
    AddStrandFan(head, b);
    StrandFan f =
        Fan("hair_front", hair, {0, 0.04f}, {0.52f, 0.54f}, 28.0f, 152.0f, 13, kUnderScalpZ, false);
    f.towardsDirection = 0.0f;
    f.width = 0.17f;
    f.colors.root = root;
    AddStrandFan(head, f);
}

void BuildGrandpaHair(Transform* head, const CharacterLook& /*look*/) {
    const Color32 hair = pal::kGrey;
    const Color32 beard = pal::Lighten(pal::kGrey, 0.25f);
    ShapeBuilder back, front;
    for (float s : {-1.0f, 1.0f}) {
        back.RimmedEllipse({s * 0.56f, 0.06f}, {0.2f, 0.3f}, HairFill(hair), HairRim(hair), 0.0f);
        DiscRow(front, {s * 0.6f, 0.08f}, {0.04f, 0.16f}, 80.0f, 280.0f, 3, 0.1f, hair, 0.0f);
    }
    // Beard around the chin and a moustache under the nose, both in front of the face.
    auto beardOutline =
        ShapeBuilder::EllipseOutline({0, -0.3f}, {0.62f, 0.55f}, 180.0f, 360.0f, 32);
    for (int i = 0; i <= 16; ++i) {  // back along the upper lip line, leaving the mouth free
        float t = float(i) / 16.0f;
        float x = 0.62f - 1.24f * t;
        float y = -0.3f - 0.2f * std::exp(-x * x * 12.0f);
        if (i > 0 && i < 16) beardOutline.push_back({x, y});
    }
    front.RimmedPolygon(beardOutline, HairFill(beard), HairRim(beard), -0.06f);
    for (float s : {-1.0f, 1.0f})
        front.RimmedCapsule({s * 0.03f, -0.27f}, {s * 0.2f, -0.31f}, 0.06f, HairFill(beard),
                            HairRim(beard), -0.058f);
    MakeHairGroup(head, back, front);
    // Tufts over the ears and round the back, a trimmed beard along the jaw under the mouth and
    // a moustache under the nose that turns up at the ends, leaving the mouth free.
    for (float s : {-1.0f, 1.0f}) {
        StrandFan backSide =
            Fan(s < 0 ? "hair_back_left" : "hair_back_right", hair, {0, 0.0f}, {0.6f, 0.5f},
                s < 0 ? 140.0f : 40.0f, s < 0 ? 220.0f : -40.0f, 7, -0.1f, true);
        backSide.towardsDirection = 0.0f;
        backSide.width = 0.18f;
        AddStrandFan(head, backSide);
    }
    for (float s : {-1.0f, 1.0f}) {
        StrandFan side = Fan(s < 0 ? "hair_left" : "hair_right", hair, {0, 0.05f}, {0.58f, 0.52f},
                             s < 0 ? 195.0f : -15.0f, s < 0 ? 145.0f : 35.0f, 6, 0.09f, false);
        side.towardsDirection = 0.0f;
        side.width = 0.14f;
        AddStrandFan(head, side);
    }
    StrandFan b = Fan("beard", beard, {0, -0.22f}, {0.5f, 0.42f}, 200.0f, 340.0f, 11, 0.06f, false);
    b.tag = "Beard1";
    b.towardsDirection = 0.5f;
    b.width = 0.13f;
    AddStrandFan(head, b);
    for (float s : {-1.0f, 1.0f}) {
        StrandFan m =
            Fan(s < 0 ? "mustache_left" : "mustache_right", beard, {0, -0.28f}, {0.07f, 0.01f},
                s < 0 ? 185.0f : -5.0f, s < 0 ? 175.0f : 5.0f, 2, 0.07f, false);
        m.tag = "Mustache";
        m.direction = {s, -0.3f};
        m.towardsDirection = 1.0f;
        m.width = 0.085f;
        AddStrandFan(head, m);
    }
}
}  // namespace content
