/*
 * Draws a character's mouth expressions as flat shapes and hangs them under one "mouth" object.
 * BuildMouth runs each drawing function on one shared ShapeBuilder, turns the result into a child
 * part, and finally leaves just the rest expression active. Most shapes scale with the look's
 * mouth width, while the round and pursed mouths have fixed sizes.
 */
#include "content/characters/mouth_builder.h"

#include "content/art/palette.h"
#include "content/characters/part_util.h"

namespace content {

using engine::Color32;
using engine::Vector2;
namespace pal = palette;

namespace {

const Rim kLipRim{0.016f, pal::Darken(pal::kMouth, 0.35f)};

// Open D-shaped grin: curved top edge, round bottom, teeth along the top and a tongue.
void Grin(ShapeBuilder& b, float w, bool toothy) {
    float hw = w * 0.5f, depth = toothy ? 0.13f : 0.16f;
    auto bottom = ShapeBuilder::EllipseOutline({0, 0}, {hw, depth}, 180.0f, 360.0f, 24);
    // The bottom arc ends at (hw, 0), which is also the first point of the top edge, so its last
    // point is dropped to avoid a duplicate.
    std::vector<Vector2> outline(bottom.begin(), bottom.end() - 1);
    // Stops at i = 11, one step short of the left corner, because the bottom arc already begins
    // there.
    for (int i = 0; i < 12; ++i) {  // top edge, right to left, curving down like a smile
        float x = hw - w * float(i) / 12.0f;
        float t = x / hw;
        // A parabola that is 0 at the corners and lowest in the middle: t = 1 gives 0, t = 0.5
        // gives about -0.026, t = 0 gives -0.035.
        outline.push_back({x, -0.035f * (1.0f - t * t)});
    }
    b.RimmedPolygon(outline, pal::kMouth, kLipRim, 0.0f);
    // Place and height follow the depth, so the tongue still fits the shallower toothy grin.
    b.Ellipse({0, -depth * 0.66f}, {w * 0.22f, depth * 0.28f}, pal::kTongue, 0.002f);
    float teeth = toothy ? 0.36f : 0.26f;
    b.Capsule({-w * teeth, -0.05f}, {w * teeth, -0.05f}, 0.024f, pal::kWhite, 0.004f);
}

void Smile(ShapeBuilder& b, float w) {
    // The angles lie 65 degrees either side of 270, the lowest point, which keeps the smile
    // symmetric.
    b.Arc({0, 0.07f}, {w * 0.45f, 0.12f}, 205.0f, 335.0f, 0.034f, pal::Darken(pal::kMouth, 0.2f),
          0.0f);
}

void OpenO(ShapeBuilder& b) {
    b.RimmedEllipse({0, -0.04f}, {0.065f, 0.085f}, pal::kMouth, kLipRim, 0.0f);
    b.Ellipse({0, -0.085f}, {0.04f, 0.025f}, pal::kTongue, 0.002f);
}

// Gritted teeth: a wide white bar with a line between the rows.
void Wince(ShapeBuilder& b, float w) {
    b.RimmedRoundedRect({0, -0.03f}, {w * 0.8f, 0.085f}, 0.04f, pal::kWhite,
                        Rim{0.018f, pal::Darken(pal::kMouth, 0.2f)}, 0.0f);
    Vector2 line[] = {{-w * 0.36f, -0.03f}, {w * 0.36f, -0.03f}};
    b.Stroke(line, 0.012f, Color32(0xC9, 0xB8, 0xC4), 0.002f);
}

// Pursed lips, as if holding a breath.
void Puff(ShapeBuilder& b) {
    b.RimmedEllipse({0, -0.02f}, {0.035f, 0.03f}, pal::kTongue, kLipRim, 0.0f);
}

void Tongue(ShapeBuilder& b, float w) {
    b.RimmedEllipse({w * 0.08f, -0.07f}, {0.06f, 0.075f}, pal::kTongue,
                    Rim{0.014f, pal::Darken(pal::kTongue, 0.3f)}, 0.0f);
    // Shares the tongue's w * 0.08 offset; move both together or the crease leaves the centre.
    Vector2 mid[] = {{w * 0.08f, -0.05f}, {w * 0.08f, -0.11f}};
    b.Stroke(mid, 0.01f, pal::Darken(pal::kTongue, 0.2f), 0.002f);
    b.Arc({0, 0.06f}, {w * 0.45f, 0.11f}, 210.0f, 330.0f, 0.034f, pal::Darken(pal::kMouth, 0.2f),
          0.004f);
}

}  // namespace

// The one builder serves all six shapes, so each must be finished by MakeShapePart before the next
// is drawn.
void BuildMouth(engine::Transform* face, const CharacterLook& look) {
    auto* mouth = MakePart("mouth", face, {0, look.mouthY, 0.03f});
    float w = look.mouthWidth;
    ShapeBuilder b;
    Grin(b, w, look.mouth == MouthStyle::kToothy);
    MakeShapePart("mouth_grin", mouth->transform(), {0, 0, 0}, b);
    Smile(b, w);
    MakeShapePart("mouth_smile", mouth->transform(), {0, 0, 0}, b);
    OpenO(b);
    MakeShapePart("mouth_o", mouth->transform(), {0, 0, 0}, b);
    Wince(b, w);
    MakeShapePart("mouth_wince", mouth->transform(), {0, 0, 0}, b);
    Puff(b);
    MakeShapePart("mouth_puff", mouth->transform(), {0, 0, 0}, b);
    Tongue(b, w);
    MakeShapePart("mouth_tongue", mouth->transform(), {0, 0, 0}, b);

    const std::string rest = RestMouthName(look);
    // Matches by name, so a rest name that no child carries would leave every mouth hidden.
    for (engine::Transform* t : mouth->transform()->children())
        t->gameObject()->SetActive(t->gameObject()->name() == rest);
}

// Any style other than kSmile rests on the grin; kToothy only changes how Grin draws it.
const char* RestMouthName(const CharacterLook& look) {
    return look.mouth == MouthStyle::kSmile ? "mouth_smile" : "mouth_grin";
}

}  // namespace content
