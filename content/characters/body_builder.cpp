#include "content/characters/body_builder.h"

#include <cmath>

#include "content/art/palette.h"
#include "content/characters/part_util.h"

namespace content {

using engine::Color32;
using engine::Vector2;
namespace pal = palette;

engine::GameObject* BuildBody(engine::Transform* rig, const CharacterLook& look) {
    auto* body = MakePart("body", rig, {0, 0, -0.3f});

    ShapeBuilder b;
    Color32 neck = pal::Darken(look.skin, 0.08f);
    b.RimmedCapsule({0, -0.45f}, {0, -0.8f}, 0.18f, Fill(pal::Darken(neck, 0.1f), neck),
                    Rim{0.02f, pal::Darken(look.skin, 0.3f)}, 0.0f);
    // The chin's shadow on the neck, pre-mixed so the neck stays one opaque layer.
    b.Ellipse({0, -0.62f}, {0.17f, 0.06f}, pal::Mix(neck, pal::kInk, 0.18f), 0.002f);
    MakeShapePart("neck", body->transform(), {0, 0, 0}, b);

    // Cape: a broad rounded hill over the shoulders, lighter at the top.
    Color32 cape = look.cape;
    auto shoulders = ShapeBuilder::EllipseOutline({0, -1.5f}, {1.15f, 0.74f}, 0.0f, 180.0f, 32);
    shoulders.push_back({-1.15f, -2.3f});
    shoulders.push_back({1.15f, -2.3f});
    b.RimmedPolygon(shoulders, Fill(pal::Lighten(cape, 0.18f), pal::Darken(cape, 0.08f)),
                    Rim{0.03f, pal::Darken(cape, 0.3f)}, 0.0f);
    // Two soft folds falling from the collar.
    for (float sign : {-1.0f, 1.0f}) {
        const Vector2 fold[] = {
            {sign * 0.3f, -0.95f}, {sign * 0.38f, -1.25f}, {sign * 0.42f, -1.6f}};
        b.Stroke(fold, 0.035f, pal::Darken(cape, 0.12f), 0.003f);
    }
    // A ruffled white collar: overlapping rimmed discs along the neckline.
    const int discs = 9;
    for (int i = 0; i < discs; ++i) {
        float t = float(i) / float(discs - 1);
        float a = engine::Radians(200.0f + 140.0f * t);
        Vector2 c{std::cos(a) * 0.32f, -0.74f + std::sin(a) * 0.1f};
        b.RimmedEllipse(c, {0.075f, 0.065f}, Fill(pal::kWhite, pal::kTableRim),
                        Rim{0.012f, pal::Darken(pal::kTableRim, 0.15f)},
                        0.006f + 0.0004f * float(i % 2));
    }
    MakeShapePart("cape", body->transform(), {0, 0, 0.01f}, b);
    return body;
}

}  // namespace content
