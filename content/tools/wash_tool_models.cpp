#include "content/tools/wash_tool_models.h"

#include <array>

#include "content/art/palette.h"

namespace content::tool_models {

namespace pal = palette;
using engine::Color32;
using engine::Vector2;

namespace {

Rim SoftRim(Color32 c) {
    return Rim{0.025f, pal::Darken(c, 0.3f)};
}

void RimmedCircle(ShapeBuilder& s, Vector2 at, float r, Fill fill, Rim rim, float z) {
    s.RimmedEllipse(at, {r, r}, fill, rim, z);
}

// Three overlapping puffs of foam.
void Foam(ShapeBuilder& s, Vector2 at, float size, float z) {
    const Color32 foam = pal::kWhite;
    const Rim rim{0.018f, pal::Darken(pal::kTableRim, 0.1f)};
    RimmedCircle(s, at + Vector2(-0.8f * size, 0.0f), 0.8f * size, foam, rim, z);
    RimmedCircle(s, at + Vector2(0.75f * size, 0.1f * size), 0.7f * size, foam, rim, z + 0.002f);
    RimmedCircle(s, at + Vector2(0.0f, 0.45f * size), size, foam, rim, z + 0.004f);
}

}  // namespace

void ShampooBottle(ShapeBuilder& s, float z) {
    const Color32 body = pal::kAccentPink;
    // Bottle standing upright: the table holds tools about 0.6 tall.
    s.RimmedRoundedRect({0.0f, -0.06f}, {0.44f, 0.5f}, 0.16f, Fill(pal::Lighten(body, 0.25f), body),
                        SoftRim(body), z);
    s.RimmedRoundedRect({0.0f, 0.22f}, {0.2f, 0.08f}, 0.03f, pal::kWhite, SoftRim(pal::kTableRim),
                        z + 0.01f);
    // The pump: a neck and a spout to the right.
    s.RimmedCapsule({0.0f, 0.25f}, {0.0f, 0.32f}, 0.035f, pal::kWhite, SoftRim(pal::kTableRim),
                    z + 0.012f);
    s.RimmedCapsule({-0.04f, 0.34f}, {0.14f, 0.34f}, 0.03f, pal::kWhite, SoftRim(pal::kTableRim),
                    z + 0.014f);
    // A label with a bubble on it, and a shine down the side.
    s.RoundedRect({0.0f, -0.08f}, {0.3f, 0.22f}, 0.08f, pal::Lighten(body, 0.6f), z + 0.02f);
    RimmedCircle(s, {-0.04f, -0.08f}, 0.06f, pal::Lighten(pal::kAccentBlue, 0.55f),
                 Rim{0.012f, pal::kAccentBlue}, z + 0.03f);
    s.Circle({0.06f, -0.03f}, 0.03f, pal::Lighten(pal::kAccentBlue, 0.55f), z + 0.03f);
    s.Capsule({-0.15f, 0.08f}, {-0.15f, -0.18f}, 0.022f, pal::WithAlpha(pal::kWhite, 200),
              z + 0.025f);
    Foam(s, {0.2f, 0.36f}, 0.06f, z + 0.04f);
}

void Towel(ShapeBuilder& s, float z) {
    const Color32 cloth = pal::kAccentBlue;
    const Color32 light = pal::Lighten(cloth, 0.45f);
    // A folded stack: the lower fold peeks out under the upper one.
    s.RimmedRoundedRect({0.0f, -0.12f}, {0.86f, 0.22f}, 0.1f, Fill(light, cloth), SoftRim(cloth),
                        z);
    s.RimmedRoundedRect({0.0f, 0.08f}, {0.8f, 0.26f}, 0.12f, Fill(pal::Lighten(cloth, 0.6f), light),
                        SoftRim(cloth), z + 0.01f);
    // Stripes across the upper fold, and the rolled edge at the right.
    for (float x : {-0.22f, 0.0f, 0.22f})
        s.Capsule({x, 0.18f}, {x, -0.02f}, 0.025f, pal::Lighten(pal::kAccentPink, 0.2f), z + 0.02f);
    s.RimmedEllipse({0.38f, -0.02f}, {0.09f, 0.2f}, Fill(pal::Lighten(cloth, 0.5f), cloth),
                    SoftRim(cloth), z + 0.03f);
}

void BlowDryer(ShapeBuilder& s, float z) {
    const Color32 body = pal::kAccentGreen;
    const Color32 light = pal::Lighten(body, 0.3f);
    // The handle hangs below the body, slightly tilted back.
    s.RimmedStroke(std::array<Vector2, 2>{Vector2{-0.16f, -0.02f}, Vector2{-0.24f, -0.3f}}, 0.15f,
                   Fill(light, body), SoftRim(body), z);
    s.Circle({-0.25f, -0.32f}, 0.03f, pal::kMirrorFrame, z + 0.005f);
    // Round back, barrel, and the nozzle to the right.
    s.RimmedCapsule({-0.18f, 0.08f}, {0.26f, 0.08f}, 0.12f, Fill(light, body), SoftRim(body),
                    z + 0.01f);
    RimmedCircle(s, {-0.2f, 0.08f}, 0.2f, Fill(light, body), SoftRim(body), z + 0.02f);
    s.RimmedRoundedRect({0.36f, 0.08f}, {0.12f, 0.2f}, 0.05f, pal::kGrey, SoftRim(pal::kGrey),
                        z + 0.015f);
    // The air grille: three soft rings.
    s.Circle({-0.2f, 0.08f}, 0.13f, pal::Darken(body, 0.1f), z + 0.03f);
    s.Circle({-0.2f, 0.08f}, 0.09f, light, z + 0.032f);
    s.Circle({-0.2f, 0.08f}, 0.05f, pal::Darken(body, 0.1f), z + 0.034f);
    s.Capsule({-0.05f, 0.16f}, {0.2f, 0.16f}, 0.02f, pal::WithAlpha(pal::kWhite, 210), z + 0.03f);
}

void ShowerHead(ShapeBuilder& s, float z) {
    const Color32 metal = pal::kGrey;
    const Color32 cap = pal::kAccentBlue;
    // The neck rises to where the hose joins; the rose is a dome with its face turned down, and a
    // few drops under it say "water" at a glance.
    s.RimmedCapsule({0.0f, 0.06f}, {0.0f, 0.25f}, 0.065f, Fill(pal::Lighten(metal, 0.4f), metal),
                    SoftRim(metal), z);
    const auto dome = ShapeBuilder::EllipseOutline({0.0f, -0.04f}, {0.3f, 0.2f}, 0.0f, 180.0f);
    s.RimmedPolygon(dome, Fill(pal::Lighten(cap, 0.35f), cap), SoftRim(cap), z + 0.01f);
    s.RimmedRoundedRect({0.0f, -0.06f}, {0.64f, 0.08f}, 0.04f, pal::Lighten(metal, 0.3f),
                        SoftRim(metal), z + 0.02f);
    for (int i = 0; i < 5; ++i)
        s.Circle({-0.2f + 0.1f * float(i), -0.06f}, 0.02f, pal::Darken(metal, 0.2f), z + 0.03f);
    s.Capsule({-0.16f, 0.06f}, {-0.04f, 0.11f}, 0.022f, pal::WithAlpha(pal::kWhite, 220),
              z + 0.025f);
    const Color32 drop = pal::Lighten(cap, 0.2f);
    for (const Vector2 at : {Vector2{-0.18f, -0.2f}, Vector2{0.0f, -0.25f}, Vector2{0.18f, -0.2f}})
        RimmedCircle(s, at, 0.035f, Fill(pal::Lighten(drop, 0.4f), drop), SoftRim(cap), z + 0.01f);
}

}  // namespace content::tool_models
