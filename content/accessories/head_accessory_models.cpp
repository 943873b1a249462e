/*
 * Draws the glasses, hats, headband and necklaces. Sticker's own methods give a shape its darker
 * rim, while details that lie inside another shape, such as lenses, stripes and ribbons, go
 * straight to the builder at Sticker::kLift and get none. Both end up in the same plane, so the
 * order of calls decides what covers what, and moving a line changes the picture.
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

constexpr Color32 kGold{0xF6, 0xC3, 0x3B};
constexpr Color32 kStraw{0xF3, 0xD9, 0x8B};
constexpr Color32 kLens{0x3E, 0x4A, 0x6B};
constexpr Color32 kMint{0x8F, 0xDC, 0xC4};

Fill Glossy(Color32 c) {
    return Fill(pal::Lighten(c, 0.3f), c);
}

// The frame's bridge and the short arms that reach back towards the ears.
void Bridge(Sticker& s, Color32 frame, float halfGap, float y) {
    s.Arc({0.0f, y - 0.01f}, {halfGap, 0.03f}, 20.0f, 160.0f, 0.02f, frame);
    s.Capsule({-0.27f, y + 0.04f}, {-0.3f, y + 0.05f}, 0.014f, frame);
    s.Capsule({0.27f, y + 0.04f}, {0.3f, y + 0.05f}, 0.014f, frame);
}

}  // namespace

void RoundGlasses(Sticker& s) {
    // Frames only: the eyes show through.
    const Color32 frame = pal::kAccentPink;
    Bridge(s, frame, 0.05f, 0.0f);
    // A full turn of the arc closes the ring and leaves its middle empty.
    for (float x : {-0.145f, 0.145f})
        s.Arc({x, 0.0f}, {0.115f, 0.105f}, 0.0f, 360.0f, 0.028f, Glossy(frame));
    s.Glint({-0.22f, 0.05f}, {-0.2f, 0.075f}, 0.008f);
    s.Glint({0.07f, 0.05f}, {0.09f, 0.075f}, 0.008f);
}

void Sunglasses(Sticker& s) {
    const Color32 frame = pal::kAccentBlue;
    Bridge(s, frame, 0.05f, 0.01f);
    for (float x : {-0.145f, 0.145f}) {
        s.RoundedRect({x, 0.0f}, {0.22f, 0.16f}, 0.07f, Fill(pal::Lighten(frame, 0.15f), frame));
        // The lens leaves 0.02 of frame at the sides, 0.025 above and 0.015 below. A rim around it
        // would use up most of that border.
        s.builder().RoundedRect({x, -0.005f}, {0.18f, 0.12f}, 0.055f,
                                Fill(pal::Lighten(kLens, 0.25f), kLens), Sticker::kLift);
        // Offset the same way on both lenses instead of mirrored, so the light seems to come from
        // one side.
        s.Glint({x - 0.06f, 0.025f}, {x - 0.02f, 0.04f}, 0.011f);
    }
}

void HeartSunglasses(Sticker& s) {
    const Color32 frame = pal::kAccentPink;
    Bridge(s, frame, 0.05f, 0.01f);
    for (float x : {-0.15f, 0.15f}) {
        s.Polygon(Sticker::Heart({x, 0.0f}, 0.25f), Glossy(frame));
        // The smaller heart leaves the larger one showing around it as the frame.
        s.builder().Polygon(Sticker::Heart({x, -0.002f}, 0.19f),
                            Fill(pal::Lighten(pal::kMouth, 0.2f), pal::Darken(pal::kMouth, 0.2f)),
                            Sticker::kLift);
        s.Glint({x - 0.06f, 0.03f}, {x - 0.035f, 0.045f}, 0.01f);
    }
}

void PartyHat(Sticker& s) {
    // A cone with stripes and a pompom, its brim curved like the top of a head.
    const Color32 c = pal::kAccentBlue;
    // The middle point of the brim lies 0.03 below its ends, which gives the curve.
    const std::array<Vector2, 5> cone = {Vector2{-0.2f, -0.17f}, Vector2{0.0f, -0.2f},
                                         Vector2{0.2f, -0.17f}, Vector2{0.03f, 0.2f},
                                         Vector2{-0.03f, 0.2f}};
    s.Polygon(cone, Glossy(c));
    for (int i = 0; i < 3; ++i) {
        const float y = -0.1f + 0.1f * float(i);
        // Shrinks the stripe with the cone, which is 0.37 tall from brim to tip: the half lengths
        // are about 0.13, 0.086 and 0.043 for y of -0.1, 0 and 0.1. Even with the rounded ends of
        // 0.018 each stripe stays inside the cone, so a change to the outline needs a change here.
        const float half = 0.16f * (0.2f - y) / 0.37f;
        s.builder().Capsule({-half, y - 0.02f}, {half, y + 0.02f}, 0.018f, pal::kAccentPink,
                            Sticker::kLift);
    }
    s.Glint({-0.06f, 0.08f}, {-0.12f, -0.08f}, 0.014f);
    // Comes last to cover the flat, 0.06 wide tip of the cone.
    s.Circle({0.0f, 0.22f}, 0.055f, Glossy(pal::Lighten(kGold, 0.1f)));
}

void SunHat(Sticker& s) {
    // The brim goes first so that the crown of the hat covers its middle.
    s.Ellipse({0.0f, -0.1f}, {0.36f, 0.08f}, Glossy(kStraw));
    s.Ellipse({0.0f, -0.02f}, {0.2f, 0.17f}, Glossy(kStraw));
    // At this height the crown is about 0.187 wide to each side, so a ribbon reaching 0.2 ends
    // over the crown's rim.
    s.builder().RoundedRect({0.0f, -0.08f}, {0.4f, 0.07f}, 0.03f, pal::kAccentPink, Sticker::kLift);
    s.Circle({0.17f, -0.06f}, 0.05f, Glossy(pal::kAccentPink));
    s.Dot({0.17f, -0.06f}, 0.02f, pal::Lighten(kGold, 0.3f));
    s.Glint({-0.12f, 0.06f}, {-0.06f, 0.11f}, 0.016f);
}

void Crown(Sticker& s) {
    // Five rounded points standing on a band, with gems.
    const float tips[] = {-0.2f, -0.1f, 0.0f, 0.1f, 0.2f};
    for (float x : tips) {
        // The exact comparison works because the middle entry is the literal 0.0f. The ellipse
        // below runs from y = -0.03 up to top: for 0.17 its centre is 0.07 and its radius 0.1. The
        // turn of -40 * x gives 8 degrees outwards at x = 0.2 and -0.2.
        const float top = x == 0.0f ? 0.17f : 0.14f;
        // A tall, round-ended point leaning out a little from the middle.
        s.Polygon(
            TurnedEllipse({x, 0.5f * (top - 0.03f)}, {0.05f, 0.5f * (top + 0.03f)}, -40.0f * x),
            Glossy(kGold));
    }
    // A loop of its own, so that no point drawn later can cover a neighbour's dot.
    for (float x : tips)
        s.Dot({x, x == 0.0f ? 0.17f : 0.14f}, 0.028f, pal::Lighten(kGold, 0.5f));
    // Covers the feet of the points, which end at about y = -0.03.
    s.RoundedRect({0.0f, -0.07f}, {0.46f, 0.12f}, 0.04f, Glossy(pal::Darken(kGold, 0.05f)));
    const Color32 gems[] = {pal::kAccentBlue, pal::kAccentPink, pal::kAccentGreen};
    for (int i = 0; i < 3; ++i)
        s.Circle({-0.12f + 0.12f * float(i), -0.07f}, 0.026f, Glossy(gems[i]));
    s.Glint({-0.19f, -0.05f}, {-0.17f, -0.03f}, 0.01f);
}

void Headband(Sticker& s) {
    // An alice band over the crown of the head, with a flower on one side.
    s.Arc({0.0f, -0.2f}, {0.34f, 0.3f}, 15.0f, 165.0f, 0.06f, Glossy(pal::kAccentGreen));
    // Follows the same ellipse as the band, so the thin highlight runs along its middle, over the
    // top part only.
    s.builder().Arc({0.0f, -0.2f}, {0.34f, 0.3f}, 60.0f, 120.0f, 0.015f,
                    pal::Lighten(pal::kAccentGreen, 0.5f), Sticker::kLift);
    for (int i = 0; i < 5; ++i) {
        // Petals stand 72 degrees apart around (0.22, 0), close to the band, whose centre line
        // passes that x at a y of about 0.03.
        const float a = 90.0f + 72.0f * float(i);
        const Vector2 dir{std::cos(engine::Radians(a)), std::sin(engine::Radians(a))};
        s.Polygon(TurnedEllipse(Vector2{0.22f, 0.0f} + dir * 0.045f, {0.045f, 0.035f}, a),
                  Glossy(pal::kWhite));
    }
    s.Dot({0.22f, 0.0f}, 0.03f, kGold);
}

void PearlNecklace(Sticker& s) {
    // Pearls hanging in a smile-shaped curve, a pink drop in the middle.
    constexpr int kPearls = 13;
    for (int i = 0; i < kPearls; ++i) {
        // Dividing by kPearls - 1 puts a pearl on both ends, 195 and 345 degrees, with steps of
        // 12.5 between. Pearl 6 lands on 270 degrees, the lowest point, at (0, -0.1).
        const float a = engine::Radians(195.0f + 150.0f * float(i) / float(kPearls - 1));
        s.Circle({0.24f * std::cos(a), 0.1f + 0.2f * std::sin(a)}, 0.026f,
                 Fill(pal::kWhite, pal::Darken(pal::kWhite, 0.1f)));
    }
    // Overlaps the lowest pearl, so it is drawn after them.
    s.Polygon(Sticker::Heart({0.0f, -0.15f}, 0.09f), Glossy(pal::kAccentPink));
}

void BeadNecklace(Sticker& s) {
    const Color32 beads[] = {pal::kAccentBlue, kGold, pal::kAccentPink, kMint};
    constexpr int kBeads = 11;
    // The string uses the beads' own ellipse and passes through their centres; it goes down first
    // so that they lie over it. Change both together.
    s.builder().Arc({0.0f, 0.1f}, {0.24f, 0.2f}, 195.0f, 345.0f, 0.012f, pal::kInk, Sticker::kLift);
    for (int i = 0; i < kBeads; ++i) {
        const float a = engine::Radians(195.0f + 150.0f * float(i) / float(kBeads - 1));
        // The four colours repeat, so bead 4 is blue again like bead 0.
        s.Circle({0.24f * std::cos(a), 0.1f + 0.2f * std::sin(a)}, 0.03f,
                 Glossy(beads[std::size_t(i) % 4]));
    }
    s.Polygon(Sticker::Star({0.0f, -0.15f}, 0.07f, 0.035f), Glossy(kGold));
}

}  // namespace content::accessory_models
