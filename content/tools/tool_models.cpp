/*
 * Draws the flat models of the tools table as layers of coloured shapes appended to a ShapeBuilder
 * that the caller owns and finishes into a mesh. The table layout passes these functions as plain
 * pointers, so they must all keep the same signature. They keep no state: the look depends on the
 * palette and z alone. Within a model each overlapping part gets a slightly larger z, which puts
 * it in front of the earlier ones.
 */
#include "content/tools/tool_models.h"

#include <array>
#include <cmath>

#include "content/art/palette.h"

namespace content::tool_models {

namespace pal = palette;
using engine::Vector2;

namespace {

// Derives the outline from the part's own colour, so a recoloured part keeps a matching darker
// edge.
Rim SoftRim(engine::Color32 c) {
    return Rim{0.025f, pal::Darken(c, 0.3f)};
}

}  // namespace

void Comb(ShapeBuilder& s, float z) {
    const engine::Color32 c = pal::kAccentBlue;
    // Teeth first so the spine covers their roots.
    for (int i = 0; i < 9; ++i) {
        // Nine teeth run from x -0.4 to 0.4, inside the spine's -0.5 to 0.5. Their roots at y 0.05
        // lie above the spine's lower edge at y 0, so no gap shows.
        const float x = -0.4f + 0.1f * float(i);
        s.RimmedCapsule({x, 0.05f}, {x, -0.2f}, 0.028f, pal::Lighten(c, 0.15f), SoftRim(c), z);
    }
    s.RimmedRoundedRect({0.0f, 0.1f}, {1.0f, 0.2f}, 0.09f, Fill(pal::Lighten(c, 0.2f), c),
                        SoftRim(c), z + 0.01f);
    s.Capsule({-0.36f, 0.14f}, {0.2f, 0.14f}, 0.025f, pal::WithAlpha(pal::kWhite, 255), z + 0.02f);
}

void Curler(ShapeBuilder& s, float z) {
    const engine::Color32 handle = pal::kAccentPink;
    const engine::Color32 barrel = pal::kGrey;
    s.RimmedCapsule({-0.46f, -0.02f}, {-0.12f, -0.02f}, 0.1f,
                    Fill(pal::Lighten(handle, 0.2f), handle), SoftRim(handle), z);
    s.RimmedCapsule({-0.1f, -0.02f}, {0.44f, -0.02f}, 0.085f,
                    Fill(pal::Lighten(barrel, 0.3f), barrel), SoftRim(barrel), z + 0.01f);
    // The clamp lying along the barrel, and a curl of hair wound round it.
    s.RimmedCapsule({-0.06f, 0.11f}, {0.36f, 0.11f}, 0.035f, handle, SoftRim(handle), z + 0.02f);
    for (int i = 0; i < 3; ++i) {
        const float x = 0.02f + 0.13f * float(i);
        s.Arc({x, -0.02f}, {0.06f, 0.12f}, 200.0f, 340.0f, 0.03f, pal::kBlond, z + 0.03f);
    }
    s.Circle({0.47f, -0.02f}, 0.05f, pal::Darken(barrel, 0.1f), z + 0.02f);
}

void Straightener(ShapeBuilder& s, float z) {
    const engine::Color32 arm = pal::Mix(pal::kAccentPink, pal::kAccentBlue, 0.5f);
    // Two arms opening from a hinge at the left, with flat plates at their tips.
    const Vector2 hinge{-0.44f, 0.0f};
    s.RimmedStroke(std::array<Vector2, 2>{hinge, Vector2{0.44f, 0.16f}}, 0.15f,
                   pal::Lighten(arm, 0.15f), SoftRim(arm), z);
    s.RimmedStroke(std::array<Vector2, 2>{hinge, Vector2{0.44f, -0.16f}}, 0.15f, arm, SoftRim(arm),
                   z + 0.01f);
    // The plates follow the centre lines of the arms: at x 0.42 the upper arm is at 0.86 / 0.88 *
    // 0.16, about 0.156. Move an arm's tip and its plate must move too. The two plates never
    // overlap, so they share one layer.
    s.Capsule({0.05f, 0.09f}, {0.42f, 0.15f}, 0.04f, pal::kGrey, z + 0.02f);
    s.Capsule({0.05f, -0.09f}, {0.42f, -0.15f}, 0.04f, pal::kGrey, z + 0.02f);
    s.RimmedEllipse(hinge, {0.09f, 0.09f}, pal::kWhite, SoftRim(arm), z + 0.03f);
}

void FrizzTool(ShapeBuilder& s, float z) {
    const engine::Color32 head = pal::kMirrorFrame;
    const engine::Color32 handle = pal::kAccentGreen;
    s.RimmedCapsule({-0.46f, -0.04f}, {-0.08f, -0.04f}, 0.08f,
                    Fill(pal::Lighten(handle, 0.2f), handle), SoftRim(handle), z);
    // A spiky, star-shaped head: the frizz at a glance.
    std::array<Vector2, 24> star{};
    // Even points lie on the outer radius and odd ones on the inner, giving 12 spikes at 15
    // degrees a step. The count must stay even, or two outer points would meet where the outline
    // closes.
    for (std::size_t i = 0; i < star.size(); ++i) {
        const float a = 6.2831853f * float(i) / float(star.size());
        const float r = (i % 2 == 0) ? 0.27f : 0.17f;
        star[i] = {0.2f + r * std::cos(a), -0.02f + r * std::sin(a)};
    }
    s.RimmedPolygon(star, Fill(pal::Lighten(head, 0.3f), head), SoftRim(head), z + 0.01f);
    s.Circle({0.2f, -0.02f}, 0.09f, pal::kAccentPink, z + 0.02f);
}

void Scissors(ShapeBuilder& s, float z) {
    const engine::Color32 ring = pal::kAccentPink;
    const engine::Color32 blade = pal::kGrey;
    s.RimmedStroke(std::array<Vector2, 2>{Vector2{-0.2f, 0.1f}, Vector2{0.46f, -0.06f}}, 0.09f,
                   Fill(pal::Lighten(blade, 0.3f), blade), SoftRim(blade), z);
    // The blades cross, so the one starting at the lower ring ends at the upper tip.
    s.RimmedStroke(std::array<Vector2, 2>{Vector2{-0.2f, -0.1f}, Vector2{0.46f, 0.06f}}, 0.09f,
                   Fill(pal::Lighten(blade, 0.3f), blade), SoftRim(blade), z + 0.01f);
    s.Arc({-0.32f, 0.14f}, {0.12f, 0.1f}, 0.0f, 360.0f, 0.06f, ring, z + 0.02f);
    s.Arc({-0.32f, -0.14f}, {0.12f, 0.1f}, 0.0f, 360.0f, 0.06f, ring, z + 0.02f);
    s.Circle({0.13f, 0.0f}, 0.04f, pal::Darken(blade, 0.25f), z + 0.03f);
}

void Slot(ShapeBuilder& s, float z) {
    s.RimmedRoundedRect({0.0f, 0.0f}, {0.95f, 0.6f}, 0.22f, pal::Lighten(pal::kTableRim, 0.45f),
                        Rim{0.03f, pal::kTableRim}, z);
}

// The half width of 0.6 grows to 0.672, just under half the tool spacing of 1.38.
void Glow(ShapeBuilder& s, float z) {
    // Grown with its chosen tool (x 1.12) it still stops short of the neighbours on the table.
    s.Ellipse({0.0f, 0.0f}, {0.6f, 0.44f}, pal::Lighten(pal::kMirrorFrame, 0.6f), z);
    // The step is tiny because the table builds the glow at z -0.04, and both ellipses must stay
    // behind the model at 0.
    s.Ellipse({0.0f, 0.0f}, {0.5f, 0.36f}, pal::Lighten(pal::kMirrorFrame, 0.75f), z + 0.002f);
}

void SelectedMarker(ShapeBuilder& s, float z) {
    s.Ellipse({0.0f, 0.0f}, {0.6f, 0.09f}, pal::Lighten(pal::kAccentBlue, 0.35f), z);
}

void PageDot(ShapeBuilder& s, float z) {
    s.Circle({0.0f, 0.0f}, 0.045f, pal::kTableRim, z);
}

// Its radius of 0.06 exceeds the dot's 0.045, so it hides the dot it stands on.
void PageIndicator(ShapeBuilder& s, float z) {
    s.RimmedEllipse({0.0f, 0.0f}, {0.06f, 0.06f}, pal::kAccentPink, Rim{0.02f, pal::kWhite}, z);
}

}  // namespace content::tool_models
