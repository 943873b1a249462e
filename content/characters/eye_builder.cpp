#include "content/characters/eye_builder.h"

#include <algorithm>
#include <cmath>

#include "content/art/palette.h"
#include "content/characters/part_util.h"

namespace content {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
namespace pal = palette;

namespace {

constexpr float kEyeRim = 0.018f;

// The white with its soft ink rim.
void BuildSclera(ShapeBuilder& b, Vector2 radii) {
    b.RimmedEllipse({0, 0}, radii, Fill(pal::kWhite, Color32(0xE6, 0xEC, 0xF4)),
                    Rim{kEyeRim, pal::kInk}, 0.0f);
}

// Iris with a darker rim, pupil, and the two highlight dots that make the eyes friendly.
void BuildIris(ShapeBuilder& b, const CharacterLook& look) {
    float r = look.irisRadius;
    b.RimmedEllipse({0, 0}, {r, r},
                    Fill(pal::Darken(look.iris, 0.15f), pal::Lighten(look.iris, 0.25f)),
                    Rim{0.012f, pal::Darken(look.iris, 0.45f)}, 0.0f);
    b.Circle({0, -0.05f * r}, 0.56f * r, pal::kInk, 0.004f);
    b.Circle({0.32f * r, 0.34f * r}, 0.3f * r, pal::kWhite, 0.008f);
    b.Circle({-0.3f * r, -0.36f * r}, 0.13f * r, pal::kWhite, 0.008f);
}

// Upper lid in pivot space: hangs down from y = 0 (the top of the rimmed eye), its lower edge
// sagging so that a closed eye reads as a soft curve; with the lash line along that edge.

void BuildUpperLid(ShapeBuilder& b, Vector2 eye, Color32 skin, float lashThickness) {
    float e = eye.y + kEyeRim;
    float w = (eye.x + kEyeRim) * 1.18f;
    float h = e * 1.0f, sag = e * 0.3f;
    auto top = ShapeBuilder::EllipseOutline({0, -h}, {w, h}, 0.0f, 180.0f, 24);
    auto bottom = ShapeBuilder::EllipseOutline({0, -h}, {w, sag}, 180.0f, 360.0f, 24);
    std::vector<Vector2> outline(top.begin(), top.end() - 1);
    outline.insert(outline.end(), bottom.begin(), bottom.end() - 1);
    b.Polygon(outline, skin, 0.0f);
    auto lash = ShapeBuilder::EllipseOutline({0, -h}, {w * 0.86f, sag * 0.86f}, 195.0f, 345.0f, 16);
    b.Stroke(lash, lashThickness, pal::kInk, 0.002f);
}

// The lids open by squashing in y, and their lash line squashes with them: a lid the character
// keeps part-way down at rest (heavy lids) gets a lash line thick enough to stay one whole line at
// that opening rather than breaking into dashes.
float LashThickness(float restLid) {
    constexpr float kLash = 0.024f, kThinnestAtRest = 0.01f;
    return restLid > kLidOpen ? std::max(kLash, kThinnestAtRest / restLid) : kLash;
}

// Lower lid: rises from y = 0 (the bottom of the rimmed eye) to meet the upper lid's curve.
void BuildLowerLid(ShapeBuilder& b, Vector2 eye, Color32 skin) {
    float e = eye.y + kEyeRim;
    float w = (eye.x + kEyeRim) * 1.18f;
    float h = e * 0.75f, bulge = e * 0.22f;
    auto bottom = ShapeBuilder::EllipseOutline({0, h}, {w, h}, 180.0f, 360.0f, 24);
    auto top = ShapeBuilder::EllipseOutline({0, h}, {w, bulge}, 0.0f, 180.0f, 24);
    std::vector<Vector2> outline(top.begin(), top.end() - 1);
    outline.insert(outline.end(), bottom.begin(), bottom.end() - 1);
    b.Polygon(outline, skin, 0.0f);
}

void BuildBrow(ShapeBuilder& b, const CharacterLook& look) {
    float w = look.eyeRadii.x * 1.15f;
    auto arch = ShapeBuilder::EllipseOutline({0, -0.05f}, {w, 0.07f}, 35.0f, 145.0f, 14);
    b.RimmedStroke(arch, look.browThickness, Fill(look.brow),
                   Rim{0.008f, pal::Darken(look.brow, 0.3f)}, 0.0f);
}

void BuildOneEye(engine::Transform* face, const CharacterLook& look, Color32 lidColor,
                 const char* side, float sign) {
    const std::string s(side);
    Vector2 er = look.eyeRadii;
    ShapeBuilder b;
    BuildSclera(b, er);
    if (look.lashes) {
        for (float deg : {28.0f, 44.0f, 60.0f}) {
            float a = engine::Radians(sign > 0 ? deg : 180.0f - deg);
            Vector2 dir{std::cos(a), std::sin(a)};
            Vector2 from = dir * (er + Vector2(kEyeRim * 0.5f));
            Vector2 flick[] = {from, from + dir * 0.05f + Vector2(sign * 0.012f, 0.01f)};
            b.Stroke(flick, 0.018f, pal::kInk, -0.001f);
        }
    }
    auto* eye = MakeShapePart(s + "_eye", face, {sign * look.eyeSpacing, look.eyeY, 0.02f}, b);
    BuildIris(b, look);
    MakeShapePart(s + "_eyeball", eye->transform(), {0, -0.012f, 0.006f}, b);

    const float restLid = std::max(kLidOpen, look.restLid);
    BuildUpperLid(b, er, lidColor, LashThickness(restLid));
    auto* over = MakeShapePart(s + "_over_eye", eye->transform(), {0, er.y + kEyeRim, 0.016f}, b);
    over->transform()->SetLocalScale({1, restLid, 1});
    BuildLowerLid(b, er, lidColor);
    auto* under =
        MakeShapePart(s + "_under_eye", eye->transform(), {0, -er.y - kEyeRim, 0.014f}, b);
    under->transform()->SetLocalScale({1, kLidOpen, 1});

    BuildBrow(b, look);
    float browY = look.eyeY + er.y + look.browLift;
    auto* brow =
        MakeShapePart(s + "_eyebrow", face, {sign * look.eyeSpacing * 1.04f, browY, 0.05f}, b);
    // Mirrored tilt: positive raises the outer end on both sides.
    brow->transform()->SetLocalEulerAngles({0, 0, sign * look.browTilt});
}

}  // namespace

void BuildEyes(engine::Transform* face, const CharacterLook& look, Color32 lidColor) {
    BuildOneEye(face, look, lidColor, "l", -1.0f);
    BuildOneEye(face, look, lidColor, "r", 1.0f);
}

}  // namespace content
