#include "content/tools/hair_amount_models.h"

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

}  // namespace

void GrowTonic(ShapeBuilder& s, float z) {
    // A round-shouldered bottle leaning a little, with a sprout on its label: growing, at a
    // glance.
    const Color32 glass = pal::kAccentGreen;
    const Color32 cap = pal::kAccentPink;
    s.RimmedRoundedRect({0.0f, -0.06f}, {0.5f, 0.46f}, 0.17f,
                        Fill(pal::Lighten(glass, 0.25f), pal::Darken(glass, 0.05f)), SoftRim(glass),
                        z);
    s.RimmedRoundedRect({0.0f, 0.22f}, {0.2f, 0.14f}, 0.05f, pal::Lighten(glass, 0.15f),
                        SoftRim(glass), z + 0.005f);
    s.RimmedRoundedRect({0.0f, 0.31f}, {0.26f, 0.12f}, 0.05f, Fill(pal::Lighten(cap, 0.2f), cap),
                        SoftRim(cap), z + 0.01f);
    // The label and its sprout: a stem and two leaves.
    s.RoundedRect({0.02f, -0.08f}, {0.3f, 0.26f}, 0.08f, pal::kWhite, z + 0.02f);
    const Color32 leaf = pal::Darken(glass, 0.12f);
    s.Capsule({0.02f, -0.17f}, {0.02f, -0.05f}, 0.016f, pal::Darken(glass, 0.3f), z + 0.03f);
    s.Capsule({0.02f, -0.07f}, {-0.06f, -0.02f}, 0.032f, leaf, z + 0.03f);
    s.Capsule({0.02f, -0.05f}, {0.1f, 0.0f}, 0.032f, leaf, z + 0.03f);
    // A glint on the glass and two bubbles rising inside.
    s.Capsule({-0.19f, 0.1f}, {-0.19f, -0.02f}, 0.02f, pal::WithAlpha(pal::kWhite, 190), z + 0.02f);
    s.Circle({0.19f, 0.1f}, 0.022f, pal::WithAlpha(pal::kWhite, 200), z + 0.02f);
    s.Circle({0.2f, 0.15f}, 0.014f, pal::WithAlpha(pal::kWhite, 200), z + 0.02f);
}

void Shaver(ShapeBuilder& s, float z) {
    // A chunky body lying on its side, the foil head at the right with its cutter lines.
    const Color32 body = pal::kAccentBlue;
    const Color32 foil = pal::kGrey;
    s.RimmedCapsule({-0.42f, -0.02f}, {0.12f, -0.02f}, 0.17f, Fill(pal::Lighten(body, 0.25f), body),
                    SoftRim(body), z);
    s.RimmedRoundedRect({0.3f, -0.02f}, {0.22f, 0.5f}, 0.09f, Fill(pal::Lighten(foil, 0.35f), foil),
                        SoftRim(foil), z + 0.01f);
    for (int i = 0; i < 3; ++i) {
        const float x = 0.24f + 0.06f * float(i);
        s.Capsule({x, 0.15f}, {x, -0.19f}, 0.012f, pal::Darken(foil, 0.2f), z + 0.02f);
    }
    // The power button and a soft grip.
    s.RimmedEllipse({-0.14f, 0.04f}, {0.06f, 0.06f}, pal::kWhite, SoftRim(body), z + 0.02f);
    s.Circle({-0.14f, 0.04f}, 0.025f, pal::kAccentGreen, z + 0.03f);
    s.Capsule({-0.44f, -0.1f}, {-0.26f, -0.1f}, 0.03f, pal::Darken(body, 0.15f), z + 0.02f);
}

void Razor(ShapeBuilder& s, float z) {
    // A long handle and the wide head across its end, with the blade edge along it.
    const Color32 handle = pal::kAccentPink;
    const Color32 head = pal::kWhite;
    s.RimmedCapsule({-0.46f, -0.08f}, {0.18f, 0.0f}, 0.065f,
                    Fill(pal::Lighten(handle, 0.2f), handle), SoftRim(handle), z);
    for (int i = 0; i < 3; ++i) {
        const float x = -0.36f + 0.1f * float(i);
        s.Circle({x, -0.065f + 0.0125f * float(i)}, 0.022f, pal::Darken(handle, 0.12f), z + 0.01f);
    }
    s.RimmedRoundedRect({0.3f, 0.01f}, {0.18f, 0.52f}, 0.08f,
                        Fill(head, pal::Lighten(pal::kTableRim, 0.2f)), SoftRim(pal::kTableRim),
                        z + 0.015f);
    s.RoundedRect({0.36f, 0.01f}, {0.05f, 0.44f}, 0.02f, pal::kAccentBlue, z + 0.025f);
    s.RoundedRect({0.26f, 0.01f}, {0.03f, 0.38f}, 0.015f, pal::Lighten(pal::kGrey, 0.1f),
                  z + 0.025f);
}

}  // namespace content::tool_models
