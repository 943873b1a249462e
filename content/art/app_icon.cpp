#include "content/art/app_icon.h"

#include <cmath>

#include "content/art/icon_painter.h"
#include "content/art/palette.h"
#include "engine/render/texture2d.h"

namespace content {

using engine::Vector2;

std::shared_ptr<engine::Texture2D> PaintAppIcon(int size, AppIconShape shape) {
    namespace pal = palette;
    IconPainter icon(size);
    const Vector2 middle(0.5f, 0.5f);
    // A full-bleed icon is cut to the launcher's own shape, which may be as small as the circle
    // of 0.8 of its width: the customer shrinks into that circle and the wall fills the rest.
    const bool fullBleed = shape == AppIconShape::kFullBleed;
    const float scale = fullBleed ? 0.8f : 1.0f;
    const auto at = [=](Vector2 p) { return middle + (p - middle) * scale; };
    const auto unplace = [=](Vector2 p) { return middle + (p - middle) / scale; };
    const auto circle = [&](Vector2 centre, float radius, engine::Color32 color) {
        icon.Circle(at(centre), radius * scale, color);
    };
    if (fullBleed) {
        icon.Paint([](Vector2) { return true; }, pal::kSalonWall);
    } else {
        // The tile, with the soft darker rim every shape of the game has.
        icon.RoundedRect(middle, Vector2(0.96f), 0.22f, pal::kWallTrim);
        icon.RoundedRect(middle, Vector2(0.90f), 0.19f, pal::kSalonWall);
    }

    // Hair behind the head, then the face, then the fringe over the forehead.
    const Vector2 hairCentre(0.5f, 0.53f);
    circle(hairCentre, 0.345f, pal::Darken(pal::kGinger, 0.25f));
    circle(hairCentre, 0.325f, pal::kGinger);
    const Vector2 faceCentre(0.5f, 0.44f);
    circle(faceCentre, 0.235f, pal::Darken(pal::kSkin2, 0.2f));
    circle(faceCentre, 0.22f, pal::kSkin2);
    icon.Paint(
        [=](Vector2 screen) {
            const Vector2 p = unplace(screen);
            // A rounded fringe: the top of a circle, cut by a wavy lower edge.
            const float edge = 0.56f + 0.025f * std::cos((p.x - 0.5f) * 40.0f);
            return glm::distance(p, Vector2(0.5f, 0.56f)) <= 0.25f && p.y >= edge;
        },
        pal::kGinger);

    // Big friendly eyes with a highlight, blush and a smile.
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 eye(0.5f + side * 0.085f, 0.45f);
        circle(eye, 0.05f, pal::kWhite);
        circle(eye + Vector2(0.0f, -0.006f), 0.034f, pal::kInk);
        circle(eye + Vector2(0.012f, 0.008f), 0.012f, pal::kWhite);
        circle(Vector2(0.5f + side * 0.15f, 0.37f), 0.035f, pal::kBlush);
    }
    icon.Paint(
        [=](Vector2 screen) {
            const Vector2 p = unplace(screen);
            const float d = glm::distance(p, Vector2(0.5f, 0.39f));
            return d >= 0.05f && d <= 0.075f && p.y <= 0.37f;
        },
        pal::kMouth);

    // A flower clip in the hair: five petals round a yellow heart.
    const Vector2 flower(0.74f, 0.74f);
    for (int i = 0; i < 5; ++i) {
        const float a = float(i) * 2.0f * 3.14159265f / 5.0f + 0.3f;
        circle(flower + 0.055f * Vector2(std::cos(a), std::sin(a)), 0.045f, pal::kAccentPink);
    }
    circle(flower, 0.035f, pal::kMirrorFrame);
    return icon.Finish("AppIcon");
}

}  // namespace content
