/*
 * Colour helpers that scale or blend the r, g and b channels in 0 to 255 units and keep or replace
 * alpha.
 */
#include "content/art/palette.h"

namespace content::palette {

namespace {
std::uint8_t Channel(float v) {
    // Adding 0.5 before the truncating cast rounds to nearest; the clamp comes first, so 255.5
    // still becomes 255.
    return std::uint8_t(engine::Clamp(v, 0.0f, 255.0f) + 0.5f);
}
}  // namespace

Color32 Darken(Color32 c, float amount) {
    float k = 1.0f - engine::Clamp01(amount);
    return {Channel(c.r * k), Channel(c.g * k), Channel(c.b * k), c.a};
}

Color32 Lighten(Color32 c, float amount) {
    float t = engine::Clamp01(amount);
    return {Channel(c.r + (255 - c.r) * t), Channel(c.g + (255 - c.g) * t),
            Channel(c.b + (255 - c.b) * t), c.a};
}

Color32 Mix(Color32 a, Color32 b, float t) {
    return Color32::Lerp(a, b, t);
}

Color32 WithAlpha(Color32 c, std::uint8_t alpha) {
    c.a = alpha;
    return c;
}

}  // namespace content::palette
