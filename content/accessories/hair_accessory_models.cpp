/*
 * Draws the bows, clips and flowers worn in the hair. All shapes go through Sticker into one
 * plane, so the order of calls is the layering: what comes later covers what came before. Bow and
 * Flower each serve three models that differ in colours, dots or petal sizes, and TurnedEllipse
 * gives both their slanted outlines.
 */
#include <array>
#include <cmath>

#include "content/accessories/accessory_models.h"
#include "content/art/palette.h"

namespace content::accessory_models {

namespace pal = palette;
using engine::Color32;
using engine::Vector2;

namespace {

constexpr Color32 kRed{0xF2, 0x5C, 0x6E};
constexpr Color32 kSunny{0xFF, 0xD1, 0x4F};
constexpr Color32 kLilac{0xB4, 0x8C, 0xE0};

Fill Glossy(Color32 c) {
    return Fill(pal::Lighten(c, 0.3f), c);
}

// Two loops, two tails and a knot; dots only on the spotted one.
void Bow(Sticker& s, Color32 c, bool dots) {
    // The tails come first so that the loops and the knot hide their upper ends.
    s.Capsule({-0.03f, -0.02f}, {-0.1f, -0.15f}, 0.032f, Glossy(pal::Darken(c, 0.08f)));
    s.Capsule({0.03f, -0.02f}, {0.1f, -0.15f}, 0.032f, Glossy(pal::Darken(c, 0.08f)));
    // Opposite turns make the outer ends of both loops droop, to about 0.195 either side and 0.011
    // below the middle.
    s.Polygon(TurnedEllipse({-0.1f, 0.02f}, {0.1f, 0.072f}, 18.0f), Glossy(c));
    s.Polygon(TurnedEllipse({0.1f, 0.02f}, {0.1f, 0.072f}, -18.0f), Glossy(c));
    if (dots) {
        for (Vector2 d : {Vector2{-0.14f, 0.04f}, Vector2{-0.08f, -0.01f}, Vector2{-0.07f, 0.07f},
                          Vector2{0.14f, 0.04f}, Vector2{0.08f, -0.01f}, Vector2{0.07f, 0.07f}})
            s.Dot(d, 0.016f, pal::kWhite);
    }
    s.Glint({-0.15f, 0.05f}, {-0.11f, 0.075f}, 0.012f);
    s.Glint({0.11f, 0.075f}, {0.15f, 0.05f}, 0.012f);
    // Last, because the loops stop just short of x = 0 and the knot, 0.045 to each side, has to
    // cover the join.
    s.Ellipse({0.0f, 0.015f}, {0.045f, 0.05f}, Glossy(pal::Darken(c, 0.05f)));
}

// A flower of `count` petals of radii `petal` around a centre.
void Flower(Sticker& s, int count, Vector2 petal, float reach, Color32 petals, Color32 heart,
            float heartRadius) {
    for (int i = 0; i < count; ++i) {
        // The first petal points straight up and the rest follow anticlockwise: five petals stand
        // at 90, 162, 234, 306 and 378 degrees.
        const float a = 90.0f + 360.0f * float(i) / float(count);
        const Vector2 dir{std::cos(engine::Radians(a)), std::sin(engine::Radians(a))};
        // Turning the petal by its own angle points its long radius outwards. For the daisy it
        // runs from 0.025 to 0.165 from the middle, and the heart of radius 0.06 then hides the
        // inner end.
        s.Polygon(TurnedEllipse(dir * reach, petal, a), Glossy(petals));
    }
    s.Circle({0.0f, 0.0f}, heartRadius, Fill(pal::Lighten(heart, 0.25f), heart));
    s.Glint({-0.03f, 0.035f}, {-0.01f, 0.045f}, 0.01f);
}

}  // namespace

std::vector<Vector2> TurnedEllipse(Vector2 c, Vector2 r, float degrees) {
    // Outlined around the origin, turned, and only then moved to c; turning it after the move
    // would swing the whole ellipse around the origin.
    auto points = ShapeBuilder::EllipseOutline({0.0f, 0.0f}, r, 0.0f, 360.0f, 32);
    const float a = engine::Radians(degrees), ca = std::cos(a), sa = std::sin(a);
    for (Vector2& p : points)
        p = c + Vector2(ca * p.x - sa * p.y, sa * p.x + ca * p.y);
    return points;
}

void BowPink(Sticker& s) {
    Bow(s, pal::kAccentPink, false);
}

void BowBlue(Sticker& s) {
    Bow(s, pal::kAccentBlue, false);
}

void BowDots(Sticker& s) {
    Bow(s, kRed, true);
}

void HairClip(Sticker& s) {
    // A barrette with three gems.
    s.RoundedRect({0.0f, 0.0f}, {0.38f, 0.1f}, 0.05f, Glossy(kLilac));
    // Laid before the gems, so they interrupt the long glint where they cross it.
    s.Glint({-0.15f, 0.025f}, {0.1f, 0.025f}, 0.01f);
    const Color32 gems[] = {pal::kAccentPink, kSunny, pal::kAccentBlue};
    for (int i = 0; i < 3; ++i)
        s.Circle({-0.11f + 0.11f * float(i), -0.005f}, 0.03f, Glossy(gems[i]));
}

void HeartClip(Sticker& s) {
    s.Polygon(Sticker::Heart({0.0f, 0.0f}, 0.32f), Glossy(kRed));
    s.Glint({-0.1f, 0.06f}, {-0.06f, 0.09f}, 0.018f);
}

void StarClip(Sticker& s) {
    // With one tip up, a star reaches 0.18 above its centre but only 0.146 below, so it is set
    // 0.01 lower to sit nearer the middle.
    s.Polygon(Sticker::Star({0.0f, -0.01f}, 0.18f, 0.085f), Glossy(kSunny));
    s.Glint({-0.05f, 0.05f}, {-0.02f, 0.08f}, 0.014f);
    // Rosy cheeks and a smile: a star a child wants to wear.
    s.Dot({-0.035f, 0.0f}, 0.012f, pal::kInk);
    s.Dot({0.035f, 0.0f}, 0.012f, pal::kInk);
    // Drawn on the builder itself, since Sticker::Arc would add a rim and turn this 0.01 line into
    // one 0.046 thick. The angles from 200 to 340 take the lower part of the ellipse, which makes
    // the smile.
    s.builder().Arc({0.0f, -0.02f}, {0.03f, 0.022f}, 200.0f, 340.0f, 0.01f, pal::kInk,
                    Sticker::kLift);
}

void Daisy(Sticker& s) {
    Flower(s, 8, {0.07f, 0.035f}, 0.095f, pal::kWhite, kSunny, 0.06f);
}

void PinkFlower(Sticker& s) {
    // Reach equals the petals' long radius, so each petal starts at the very centre and ends 0.16
    // out.
    Flower(s, 5, {0.08f, 0.06f}, 0.08f, pal::kAccentPink, pal::Lighten(kSunny, 0.3f), 0.055f);
}

void Sunflower(Sticker& s) {
    Flower(s, 11, {0.065f, 0.03f}, 0.11f, kSunny, pal::kChestnut, 0.07f);
}

}  // namespace content::accessory_models
