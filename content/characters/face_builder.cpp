/*
 * Assembles a face from a CharacterLook as a small tree of parts. BuildFace drives the helpers:
 * each draws around its own origin in a ShapeBuilder, then hands the shapes to MakeShapePart with
 * an offset whose z sets the layering, from ears behind the skin to glasses in front. Positions
 * derive from the look's eye, mouth and face measures, so features stay in proportion when a look
 * changes.
 */
#include "content/characters/face_builder.h"

#include <cmath>

#include "content/art/palette.h"
#include "content/characters/eye_builder.h"
#include "content/characters/mouth_builder.h"
#include "content/characters/part_util.h"

namespace content {

using engine::Color32;
using engine::Vector2;
namespace pal = palette;

namespace {

// Shared by the face, the ears and SkinAt, so a change here also shifts the lid colour and keeps
// all three matching.
Fill SkinFill(const CharacterLook& look) {
    return Fill(pal::Lighten(look.skin, 0.1f), pal::Darken(look.skin, 0.05f));
}

Rim SkinRim(const CharacterLook& look) {
    return Rim{0.024f, pal::Darken(look.skin, 0.28f)};
}

// The skin colour the face gradient has at height y, so lids and puffs melt into it.
Color32 SkinAt(const CharacterLook& look, float y) {
    Fill f = SkinFill(look);
    // t runs from 0 at the crown to 1 at the chin: with a y radius of 0.7, y = 0.07 gives (0.07 -
    // 0.7) / -1.4 = 0.45.
    float t = engine::InverseLerp(look.faceRadii.y, -look.faceRadii.y, y);
    return pal::Mix(f.top, f.bottom, t);
}

void BuildCheeks(engine::Transform* face, const CharacterLook& look) {
    float blush = look.rosyCheeks ? 0.55f : 0.3f;
    Color32 pink = pal::Mix(look.skin, pal::kAccentPink, blush);
    // Halfway between the eye's lower edge and the mouth, then slightly lower: eyeY 0.05, eye
    // radius 0.15 and mouthY -0.3 give -0.22.
    float y = (look.eyeY - look.eyeRadii.y + look.mouthY) * 0.5f - 0.02f;
    for (float sign : {-1.0f, 1.0f}) {
        ShapeBuilder b;
        b.Ellipse({0, 0}, {0.11f, 0.07f}, pink, 0.0f);
        if (look.freckles) {
            Color32 dot = pal::Darken(look.skin, 0.32f);
            const Vector2 spots[] = {{-0.05f, 0.02f},
                                     {0.0f, 0.035f},
                                     {0.05f, 0.015f},
                                     {-0.025f, -0.02f},
                                     {0.028f, -0.022f}};
            for (Vector2 s : spots)
                b.Circle(s, 0.011f, dot, 0.002f);
        }
        float x = sign * (look.eyeSpacing + 0.1f);
        MakeShapePart(sign < 0 ? "l_cheek" : "r_cheek", face, {x, y, 0.008f}, b);
    }
}

void BuildNose(engine::Transform* face, const CharacterLook& look) {
    Vector2 r{0.055f, 0.042f};
    switch (look.nose) {
        case NoseStyle::kButton:
            break;
        case NoseStyle::kTiny:
            r = {0.036f, 0.028f};
            break;
        case NoseStyle::kRound:
            r = {0.095f, 0.078f};
            break;
        case NoseStyle::kWide:
            r = {0.08f, 0.045f};
            break;
    }
    Color32 c = pal::Mix(look.skin, pal::kAccentPink, 0.12f);
    ShapeBuilder b;
    b.RimmedEllipse({0, 0}, r, Fill(pal::Lighten(c, 0.05f), pal::Darken(c, 0.06f)),
                    Rim{0.014f, pal::Darken(look.skin, 0.25f)}, 0.0f);
    b.Ellipse({-r.x * 0.35f, r.y * 0.35f}, r * 0.3f, pal::Lighten(c, 0.45f), 0.003f);
    // Half the radius is added, so a larger nose sits higher yet still reaches lower: kRound
    // centres 0.159 above the mouth with its lower edge 0.081 above it.
    float y = look.mouthY + 0.12f + r.y * 0.5f;
    MakeShapePart("nose", face, {0, y, 0.04f}, b);
}

void BuildEars(engine::Transform* head, const CharacterLook& look) {
    float r = look.earRadius;
    for (float sign : {-1.0f, 1.0f}) {
        ShapeBuilder b;
        b.RimmedEllipse({0, 0}, {r * 0.78f, r}, SkinFill(look), SkinRim(look), 0.0f);
        // The inner ear shifts against sign, towards the face.
        b.Ellipse({-sign * r * 0.08f, -r * 0.05f}, {r * 0.45f, r * 0.62f},
                  pal::Mix(look.skin, pal::kAccentPink, 0.25f), 0.003f);
        float x = sign * (look.faceRadii.x * 0.96f);
        MakeShapePart(sign < 0 ? "l_ear" : "r_ear", head, {x, look.eyeY - 0.1f, -0.03f}, b);
    }
}

void BuildGlasses(engine::Transform* face, const CharacterLook& look) {
    const Color32 frame(0x7A, 0x4A, 0x2E);
    Vector2 r = look.eyeRadii + Vector2(0.055f, 0.045f);
    ShapeBuilder b;
    for (float sign : {-1.0f, 1.0f}) {
        Vector2 c{sign * look.eyeSpacing, 0};
        b.Arc(c, r, 0.0f, 360.0f, 0.03f, frame, 0.0f);
        b.Arc(c, r * 0.78f, 110.0f, 150.0f, 0.018f, pal::kWhite, 0.002f);  // glint
    }
    // Distance from the centre line to a lens's inner edge, used as the bridge's half-width; it
    // must stay positive, so eyeSpacing has to exceed eyeRadii.x + 0.055.
    float gap = look.eyeSpacing - r.x;
    b.Arc({0, -0.01f}, {gap, 0.04f}, 20.0f, 160.0f, 0.026f, frame, 0.0f);
    MakeShapePart("glasses", face, {0, look.eyeY, 0.075f}, b);
}

}  // namespace

// Runs counter-clockwise from the right-hand side; the first point is not repeated at the end.
std::vector<Vector2> FaceOutline(const CharacterLook& look) {
    Vector2 r = look.faceRadii;
    std::vector<Vector2> out;
    const int n = 64;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        float a = 2.0f * engine::kPi * float(i) / float(n);
        float c = std::cos(a), s = std::sin(a);
        float x = c, y = s;
        if (look.faceShape == FaceShape::kSoftSquare) {  // a squircle: full cheeks, soft jaw
            // pow needs the absolute value, since a negative base with a fractional exponent gives
            // NaN; copysign restores the side. At 45 degrees 0.707 becomes 0.785, while 0 and 1
            // stay put.
            x = std::copysign(std::pow(std::abs(c), 0.7f), c);
            y = std::copysign(std::pow(std::abs(s), 0.7f), s);
        }
        // s is negative here, so the factor exceeds 1: about 1.085 at s = -0.707. It is 1 at s =
        // 0, so the halves join without a step.
        if (look.faceShape == FaceShape::kPear && s < 0.0f) x *= 1.0f - 0.12f * s;  // wide jaw
        if (look.faceShape == FaceShape::kOval && s < 0.0f) x *= 1.0f + 0.12f * s;  // softer chin
        out.push_back({x * r.x, y * r.y});
    }
    return out;
}

engine::GameObject* BuildFace(engine::Transform* head, const CharacterLook& look) {
    BuildEars(head, look);
    auto* face = MakePart("face", head, {0, 0, 0});
    ShapeBuilder b;
    auto outline = FaceOutline(look);
    b.RimmedPolygon(outline, SkinFill(look), SkinRim(look), 0.0f);
    // Drawn into the skin's own builder, so it stretches with "face_skin" when that part is
    // scaled.
    if (look.baldTop)  // the shine on a bald crown
        b.Ellipse({-0.16f, look.faceRadii.y * 0.78f}, {0.15f, 0.06f},
                  pal::Lighten(look.skin, 0.35f), 0.002f);
    MakeShapePart("face_skin", face->transform(), {0, 0, 0}, b);
    BuildCheeks(face->transform(), look);
    BuildNose(face->transform(), look);
    BuildMouth(face->transform(), look);
    BuildEyes(face->transform(), look, SkinAt(look, look.eyeY));
    if (look.glasses) BuildGlasses(face->transform(), look);
    return face;
}

}  // namespace content
