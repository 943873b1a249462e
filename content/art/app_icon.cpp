#include "content/art/app_icon.h"

#include <cmath>

#include "content/art/icon_painter.h"
#include "content/art/palette.h"
#include "engine/render/texture2d.h"

namespace content {

using engine::Vector2;

std::shared_ptr<engine::Texture2D> PaintAppIcon(int size) {
    namespace pal = palette;
    IconPainter icon(size);
    const Vector2 middle(0.5f, 0.5f);
    // The tile, with the soft darker rim every shape of the game has.
    icon.RoundedRect(middle, Vector2(0.96f), 0.22f, pal::kWallTrim);
    icon.RoundedRect(middle, Vector2(0.90f), 0.19f, pal::kSalonWall);

    // Hair behind the head, then the face, then the fringe over the forehead.
    const Vector2 hairCentre(0.5f, 0.53f);
    icon.Circle(hairCentre, 0.345f, pal::Darken(pal::kGinger, 0.25f));
    icon.Circle(hairCentre, 0.325f, pal::kGinger);
    const Vector2 faceCentre(0.5f, 0.44f);
    icon.Circle(faceCentre, 0.235f, pal::Darken(pal::kSkin2, 0.2f));
    icon.Circle(faceCentre, 0.22f, pal::kSkin2);
    icon.Paint(
        [=](Vector2 p) {
            // A rounded fringe: the top of a circle, cut by a wavy lower edge.
            const float edge = 0.56f + 0.025f * std::cos((p.x - 0.5f) * 40.0f);
            return glm::distance(p, Vector2(0.5f, 0.56f)) <= 0.25f && p.y >= edge;
        },
        pal::kGinger);

    // Big friendly eyes with a highlight, blush and a smile.
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 eye(0.5f + side * 0.085f, 0.45f);
        icon.Circle(eye, 0.05f, pal::kWhite);
        icon.Circle(eye + Vector2(0.0f, -0.006f), 0.034f, pal::kInk);
        icon.Circle(eye + Vector2(0.012f, 0.008f), 0.012f, pal::kWhite);
        icon.Circle(Vector2(0.5f + side * 0.15f, 0.37f), 0.035f, pal::kBlush);
    }
    icon.Paint(
        [](Vector2 p) {
            const float d = glm::distance(p, Vector2(0.5f, 0.39f));
            return d >= 0.05f && d <= 0.075f && p.y <= 0.37f;
        },
        pal::kMouth);

    // A flower clip in the hair: five petals round a yellow heart.
    const Vector2 flower(0.74f, 0.74f);
    for (int i = 0; i < 5; ++i) {
        const float a = float(i) * 2.0f * 3.14159265f / 5.0f + 0.3f;
        icon.Circle(flower + 0.055f * Vector2(std::cos(a), std::sin(a)), 0.045f, pal::kAccentPink);
    }
    icon.Circle(flower, 0.035f, pal::kMirrorFrame);
    return icon.Finish("AppIcon");
}

}  // namespace content
