/*
 * Draws the booth's curtains, wall and roller, the button icons and the photo's paper border as
 * flat coloured shapes, added to a ShapeBuilder that the caller later finishes into a mesh. No
 * state is kept between calls. Overlapping pieces are separated by small steps added to z, the
 * larger z lying nearer the viewer, so a new piece needs a step that fits between its neighbours'.
 * The button icons are passed to the layout as plain function pointers, so they must keep the same
 * builder-and-z signature.
 */
#include "content/photobooth/photo_booth_models.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/art/palette.h"

namespace content::photo_booth_models {

namespace {

using engine::Color32;
using engine::Vector2;
namespace pal = palette;

constexpr Color32 kCurtain{0xE8, 0x5D, 0x7A};
constexpr Color32 kSunYellow{0xFF, 0xD1, 0x66};

// Takes the outline from the fill's own colour, so recolouring a shape recolours its rim too.
Rim SoftRim(Color32 c, float width = 0.04f) {
    return Rim{width, pal::Darken(c, 0.22f)};
}

// One drape: wide at the top, gathered by its tie, falling wide again to the floor. side is -1
// for the left curtain, +1 for the right one.
void Drape(ShapeBuilder& s, float side, float inner, float top, float bottom, float z) {
    // For a 5-unit opening CurtainFrame passes inner 2.4, which puts outer at 3.6.
    const float outer = inner + kDrapeWidth;
    const float tieY = top - (top - bottom) * 0.55f;
    // Points are written for the right-hand drape; side flips x, so one set of numbers serves
    // both.
    auto at = [side](float x, float y) { return Vector2(side * x, y); };
    // Both outlines share the edge at tieY from outer - 0.75 to outer, so the halves meet without
    // a gap. Move those two corners in both lists together.
    const std::vector<Vector2> upper = {at(outer, top), at(inner - 0.1f, top),
                                        at(inner + 0.2f, top - 0.6f), at(outer - 0.75f, tieY),
                                        at(outer, tieY)};
    const std::vector<Vector2> lower = {at(outer - 0.75f, tieY), at(inner + 0.35f, bottom + 0.5f),
                                        at(inner + 0.1f, bottom), at(outer, bottom),
                                        at(outer, tieY)};
    const Fill cloth(pal::Lighten(kCurtain, 0.12f), kCurtain);
    // Mirroring turns an outline round: keep both drapes facing the viewer.
    auto facing = [side](std::vector<Vector2> outline) {
        if (side < 0.0f) std::reverse(outline.begin(), outline.end());
        return outline;
    };
    s.RimmedPolygon(facing(upper), cloth, SoftRim(kCurtain), z);
    s.RimmedPolygon(facing(lower), cloth, SoftRim(kCurtain), z);
    // Folds, soft and darker, running into the tie.
    for (float f : {0.3f, 0.75f, 1.2f}) {
        // The folds crowd together at the tie: neighbouring values of f lie 0.405 apart at the top
        // (0.45 * 0.9) but only about 0.16 apart at the tie (0.45 * 0.35).
        const std::array<Vector2, 2> up = {at(inner + f * 0.9f + 0.1f, top - 0.1f),
                                           at(outer - 0.7f + f * 0.35f, tieY + 0.1f)};
        const std::array<Vector2, 2> down = {at(outer - 0.7f + f * 0.35f, tieY - 0.1f),
                                             at(inner + f * 0.9f + 0.3f, bottom + 0.1f)};
        // Half a step above the cloth and below the tie at z + 0.01; the partial alpha lets the
        // cloth's gradient show through.
        s.Stroke(up, 0.06f, pal::WithAlpha(pal::Darken(kCurtain, 0.18f), 150), z + 0.005f);
        s.Stroke(down, 0.06f, pal::WithAlpha(pal::Darken(kCurtain, 0.18f), 150), z + 0.005f);
    }
    // Reaches 0.1 past the gathered cloth on the inner side and 0.05 on the outer, hiding the seam
    // between the halves.
    s.RimmedCapsule(at(outer - 0.85f, tieY), at(outer + 0.05f, tieY), 0.09f, pal::kMirrorFrame,
                    SoftRim(pal::kMirrorFrame, 0.03f), z + 0.01f);
}

}  // namespace

void CurtainFrame(ShapeBuilder& s, Vector2 backdrop, float z) {
    // The top is lifted over the opening's edge so that the valance band, 0.42 high and centred at
    // top + 0.05, ends 0.01 below that edge and leaves no slit.
    const float top = backdrop.y * 0.5f + kValanceRise, bottom = -backdrop.y * 0.5f;
    // Starting 0.1 inside the opening's side makes the drape overlap the backdrop instead of just
    // touching it.
    Drape(s, -1.0f, backdrop.x * 0.5f - 0.1f, top, bottom, z);
    Drape(s, 1.0f, backdrop.x * 0.5f - 0.1f, top, bottom, z);
    // The valance: a band with round scallops under it, and the golden rod above.
    const float width = backdrop.x + 2.0f * kDrapeWidth - 0.4f;
    // For a 5-unit opening the band is 5 + 2.4 - 0.4 = 7 wide, while the drapes reach 3.6 to
    // either side.
    s.RimmedRoundedRect({0.0f, top + 0.05f}, {width, 0.42f}, 0.16f,
                        Fill(pal::Lighten(kCurtain, 0.2f), kCurtain), SoftRim(kCurtain), z + 0.02f);
    const int scallops = 11;
    for (int i = 0; i < scallops; ++i) {
        // Spreads the centres evenly from 0.3 inside one end to 0.3 inside the other: at width 7
        // they run from -3.2 to 3.2 in steps of 0.64. Dividing by scallops - 1 needs at least two
        // scallops.
        const float x = -width * 0.5f + 0.3f + (width - 0.6f) * float(i) / float(scallops - 1);
        // Lies behind the band at z + 0.02, which covers the upper half, so only a half-round
        // shows below it.
        s.RimmedEllipse({x, top - 0.17f}, {0.17f, 0.17f}, kCurtain, SoftRim(kCurtain, 0.03f),
                        z + 0.015f);
        s.Circle({x, top - 0.22f}, 0.05f, pal::kMirrorFrame, z + 0.018f);
    }
    s.RimmedCapsule({-width * 0.5f - 0.1f, top + 0.32f}, {width * 0.5f + 0.1f, top + 0.32f}, 0.07f,
                    pal::kMirrorFrame, SoftRim(pal::kMirrorFrame, 0.03f), z + 0.03f);
    for (float side : {-1.0f, 1.0f})
        s.RimmedEllipse({side * (width * 0.5f + 0.14f), top + 0.32f}, {0.12f, 0.12f},
                        pal::kMirrorFrame, SoftRim(pal::kMirrorFrame, 0.03f), z + 0.035f);
}

void BackWall(ShapeBuilder& s, Vector2 backdrop, float z) {
    // The photo camera's background colour in the layout is mixed the same way; change both
    // together, or the wall's edge will show where the photo looks past it.
    const Color32 wall = pal::Lighten(pal::kWallTrim, 0.55f);
    // Spills 0.15 past the given size at the sides and 0.1 at top and bottom.
    s.RoundedRect({0.0f, 0.0f}, backdrop + Vector2(0.3f, 0.2f), 0.05f,
                  Fill(wall, pal::Darken(wall, 0.06f)), z);
}

// Centred on its own origin because the roll-up clip moves the whole object; the layout wraps this
// call in a lambda to supply the width.
void Roller(ShapeBuilder& s, float width, float z) {
    s.RimmedCapsule({-width * 0.5f, 0.0f}, {width * 0.5f, 0.0f}, 0.075f,
                    Fill(pal::Lighten(pal::kMirrorFrame, 0.3f), pal::kMirrorFrame),
                    SoftRim(pal::kMirrorFrame, 0.025f), z);
}

void Shutter(ShapeBuilder& s, float z) {
    const Color32 body = pal::kAccentBlue;
    // One step behind the body, which hides the lower part: the button spans y 0.34 to 0.5 and the
    // body ends at 0.43.
    s.RimmedRoundedRect({0.35f, 0.42f}, {0.32f, 0.16f}, 0.07f, pal::kAccentPink,
                        SoftRim(pal::kAccentPink), z - 0.01f);
    s.RimmedRoundedRect({-0.3f, 0.42f}, {0.34f, 0.14f}, 0.06f, pal::Darken(body, 0.15f),
                        SoftRim(body), z - 0.01f);
    s.RimmedRoundedRect({0.0f, 0.0f}, {1.28f, 0.86f}, 0.24f, Fill(pal::Lighten(body, 0.25f), body),
                        SoftRim(body, 0.05f), z);
    s.RoundedRect({-0.43f, 0.24f}, {0.2f, 0.12f}, 0.05f, kSunYellow, z + 0.01f);  // the flash
    // From here the lens is stacked like plates, each smaller disc 0.01 nearer than the last,
    // ending with the off-centre glint.
    s.RimmedEllipse({0.0f, -0.02f}, {0.36f, 0.36f}, pal::kWhite, SoftRim(pal::kTableRim, 0.03f),
                    z + 0.01f);
    s.Circle({0.0f, -0.02f}, 0.27f, pal::kInk, z + 0.02f);
    s.Circle({0.0f, -0.02f}, 0.18f, Fill(pal::Lighten(body, 0.2f), pal::Darken(body, 0.3f)),
             z + 0.03f);
    s.Circle({-0.08f, 0.06f}, 0.06f, pal::kWhite, z + 0.04f);
}

void WallpaperIcon(ShapeBuilder& s, float z) {
    const Color32 paper = pal::Lighten(pal::kAccentPink, 0.55f);
    s.RimmedRoundedRect({0.0f, 0.0f}, {0.78f, 0.66f}, 0.1f, Fill(pal::kWhite, paper),
                        SoftRim(pal::kAccentPink), z);
    // A star on the little backdrop, with curtains either side and the rod on top.
    std::vector<Vector2> star;
    // Ten corners 36 degrees apart, tips at 0.2 and notches at 0.09 by turns. Starting at 90
    // degrees points the first tip straight up, at (0, 0.18).
    for (int i = 0; i < 10; ++i) {
        const float a = glm::radians(90.0f) + float(i) * glm::pi<float>() / 5.0f;
        const float r = i % 2 ? 0.09f : 0.2f;
        star.emplace_back(r * std::cos(a), r * std::sin(a) - 0.02f);
    }
    s.RimmedPolygon(star, kSunYellow, SoftRim(kSunYellow, 0.02f), z + 0.01f);
    for (float side : {-1.0f, 1.0f})
        s.RimmedCapsule({side * 0.37f, 0.26f}, {side * 0.3f, -0.28f}, 0.08f, kCurtain,
                        SoftRim(kCurtain, 0.02f), z + 0.02f);
    s.RimmedCapsule({-0.46f, 0.36f}, {0.46f, 0.36f}, 0.045f, pal::kMirrorFrame,
                    SoftRim(pal::kMirrorFrame, 0.02f), z + 0.03f);
    // Round arrows: another one comes.
    s.Arc({0.0f, -0.02f}, {0.5f, 0.44f}, 200.0f, 250.0f, 0.05f, pal::kAccentBlue, z + 0.04f);
    // The same arc turned by 180 degrees, so the pair sits at opposite corners.
    s.Arc({0.0f, -0.02f}, {0.5f, 0.44f}, 20.0f, 70.0f, 0.05f, pal::kAccentBlue, z + 0.04f);
}

void PhotoRollIcon(ShapeBuilder& s, float z) {
    s.RimmedRoundedRect({0.09f, 0.07f}, {0.66f, 0.56f}, 0.06f, pal::kWhite, SoftRim(pal::kTableRim),
                        z);
    // The front print is shifted by (-0.14, -0.12) from the one behind, leaving a strip of that
    // one visible at the top and right.
    s.RimmedRoundedRect({-0.05f, -0.05f}, {0.66f, 0.56f}, 0.06f, pal::kWhite,
                        SoftRim(pal::kTableRim), z + 0.01f);
    s.RoundedRect({-0.05f, -0.02f}, {0.54f, 0.4f}, 0.04f,
                  Fill(pal::Lighten(pal::kAccentBlue, 0.45f), pal::Lighten(pal::kAccentBlue, 0.2f)),
                  z + 0.02f);
    s.Ellipse({-0.12f, -0.2f}, {0.2f, 0.08f}, pal::kAccentGreen, z + 0.03f);
    s.Ellipse({0.08f, -0.19f}, {0.15f, 0.07f}, pal::Darken(pal::kAccentGreen, 0.1f), z + 0.03f);
    s.Circle({0.1f, 0.08f}, 0.07f, kSunYellow, z + 0.03f);
}

void WebcamIcon(ShapeBuilder& s, float z) {
    s.RimmedEllipse({0.0f, 0.05f}, {0.33f, 0.33f}, pal::kGrey, SoftRim(pal::kGrey), z);
    // Shares the centre (0, 0.05) with the casing; move them together.
    s.Circle({0.0f, 0.05f}, 0.18f, pal::kInk, z + 0.01f);
    s.Circle({-0.05f, 0.1f}, 0.05f, pal::kWhite, z + 0.02f);
    s.RimmedRoundedRect({0.0f, -0.34f}, {0.4f, 0.1f}, 0.05f, pal::kGrey, SoftRim(pal::kGrey),
                        z - 0.01f);
}

void PrintBorder(ShapeBuilder& s, Vector2 picture, float z) {
    // A 2.5 x 3 picture gets paper of 2.86 x 3.7. With the centre lowered by 0.16 the margins come
    // to 0.18 at the sides, 0.19 above and 0.51 below. The picture itself is a separate object
    // that the layout places slightly in front.
    const Vector2 size = picture + Vector2(0.36f, 0.7f);
    const Vector2 centre{0.0f, -0.16f};  // a wider strip under the picture, as prints have
    s.RoundedRect(centre + Vector2(0.07f, -0.09f), size, 0.1f, pal::kShadow, z - 0.01f);
    s.RimmedRoundedRect(centre, size, 0.1f, Fill(pal::kWhite, pal::Lighten(pal::kTableRim, 0.5f)),
                        Rim{0.02f, pal::kTableRim}, z);
}

}  // namespace content::photo_booth_models
